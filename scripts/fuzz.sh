#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a while (60 s unless a number of
# seconds is given; FUZZ_JOBS targets at once, 3 by default). A crash, hang,
# memory error or a single allocation above 2 GB ends a run with its input
# saved under build-fuzz/findings/<target>/.
#   scripts/fuzz.sh            # a short run of each target
#   scripts/fuzz.sh 600        # ten minutes each
#   FUZZ_TARGETS="Picture Thumbnail" scripts/fuzz.sh 900   # only those targets
set -euo pipefail
seconds=${1:-60}
jobs=${FUZZ_JOBS:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
"$root/scripts/setup.sh" fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVORLANE_BUILD_FUZZ=ON -DVORLANE_BUILD_TESTS=OFF -DVORLANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${FUZZ_BUILD_JOBS:-8}" --target fuzz_Picture fuzz_Thumbnail fuzz_Ini \
  fuzz_ControlFile fuzz_CatalogMerge fuzz_RulesDatabase fuzz_FrameSettings fuzz_PairRecord
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
run() {
  local name=$1 seeds=$2
  local corpus=$build/corpus/$name findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  local status=0
  "$build/tests/fuzz/fuzz_$name" "$corpus" "$root/tests/fuzz/seeds/$seeds" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/fuzz_$name.log" 2>&1 || status=$?
  echo "fuzz_$name: exit $status, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$name.log" | grep -o '[0-9]*$') runs (log: $build/fuzz_$name.log)"
  return $status
}
failed=0
pids=()
for target in "Picture picture" "Thumbnail picture" "Ini ini" "ControlFile control" "CatalogMerge catalog" \
  "RulesDatabase rules" "FrameSettings settings" "PairRecord pair"; do
  set -- $target
  [[ -z "${FUZZ_TARGETS:-}" || " $FUZZ_TARGETS " == *" $1 "* ]] || continue
  run "$1" "$2" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
