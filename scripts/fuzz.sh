#!/usr/bin/env bash
# Fuzzes the load for SECONDS in all (default 60) over the seed corpora: a quarter
# of the time the whole road from the file's bytes, half from the inflated image,
# where mutations reach every section of the body, and a quarter two images at once
# through what reads saves together (the history's comparison, the owners of two
# maps, the frames and the GIF writer).
#   bash scripts/fuzz.sh [SECONDS]
#   bash scripts/fuzz.sh SECONDS TARGET...   each target given (fuzz_load, fuzz_image,
#                                            fuzz_pair) for SECONDS
# An input slower than TIMEOUT seconds (default 1; twice that for fuzz_pair, whose input
# is two saves) or allocating above 512 MB counts as a fault.
# Needs clang with libFuzzer; the corpus generator comes from the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
timeout="${TIMEOUT:-1}"
jobs="$(nproc)"
source scripts/ccache.sh
# ASan's quarantine of freed memory would count against the memory limit; a
# smaller one keeps the limit a measure of what one input makes the load use.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNAK_FUZZ=ON -DVARNAK_BUILD_TESTS=OFF -DVARNAK_BUILD_GUI=OFF >/dev/null
cmake --build build/fuzz -j"$jobs" --target fuzz_load fuzz_image fuzz_pair
if [[ ! -f build/test/CMakeCache.txt ]]; then
  cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_BUILD_TESTS=ON >/dev/null
fi
cmake --build build/test -j"$jobs" --target make-fuzz-corpus

corpus=build/fuzz-corpus
mkdir -p "$corpus/saves" "$corpus/images" "$corpus/pairs" "$corpus/found-load" "$corpus/found-image" \
  "$corpus/found-pair"
build/test/tools/make-fuzz-corpus "$corpus/saves" "$corpus/images" samples/sample-game.sav \
  samples/sample-game-ru.sav
cp samples/sample-game.sav samples/sample-game-ru.sav "$corpus/saves/"

# Pairs of the images, each image with the next (maps of several sizes meet): the
# first one's length in four bytes, little-endian, then both.
le32() {
  local n="$1"
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((n & 255)) $((n >> 8 & 255)) $((n >> 16 & 255)) $((n >> 24 & 255)))"
}
images=("$corpus"/images/*)
for ((i = 0; i < ${#images[@]}; ++i)); do
  first="${images[i]}" second="${images[(i + 1) % ${#images[@]}]}"
  { le32 "$(stat -c %s "$first")"; cat "$first" "$second"; } >"$corpus/pairs/pair-$i"
done

run() {  # target, seconds, corpus folders...
  local target="$1" time="$2" limit="$timeout" rss=512
  shift 2
  # An input of fuzz_pair is two saves, each loaded and shown: twice the time of one.
  # Its corpus of pairs, held in memory by libFuzzer, passes 512 MB of its own within
  # minutes; one input still may not allocate more (-malloc_limit_mb).
  [[ "$target" == fuzz_pair ]] && limit=$((timeout * 2)) rss=2048
  echo "== $target for $time s"
  build/fuzz/fuzz/"$target" -max_total_time="$time" -timeout="$limit" -rss_limit_mb="$rss" -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$corpus/$target-" "$@"
}
corpora() {  # the folders of a target: what it found, then its seeds
  case "$1" in
    fuzz_load) echo "$corpus/found-load $corpus/saves" ;;
    fuzz_image) echo "$corpus/found-image $corpus/images" ;;
    fuzz_pair) echo "$corpus/found-pair $corpus/pairs" ;;
  esac
}
if (($# > 1)); then
  for target in "${@:2}"; do
    # shellcheck disable=SC2046
    run "$target" "$seconds" $(corpora "$target")
  done
  exit 0
fi
# shellcheck disable=SC2046
run fuzz_load $((seconds / 4)) $(corpora fuzz_load)
# shellcheck disable=SC2046
run fuzz_image $((seconds / 2)) $(corpora fuzz_image)
# shellcheck disable=SC2046
run fuzz_pair $((seconds - seconds / 4 - seconds / 2)) $(corpora fuzz_pair)
