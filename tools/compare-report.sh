#!/usr/bin/env bash
# Runs two builds of varnak-report over the same saves and events and requires the
# same bytes from both: the JSON of the window, every file an --export writes, and the
# CSV of --table. A change that must not change what a user sees or a script reads
# (moving code between layers, say) is checked with it.
#
#   bash tools/compare-report.sh OLD_REPORT NEW_REPORT [MAKE_FUZZ_CORPUS]
#
# The saves: samples/*.sav and the fixture saves that make-fuzz-corpus writes (by
# default the one beside NEW_REPORT's build), a file that is no save, a file that does
# not exist, and no save at all. Each save is run with every set of events below, each
# set visiting a page's selectors, check boxes and edit boxes, with good and bad numbers.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_REPORT NEW_REPORT [MAKE_FUZZ_CORPUS]" >&2
  exit 2
fi
old="$(realpath "$1")"
new="$(realpath "$2")"
corpusTool="${3:-$(dirname "$new")/../../tools/make-fuzz-corpus}"
corpusTool="$(realpath "$corpusTool")"
repo="$(cd "$(dirname "$0")/.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
saves="$work/saves"
mkdir -p "$saves" "$work/old" "$work/new"
"$corpusTool" "$saves" "$work/images" >/dev/null
cp "$repo"/samples/*.sav "$saves/"
printf 'not a save at all\n' >"$saves/not-a-save.sav"

gameInputs=(DiffCoeffE InitPopE InitLandE InitTechE InitWonderE CurrPopScoreE CurrLandScoreE
            CurrTechScoreE CurrWonderScoreE MaxPopScoreE MaxLandScoreE MaxTechScoreE
            MaxWonderScoreE PopCoeffE LandCoeffE TechCoeffE WonderCoeffE VassalPopScoredE
            VassalLandScoredE)
ordoInputs=(OrdoPopCurrE OrdoLandCurrE OrdoTechCurrE OrdoWonderCurrE OrdoCultureCurrE
            OrdoMTechCurrE OrdoTurnCurrE OrdoPopMaxE OrdoLandMaxE OrdoTechMaxE OrdoWonderMaxE
            OrdoCultureMaxE OrdoMTechMaxE OrdoTurnMaxE OrdoPopFactorE OrdoLandFactorE
            OrdoTechFactorE OrdoWonderFactorE OrdoCultureFactorE OrdoMTechFactorE OrdoTurnFactorE)

# One set of events per line.
scenarios=("")
for k in -1 0 1 2 3 4 5 6 7 8; do
  scenarios+=("--select GraphSelect=$k --check ShowAICheckBox=$(( (k + 2) % 2 ))")
done
scenarios+=("--check ShowAICheckBox=1 --check ShowAICheckBox=0 --select GraphSelect=7")
for k in -1 0 1 2 3 5 18 30; do
  scenarios+=("--select PlayerLogSelect=$k --check ShowCombatsCheckBox=$(( (k + 2) % 2 )) --check ShowCityEventsCheckBox=$(( (k + 3) % 2 ))")
  scenarios+=("--select PlayerInfoSelect=$k")
  scenarios+=("--select AttLeaderSel1=$k --select AttLeaderSel2=0")
  scenarios+=("--select AttLeaderSel2=$k --select AttLeaderSel1=1")
done
scenarios+=("--check ShowCombatsCheckBox=1 --check ShowCityEventsCheckBox=1 --select PlayerLogSelect=1")
for k in 0 1 2 3 -1; do scenarios+=("--select WorldMapModeSelect=$k"); done
for box in "${gameInputs[@]}" "${ordoInputs[@]}"; do
  scenarios+=("--edit $box=37")
  scenarios+=("--edit $box=-5 --edit $box=0")
  scenarios+=("--edit $box=abc")
  scenarios+=("--edit $box=1.5")
done
good="" bad=""
for box in "${gameInputs[@]}"; do good+=" --edit $box=$(( ${#box} * 7 ))"; done
for box in "${ordoInputs[@]}"; do bad+=" --edit $box=$(( ${#box} * 11 ))"; done
scenarios+=("$good" "$bad" "$good$bad" "$bad$good")
scenarios+=("--edit DiffCoeffE=2.5 --edit InitPopE=x --edit OrdoTurnCurrE=7 --edit OrdoDateE=1")
scenarios+=("--edit OrdoDateE=abc" "--edit OrdoTurnCurrE=999999 --edit OrdoTurnMaxE=0")
scenarios+=("--edit OrdoTurnCurrE=-3 --edit OrdoCultureMaxE=0 --edit OrdoMTechMaxE=0")
scenarios+=("--edit MaxPopScoreE=0 --edit InitPopE=0 --edit DiffCoeffE=-1")
scenarios+=("--edit Edit3=typed --edit GoldE=12")
for text in 2 0 -5 99 x ''; do scenarios+=("--edit Edit11=$text"); done
scenarios+=("--edit NewCivicsE=3 --edit AnarchyCitiesE=25")
scenarios+=("--edit NewCivicsE=q" "--edit AnarchyCitiesE=-4 --edit NewCivicsE=1")
for k in -1 0 2 5 9; do
  scenarios+=("--select AnarchyWorldSizeBox=$k --select AnarchyGameSpeedBox=$k --select AnarchyStartEraBox=$k --edit NewCivicsE=2")
done
scenarios+=("--type AnarchyGameSpeedBox=Epic --type AnarchyWorldSizeBox=Nowhere --type AnarchyStartEraBox=Modern --edit NewCivicsE=4")
scenarios+=("--codepage cp1251 --select PlayerLogSelect=1 --select GraphSelect=2")
scenarios+=("--codepage latin1 --select PlayerInfoSelect=1 --select AttLeaderSel1=1")
scenarios+=("--codepage cp1252 --edit OrdoTurnCurrE=50 --select WorldMapModeSelect=1")
scenarios+=("--select PlayerInfoSelect=1 --select PlayerLogSelect=1 --select AttLeaderSel1=1 --select AttLeaderSel2=1 --edit DiffCoeffE=1 --edit OrdoPopCurrE=5 --edit Edit11=1 --select GraphSelect=5 --check ShowAICheckBox=1")

exportables=(LeadersGrid TeamsGrid TechGrid PlotTypeGrid TerrainTypeGrid FeatureTypeGrid
             BonusTypeGrid CitiesGrid HistoryChart ReplayList PlayerLog SessionListBox
             GameOptionBox WorldMap)

runs=0
differ=0
compareRun() {  # name, then the arguments
  local name="$1"
  shift
  local status=0
  (cd "$work/old" && "$old" "$@" >"$work/old/$name.out" 2>"$work/old/$name.err") || status=$?
  echo "$status" >>"$work/old/$name.out"
  status=0
  (cd "$work/new" && "$new" "$@" >"$work/new/$name.out" 2>"$work/new/$name.err") || status=$?
  echo "$status" >>"$work/new/$name.out"
  runs=$((runs + 1))
  if ! diff -r -q "$work/old" "$work/new" >/dev/null; then
    differ=$((differ + 1))
    echo "differs: $name: $*"
    diff -r "$work/old" "$work/new" | cut -c1-300 | head -20 || true
  fi
  rm -rf "$work/old"/* "$work/new"/*
}

targets=("$saves"/*.sav "$saves/missing.sav" "")
for save in "${targets[@]}"; do
  for i in "${!scenarios[@]}"; do
    # shellcheck disable=SC2206  # each scenario is a list of words
    events=(${scenarios[$i]})
    if [ -n "$save" ]; then
      compareRun "$(basename "$save" .sav)-$i" "${events[@]}" "$save"
    else
      compareRun "none-$i" "${events[@]}"
    fi
  done
  exportArgs=()
  for control in "${exportables[@]}"; do exportArgs+=(--export "$control=$control.out"); done
  compareRun "export-$(basename "${save:-none}" .sav)" --select PlayerLogSelect=1 "${exportArgs[@]}" ${save:+"$save"}
done
compareRun table --table "$saves"/*.sav "$saves/missing.sav"

echo "compared $runs runs of varnak-report: $((runs - differ)) identical, $differ different"
[ "$differ" -eq 0 ]
