#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once per machine,
# into a cache outside the clone, and prints the folder (last line of its output).
#   bash scripts/build-qt-windows.sh          build if the cache is not complete
#   QT_WINDOWS_CACHE=/some/dir bash ...      another cache root
# The folder's name carries a hash of this script: changing how Qt is built
# builds it again beside the old one instead of trusting a stale tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
version=6.4.2
hash="$(sha256sum "$here/build-qt-windows.sh" | cut -c1-12)"
root="${QT_WINDOWS_CACHE:-/var/cache/varnak-analyzer}"
prefix="$root/qt-$version-mingw64-$hash"

if [[ -f "$prefix/.complete" ]]; then
  echo "Qt $version for Windows: cached in $prefix"
  echo "$prefix"
  exit 0
fi

start=$SECONDS
# The host's Qt gives the build tools (moc, rcc, uic) the cross build runs; it must
# be the same version as the source.
bash "$here/install-deps.sh" g++-mingw-w64-x86-64-posix dpkg-dev ninja-build perl python3 \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev

work="$(mktemp -d "${TMPDIR:-/tmp}/qt-windows.XXXXXX")"
src_list=/etc/apt/sources.list.d/varnak-qt-source.sources
cleanup() { rm -rf "$work"; rm -f "$src_list"; }
trap cleanup EXIT

# Debian's source package, and only that: a deb-src entry for as long as this runs.
cat >"$src_list" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt-get update -qq
host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
[[ "$host_version" == "$version"* ]] || { echo "the host's Qt is $host_version, not $version" >&2; exit 1; }
(cd "$work" && apt-get source -qq "qt6-base=$host_version" >/dev/null)
src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
[[ -n "$src" ]] || { echo "apt-get source gave no qt6-base tree" >&2; exit 1; }
rm -f "$src_list"

cat >"$work/mingw-w64.cmake" <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
TC

# Only what the analyzer and its tests use. tabletevent: the +dfsg tarball has no
# wintab headers. direct2d1_1 only: without direct2d the platform plugin loses the
# DirectWrite font database and does not link.
mkdir -p "$work/build"
cd "$work/build"
"$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
  -release -shared -nomake tests -nomake examples \
  -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz \
  -no-libjpeg -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
  -no-feature-printsupport -no-feature-androiddeployqt -no-feature-direct2d1_1 \
  -no-feature-tabletevent \
  -- -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1 \
  || { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1 \
  || { grep -m20 -B2 -A8 -E 'error|FAILED' "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
cmake --install . >/dev/null
# The licence texts go into what players download.
mkdir -p "$prefix/licenses"
cp "$src/LICENSES/"*.txt "$prefix/licenses/" 2>/dev/null || true
cp "$src/debian/copyright" "$prefix/licenses/debian-copyright" 2>/dev/null || true
echo "$host_version" >"$prefix/.complete"
echo "Qt $version for Windows built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s into $prefix"
echo "$prefix"
