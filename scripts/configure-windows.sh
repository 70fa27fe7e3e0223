#!/usr/bin/env bash
# Configures the Windows build folder: mingw-w64 (cmake/mingw-w64.cmake) through Qt's
# own toolchain file, against Qt for Windows built by scripts/build-qt-windows.sh and
# giflib for Windows built by scripts/build-giflib-windows.sh (static, seconds).
#   bash scripts/configure-windows.sh BUILD QT_PREFIX [CMAKE OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
build="$1" qt="$2"
shift 2
# A folder configured with another toolchain (the Windows build before it had Qt, or
# another Qt) cannot be switched over: it is made anew.
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -qF "$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
gif="$(bash scripts/build-giflib-windows.sh | tail -n1)"
# -O2 as on Linux, without the debug information that slows the build and the linking
# of the large static programs; -O3 also brings GCC 12's false -Wrestrict alarms
# inside std::string.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVARNAK_BUILD_GUI=ON \
  -DGIF_INCLUDE_DIR="$gif/include" -DGIF_LIBRARY="$gif/lib/libgif.a" "$@" >/dev/null
