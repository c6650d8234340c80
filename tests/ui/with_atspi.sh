#!/usr/bin/env bash
# Runs a command on a private D-Bus session with its own accessibility bus
# (at-spi-bus-launcher and the registry daemon), so that Qt programs started
# by it publish their accessibility tree over AT-SPI, as under a desktop with
# a screen reader on. Meant to run inside with_xvfb.sh: the registry daemon
# needs an X display. Exits 77 (skipped) when a piece is missing.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
  echo "SKIP: at-spi-bus-launcher is not installed (Debian package at-spi2-core)"
  exit 77
fi
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIP: dbus-run-session is not installed (Debian package dbus-daemon)"
  exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi is not installed (Debian package python3-pyatspi)"
  exit 77
fi

if [ "${1:-}" != --inside-session ]; then
  exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift

# --launch-immediately starts the accessibility bus now instead of on the
# first question; the registry daemon comes up with it.
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
# A program that starts before the registry daemon answers is never listed
# on the bus: wait for both.
ready=false
for _ in $(seq 200); do
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
  if [ -n "$address" ] && dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; then
    ready=true
    break
  fi
  sleep 0.1
done
if ! $ready; then
  echo "FAIL: the accessibility bus and its registry did not come up" >&2
  exit 1
fi
# Qt publishes its tree when a screen reader has switched accessibility on;
# there is none here, so it is told to always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
