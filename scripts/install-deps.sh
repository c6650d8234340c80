#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, and only those missing.
# Safe to run again: it asks dpkg first and calls apt-get only for what lacks.
# With --windows it adds what the Windows cross-build needs (MinGW-w64, Wine,
# NSIS); Linux-only users never pull those in.
set -euo pipefail

windows=0
for arg in "$@"; do
  case "$arg" in
    --windows) windows=1 ;;
    *) echo "install-deps: unknown option $arg (known: --windows)" >&2; exit 2 ;;
  esac
done

packages=(
  # build and test
  cmake g++ clang clang-format clang-tidy make pkg-config ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the text engine's table generator and its comparison data
  python3 icu-devtools unicode-data libopencc-dev
  # the window, and Qt's own words (menus, buttons, dialogs) in Chinese
  qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev qt6-translations-l10n
  # the window's accessibility tree over AT-SPI, read by its test on a
  # private D-Bus session (dbus-run-session, the accessibility bus)
  at-spi2-core dbus-daemon python3-pyatspi
  # a virtual display, one CJK font, clipboard peer and screenshots
  xvfb xauth x11-apps x11-utils xclip fonts-wqy-microhei imagemagick
  # fuzzing and sanitizers
  libclang-rt-14-dev valgrind
  # desktop integration checks (python3-debian reads the copyright file)
  desktop-file-utils appstream weston qt6-wayland python3-debian
  # building the .deb: dpkg-shlibdeps and file
  dpkg-dev file
  # the web page: the engine in WebAssembly and the browser its tests use
  emscripten nodejs chromium
  # the cell font of the text boxes (and the web page): its two source fonts
  # and the generator (WOFF2 needs brotli); hyperfine times the start-up
  fonts-noto-cjk fonts-dejavu-core python3-fonttools python3-brotli hyperfine
  # the command-line program: its man page and its completion, and OpenCC,
  # which its speed is measured against
  help2man bash-completion opencc
)

windows_packages=(
  # cross compilers and the SDK's build tools (dpkg-dev gives apt-get source)
  g++-mingw-w64-x86-64-posix mingw-w64-tools nasm ninja-build
  # running the Windows build and its tests, fonts for Wine
  wine wine64 fonts-wine
  # the installer and the portable archive
  nsis zip unzip
)
if [ "$windows" -eq 1 ]; then
  packages+=("${windows_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm comes with Debian's nodejs as a package of its own, but inside
# NodeSource's nodejs, which conflicts with that package: ask for the command.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: missing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo apt-get -o DPkg::Lock::Timeout=600 update
    sudo DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
  else
    echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
else
  apt-get -o DPkg::Lock::Timeout=600 update
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi
