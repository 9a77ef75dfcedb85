#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# in build/fuzz) and runs each for SECONDS, at most WR_FUZZ_JOBS (default 4) at once.
#
#   bench/fuzz/run.sh SECONDS [TARGET...]     all targets when none is named
#
# Each target starts from its committed seeds (bench/fuzz/corpus/<target>/) and keeps
# what it finds in build/fuzz/corpus/<target>/ for the next run. A crash leaves its input
# in build/fuzz/crashes/<target>/ and the report in build/fuzz/logs/<target>.log. The
# last lines printed are one per target (CPU seconds, runs, crashes); the exit status is
# 1 when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: bench/fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
all=(scene_reader script_line store_rows stored_values json_settings wav_loader picture_loader)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
jobs=${WR_FUZZ_JOBS:-4}
out=build/fuzz

scripts/deps fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWR_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0}
export SDL_AUDIODRIVER=dummy
# The script target makes a store in a fresh temporary folder per input: in memory, the
# fuzzer spends its time running the game rather than waiting for the disk.
if [ -d /dev/shm ]; then
  export TMPDIR=/dev/shm/wakerace-fuzz
  mkdir -p "$TMPDIR"
fi

run_one() {
  local t=$1
  mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/logs"
  # Crashes of an earlier run are kept aside, so that this run counts only its own.
  if [ -n "$(ls -A "$out/crashes/$t")" ]; then
    mkdir -p "$out/crashes/earlier/$t"
    mv "$out/crashes/$t"/* "$out/crashes/earlier/$t/"
  fi
  # -rss_limit_mb: a race scene and its engine stay far below; more is a leak or a bomb.
  /usr/bin/time -f "%U %S" -o "$out/logs/$t.time" \
    "$out/bench/fuzz/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" \
    "$out/corpus/$t" "bench/fuzz/corpus/$t" >"$out/logs/$t.log" 2>&1 || true
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
for t in "${targets[@]}"; do
  # The last line: a non-zero exit puts a line of its own before it.
  read -r user sys < <(tail -n 1 "$out/logs/$t.time") || { user=0; sys=0; }
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(find "$out/crashes/$t" -type f | wc -l)
  [ "$crashes" -gt 0 ] && status=1
  printf '%-15s cpu_s=%-8s runs=%-9s crashes=%s\n' "$t" "$(awk "BEGIN {printf \"%.0f\", $user + $sys}")" \
    "${runs:-0}" "$crashes"
done
exit $status
