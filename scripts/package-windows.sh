#!/usr/bin/env bash
# What a Windows player downloads, in build/package/:
#   varnak-analyzer-VERSION-windows-x64.zip  one folder: both programs, the Qt and mingw
#                                            DLLs and plugins they load, the samples, a
#                                            README and the licences
#   varnak-analyzer-VERSION-setup.exe        the same folder as an installer (NSIS)
# Cross-builds both programs against Qt for Windows (scripts/build-qt-windows.sh, built
# once per machine) in build/windows (or VARNAK_WINDOWS_BUILD).
#   bash scripts/package-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev nsis zip icoutils
qt="$(bash scripts/build-qt-windows.sh | tail -n1)"
build="${VARNAK_WINDOWS_BUILD:-build/windows}"
version="$(sed -n 's/^project(varnak_analyzer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
triplet=x86_64-w64-mingw32

# The test script's build folder is taken as it is configured; a new one gets no tests.
if [[ -f "$build/CMakeCache.txt" ]]; then
  bash scripts/configure-windows.sh "$build" "$qt"
else
  bash scripts/configure-windows.sh "$build" "$qt" -DVARNAK_BUILD_TESTS=OFF
fi
cmake --build "$build" -j"$(nproc)" --target varnak-analyzer varnak-report

out=build/package
name="varnak-analyzer-$version"
stage="$out/windows/$name"
rm -rf "$out/windows"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/samples" "$stage/licenses"

strip=("$triplet-strip" --strip-unneeded)
for program in varnak-analyzer varnak-report; do
  cp "$build/src/app/$program.exe" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own dialogs in Russian: Debian's translation of the same Qt (6.4.2), which the
# program loads from beside itself (its own words are built into it).
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"

# The DLLs these load, and the DLLs those load, from Qt's and the compiler's folders;
# a DLL found in neither is the system's own.
search=("$qt/bin" "/usr/lib/gcc/$triplet/12-posix" "/usr/$triplet/lib")
todo=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while ((${#todo[@]})); do
  file="${todo[0]}"
  todo=("${todo[@]:1}")
  # Read first: a failing objdump inside a process substitution would go unnoticed.
  imports="$("$triplet-objdump" -p "$file")"
  while read -r dll; do
    [[ -z "$dll" || -e "$stage/$dll" ]] && continue
    for dir in "${search[@]}"; do
      if [[ -f "$dir/$dll" ]]; then
        cp "$dir/$dll" "$stage/"
        todo+=("$stage/$dll")
        break
      fi
    done
  done <<<"$(sed -n 's/^\s*DLL Name: //p' <<<"$imports")"
done
[[ -f "$stage/Qt6Core.dll" ]] || { echo "the programs' Qt DLLs were not found" >&2; exit 1; }
for file in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do "${strip[@]}" "$file"; done

cp samples/sample-game.sav samples/sample-game-ru.sav "$stage/samples/"
sed "s/@VERSION@/$version/g" packaging/windows/README.txt >"$stage/README.txt"
cp LICENSE "$stage/licenses/varnak-analyzer-GPL-3.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp "$qt/licenses/debian-copyright" "$stage/licenses/Qt-and-its-bundled-libraries.txt"
sed "s/@QT_SOURCE@/$(cat "$qt/.complete")/g" packaging/windows/Qt-source.txt >"$stage/licenses/Qt-source.txt"
cp "/usr/share/doc/gcc-mingw-w64-base/copyright" "$stage/licenses/GCC-runtime-libstdc++-libgcc.txt"
cp "/usr/share/doc/mingw-w64-common/copyright" "$stage/licenses/mingw-w64-runtime-winpthreads.txt"
cp "/usr/share/doc/libz-mingw-w64-dev/copyright" "$stage/licenses/zlib.txt"
cp "$(bash scripts/build-giflib-windows.sh | tail -n1)/COPYING" "$stage/licenses/giflib.txt"
# Text files with Windows line ends, as Notepad shows them.
for text in "$stage/README.txt" "$stage"/licenses/*.txt; do sed -i 's/\r\?$/\r/' "$text"; done

zip="$PWD/$out/$name-windows-x64.zip"
rm -f "$zip"
(cd "$out/windows" && zip -qr -9 -X "$zip" "$name")
setup="$PWD/$out/$name-setup.exe"
# The uninstaller removes exactly what the installer put there, deepest first: the folder
# may be one the user chose that holds files of their own.
uninstall_list="$build/uninstall-files.nsh"
{
  (cd "$stage" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
    printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
  done
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r d; do
    printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
  done
} >"$uninstall_list"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DOUTFILE="$setup" \
  -DUNINSTALL_FILES="$PWD/$uninstall_list" packaging/windows/installer.nsi
echo "Windows downloads: $zip ($(du -k "$zip" | cut -f1) KiB), $setup ($(du -k "$setup" | cut -f1) KiB)"
