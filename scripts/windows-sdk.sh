#!/usr/bin/env bash
# Builds the Windows SDK the cross-build links against: Qt's qtbase (shared)
# and libjpeg-turbo (static), both from Debian's source packages, compiled with
# MinGW-w64. The result lands in a cache outside the clone, keyed by both
# versions and by this script's and the toolchain's content, so it is built
# once and rebuilt only when one of them changes. Prints the prefix last.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
toolchain_file="$root/cmake/windows-toolchain.cmake"
cache_root=${GUWEN_WINDOWS_SDK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/guwen-windows-sdk}
jobs=${JOBS:-2}

# The target Qt must be exactly the host tools' version: moc, rcc and uic come
# from the host, and Qt refuses host tools of another version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
jpeg_version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)
script_hash=$(cat "$root/scripts/windows-sdk.sh" "$toolchain_file" | sha256sum | cut -c1-12)
safe() { printf '%s' "$1" | tr ':+~' '___'; }
prefix="$cache_root/qt-$(safe "$qt_version")-jpeg-$(safe "$jpeg_version")-$script_hash"

if [ -f "$prefix/.complete" ]; then
  echo "windows-sdk: cached at $prefix" >&2
  echo "$prefix"
  exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Source packages need a deb-src entry; add one beside Debian's own deb822
# file with the same archives, suites (security too) and keys.
enable_sources() {
  local src=/etc/apt/sources.list.d/debian.sources
  local dst=/etc/apt/sources.list.d/guwen-deb-src.sources
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
    grep -qs '^deb-src' /etc/apt/sources.list; then
    return 0
  fi
  sed 's/^Types: deb$/Types: deb-src/' "$src" | "${as_root[@]}" tee "$dst" >/dev/null
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update >&2
}
enable_sources

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source --only-source "qt6-base=$qt_version" >&2
apt-get source --only-source "libjpeg-turbo=$jpeg_version" >&2

stage="$prefix.partial"
rm -rf "$stage"
mkdir -p "$stage"
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DGUWEN_WINDOWS_SDK="$stage"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage")

# Static, so there is no libjpeg DLL to ship; SIMD needs nasm.
jpeg_src=$(find . -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
cmake -S "$jpeg_src" -B jpeg-build "${cross[@]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF >&2
cmake --build jpeg-build -j "$jobs" >&2
cmake --install jpeg-build >&2

# Without ICU there is no GBK in Qt; the program converts through Windows.
# wintab.h is missing from MinGW (no tablet events); Direct2D 1.1 does not
# build, but plain Direct2D must stay for qwindows.dll to link. Debian keeps
# the host tools' CMake files in the multiarch folder.
qt_src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
bundled=()
for lib in zlib png freetype harfbuzz pcre2 doubleconversion; do
  bundled+=("-DFEATURE_system_$lib=OFF")
done
cmake -S "$qt_src" -B qt-build "${cross[@]}" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no -DFEATURE_icu=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF \
  -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF \
  "${bundled[@]}" >&2
cmake --build qt-build -j "$jobs" >&2
cmake --install qt-build --strip >&2

rm -rf "$prefix"
mv "$stage" "$prefix"
touch "$prefix/.complete"
echo "windows-sdk: built at $prefix" >&2
echo "$prefix"
