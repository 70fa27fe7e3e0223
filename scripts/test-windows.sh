#!/usr/bin/env bash
# The Windows build, tested here under Wine:
# - cross-builds everything, the desktop window and its Qt tests included, with mingw-w64
#   against Qt for Windows (scripts/build-qt-windows.sh, built once per machine);
# - runs every test program under Wine (the Qt ones offscreen);
# - checks that varnak-report.exe prints the same JSON as the Linux varnak-report for
#   every samples/*.sav and every fixture save, opened from a folder named in Cyrillic
#   and accented letters;
# - packages the zip and the installer (scripts/package-windows.sh), then starts the
#   unpacked varnak-analyzer.exe on both samples in a real window (Xvfb), runs the
#   installer silently for the user alone and for all users, starts the installed
#   program the same way and uninstalls it, checking that nothing is left behind.
# Screenshots of the windows are kept in build/windows/screens.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest \
  wine wine64 jq nsis zip unzip icoutils xvfb xauth xdotool xclip imagemagick fonts-wine fonts-liberation
# Qt for Windows is cached whole, once per machine: its objects would only crowd the
# project's out of ccache.
qt="$(env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER bash scripts/build-qt-windows.sh | tail -n1)"
jobs="$(nproc)"
build=build/windows
linux=build/test
screens="$PWD/$build/screens"

winpath() { local p; p="$(realpath -m "$1")"; echo "Z:${p//\//\\}"; }

# Wine in a prefix of the build folder, one server for the whole run (each program
# then starts in a fraction of a second instead of 2.5 s), and a display of its own:
# even offscreen Qt programs want one under Wine.
wine="$(command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the command line in the locale's character set: UTF-8 for the file names.
export LC_ALL=C.UTF-8
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1000x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [[ -s "$displayfile" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"
rm -f "$displayfile"
mkdir -p "$WINEPREFIX"
# A server left by a run that was stopped would refuse the persistent one.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1

echo "== cross-build for Windows"
bash scripts/configure-windows.sh "$build" "$qt" -DVARNAK_BUILD_TESTS=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
cmake --build "$build" -j"$jobs"

echo "== the test programs under Wine"
# Qt's DLLs and plugins for the programs of the build folder (the downloads carry their
# own); each GoogleTest program writes its own report, each Qt Test program its text.
export WINEPATH="$(winpath "$qt/bin");$(winpath /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winpath /usr/x86_64-w64-mingw32/lib)"
reports="$build/tests/gtest-reports"
rm -rf "$reports" "$build"/tests/gui/*.txt
if ! GTEST_OUTPUT="xml:gtest-reports/" ctest --test-dir "$build" -j"$jobs" --output-on-failure; then
  for text in "$build"/tests/gui/*.txt; do echo "-- $text"; grep -vE '^PASS|^QDEBUG' "$text" | head -80; done
  exit 1
fi
programs=$(ls "$reports"/*.xml | wc -l)
cases=$(cat "$reports"/*.xml | awk -F'"' '/<testsuites tests=/ {n += $2} END {print n + 0}')
skipped=$(cat "$reports"/*.xml | awk '/result="skipped"/ {n++} END {print n + 0}')
guiPassed=$(cat "$build"/tests/gui/*.txt | awk '/^Totals:/ {n += $2} END {print n + 0}')
guiPrograms=$(ls "$build"/tests/gui/*.txt | wc -l)

echo "== varnak-report.exe against the Linux build"
cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_BUILD_TESTS=ON >/dev/null
cmake --build "$linux" -j"$jobs" --target varnak-report make-fuzz-corpus
compare="$PWD/$build/compare"
saves="$compare/Вася Ünïcödé"
rm -rf "$compare"
mkdir -p "$saves"
"$linux/tools/make-fuzz-corpus" "$saves" "$compare/images" >/dev/null
cp samples/*.sav "$saves/"
# The path and the file date are the system's own forms; everything else must agree.
same='del(.load.file, .controls.Edit1.text, .controls.Edit2.text)'
compared=0
for save in "$saves"/*.sav; do
  name="$(basename "$save" .sav)"
  windowsPath="$(winpath "$save")"
  "$linux/src/app/varnak-report" "$save" >"$compare/$name.linux.json"
  "$wine" "$build/src/app/varnak-report.exe" "$windowsPath" >"$compare/$name.windows.json"
  jq -e --arg path "$windowsPath" \
    '.load.ok and .controls.Edit1.text == $path and (.controls.Edit2.text | length) > 0' \
    "$compare/$name.windows.json" >/dev/null ||
    { echo "varnak-report.exe did not load $windowsPath as it should:"; \
      jq -c '.load, .controls.Edit1, .controls.Edit2' "$compare/$name.windows.json"; exit 1; }
  if ! diff <(jq "$same" "$compare/$name.linux.json") <(jq "$same" "$compare/$name.windows.json") \
      >"$compare/$name.diff"; then
    echo "varnak-report.exe and varnak-report differ on $name.sav:"
    head -40 "$compare/$name.diff"
    exit 1
  fi
  compared=$((compared + 1))
done

echo "== the downloads"
VARNAK_WINDOWS_BUILD="$build" bash scripts/package-windows.sh
unset WINEPATH  # from here on, programs find their DLLs beside them, as on a player's PC
version="$(sed -n 's/^project(varnak_analyzer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
zip="build/package/varnak-analyzer-$version-windows-x64.zip"
setup="build/package/varnak-analyzer-$version-setup.exe"
unzip -l "$zip" | awk 'NR > 3 && $4 != "" {print $4}' | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$build/zip-contents.txt"
unpacked="$build/unpacked"
rm -rf "$unpacked" "$screens"
mkdir -p "$unpacked" "$screens"
unzip -q "$zip" -d "$unpacked"
programDir="$unpacked/varnak-analyzer-$version"

# Starts the desktop program on a save in the Xvfb display, waits for its window (the
# design's caption), looks for the save's turn in its boxes as a player would (Tab to a
# box, select all, copy: the clipboard must hold the text varnak-report gives Edit3),
# keeps a screenshot, and closes the window with Alt+F4.
# $1 the .exe (Unix path), $2 the save, $3 the screenshot's name, $4 the language chosen
# in View > Language (none: the system's).
caption='^Varnak Skarn Save Analyzer \(version '
showSave() {
  local exe="$1" save="$2" shot="$3" language="${4:-}" pid window expected shown="" tabs
  expected="$(jq -r '.controls.Edit3.text' < <("$linux/src/app/varnak-report" "$save"))"
  # As at a first start: the window would open on the page it was closed on.
  "$wine" reg delete 'HKCU\Software\VarnakSkarn' /f >/dev/null 2>&1 || true
  if [[ -n "$language" ]]; then
    "$wine" reg add 'HKCU\Software\VarnakSkarn\Varnak Skarn Save Analyser' /v Language /d "$language" /f >/dev/null 2>&1
  fi
  "$wine" "$(winpath "$exe")" "$(winpath "$save")" >/dev/null 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 120); do
    window="$(xdotool search --name "$caption" 2>/dev/null | head -n1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.5
  done
  [[ -n "$window" ]] || { echo "no window with the caption for $save"; import -window root "$screens/$shot-failed.png"; return 1; }
  sleep 2  # the save is loaded once the event loop runs
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # The turn box is the eighth or ninth stop from where the focus starts (the Path box,
  # or nothing yet under Wine); the Base page has fewer than twenty.
  for tabs in $(seq 20); do
    printf '' | xclip -selection clipboard
    xdotool key --window "$window" --delay 60 Tab ctrl+a ctrl+c
    sleep 0.3
    shown="$(xclip -selection clipboard -o 2>/dev/null || true)"
    [[ "$shown" == "$expected" ]] && break
  done
  import -window root "$screens/$shot.png"
  # The Graph page (the sixth) and the World page (after Terrain, the thirteenth), as
  # Ctrl+PgDn reaches them, for a person to look at.
  xdotool key --window "$window" --delay 150 ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next
  sleep 1
  import -window root "$screens/$shot-graph.png"
  xdotool key --window "$window" --delay 150 ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next
  sleep 1
  import -window root "$screens/$shot-world.png"
  xdotool key --window "$window" alt+F4
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$exe did not close on Alt+F4"
    kill "$pid"
    return 1
  fi
  wait "$pid" 2>/dev/null || true
  if [[ "$shown" != "$expected" ]]; then
    echo "$exe on $save: no box of the Base page reads '$expected', the turn varnak-report gives"
    return 1
  fi
  echo "$(basename "$exe") shows $(basename "$save"): turn '$shown' after $tabs presses of Tab ($shot.png)"
}

echo "== the zip, unpacked, on both samples"
for sample in sample-game sample-game-ru; do
  showSave "$programDir/varnak-analyzer.exe" "samples/$sample.sav" "zip-$sample"
done
# The window in Russian: its words compiled into the .exe, Qt's beside it.
showSave "$programDir/varnak-analyzer.exe" samples/sample-game-ru.sav zip-in-russian ru

echo "== the installer, silent, for the user alone and for all users"
uninstallKey='Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnakSkarnSaveAnalyzer'
for mode in CurrentUser AllUsers; do
  hive=HKCU
  [[ "$mode" == AllUsers ]] && hive=HKLM
  "$wine" "$(winpath "$setup")" /S "/$mode"
  location="$("$wine" reg query "$hive\\$uninstallKey" /v InstallLocation 2>/dev/null |
    sed -n 's/.*InstallLocation[[:space:]]*REG_SZ[[:space:]]*//p' | tr -d '\r' || true)"
  [[ -n "$location" ]] || { echo "the installer ($mode) registered no uninstaller"; exit 1; }
  installed="$("$wine" winepath -u "$location" 2>/dev/null | tr -d '\r')"
  [[ -x "$installed/varnak-analyzer.exe" ]] || { echo "nothing installed in $location"; exit 1; }
  links=$(find "$WINEPREFIX/drive_c" -name 'Varnak Skarn Save Analyzer.lnk' | wc -l)
  [[ $links == 1 ]] || { echo "the installer ($mode) made $links Start-menu entries"; exit 1; }
  "$wine" reg query "$hive\\Software\\Classes\\.sav\\OpenWithProgids" /v VarnakSkarn.SaveAnalyzer.sav >/dev/null 2>&1 ||
    { echo "the installer ($mode) did not offer the program to open saves with"; exit 1; }
  diff <(cd "$installed" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | sort) "$build/zip-contents.txt" ||
    { echo "the installer ($mode) installed other files than the zip holds"; exit 1; }
  showSave "$installed/varnak-analyzer.exe" samples/sample-game-ru.sav "installed-$mode"

  # The uninstaller copies itself away and runs from there: wait for the folder to go.
  "$wine" "$(winpath "$installed/uninstall.exe")" /S "/$mode"
  for _ in $(seq 60); do [[ -e "$installed" ]] || break; sleep 0.5; done
  [[ ! -e "$installed" ]] || { echo "the uninstaller ($mode) left $installed"; exit 1; }
  links=$(find "$WINEPREFIX/drive_c" -name 'Varnak Skarn Save Analyzer.lnk' | wc -l)
  [[ $links == 0 ]] || { echo "the uninstaller ($mode) left the Start-menu entry"; exit 1; }
  for key in "$uninstallKey" 'Software\Classes\VarnakSkarn.SaveAnalyzer.sav' 'Software\Classes\Applications\varnak-analyzer.exe'; do
    if "$wine" reg query "$hive\\$key" >/dev/null 2>&1; then echo "the uninstaller ($mode) left $hive\\$key"; exit 1; fi
  done
  if "$wine" reg query "$hive\\Software\\Classes\\.sav\\OpenWithProgids" /v VarnakSkarn.SaveAnalyzer.sav >/dev/null 2>&1; then
    echo "the uninstaller ($mode) left the Open-with entry"; exit 1
  fi
  echo "installed for $mode in $location, started, uninstalled: nothing left"
done

echo "== Windows: $cases tests of $programs programs and $guiPassed Qt tests of $guiPrograms programs" \
  "passed under Wine ($skipped skipped); the same JSON for $compared saves;" \
  "$(wc -l <"$build/zip-contents.txt") files in the zip; $((SECONDS - started)) s"
