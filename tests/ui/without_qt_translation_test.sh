#!/usr/bin/env bash
# A hand-made install without Qt's Chinese translation: the program starts
# and keeps running, and says once on standard error which file it missed.
# A copy of the program runs beside a qt.conf that points Qt's translations
# folder at an empty one (and keeps the system's plugins).
#
# Usage: without_qt_translation_test.sh PROGRAM QT_PREFIX QT_PLUGINS_DIR
set -euo pipefail

program=$1
qt_prefix=$2
qt_plugins=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin" "$work/no-translations" "$work/config"
cp "$program" "$work/bin/guwen"
cat >"$work/bin/qt.conf" <<CONF
[Paths]
Prefix=$qt_prefix
Plugins=$qt_plugins
Translations=$work/no-translations
CONF

set +e
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen timeout 5 "$work/bin/guwen" 2>"$work/stderr"
status=$?
set -e
cat "$work/stderr"
# Still running when timeout ended it: the window was up.
[ "$status" -eq 124 ] || { echo "FAIL: the program ended by itself (status $status)" >&2; exit 1; }
said=$(grep -c 'qtbase_zh_CN\.qm' "$work/stderr" || true)
[ "$said" -eq 1 ] || { echo "FAIL: standard error named the missing file $said times" >&2; exit 1; }
grep -qF "$work/no-translations/qtbase_zh_CN.qm" "$work/stderr" ||
  { echo "FAIL: standard error does not name the file looked for" >&2; exit 1; }
echo "the program runs without Qt's translation and said so once"
