#!/usr/bin/env bash
# Builds everything and runs every test: a plain build, the libFuzzer targets
# for a short while, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

bash scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${VELMORA_FUZZ_SECONDS:-20}
# Line tables only: a crash's or a sanitizer's backtrace keeps its files and
# lines, and the three builds take well under a tenth of the disk that full
# debug information takes (a few GB each), so the run fits a small disk.
lean=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

echo "== plain build"
cmake -S . -B build -G Ninja "${lean[@]}" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

if command -v clang++ >/dev/null && ls fuzz/*.cmake >/dev/null 2>&1; then
  echo "== fuzzers (${fuzz_seconds}s each)"
  cmake -S . -B build-fuzz -G Ninja "${lean[@]}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
  for fuzzer in build-fuzz/bin/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus="$top/build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="$top/fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=""
    # Seeds the plain build's tests wrote (the sample split by component),
    # for runs long enough to get past reading them all first.
    written="$top/build/fuzz-seeds/${name#fuzz_}"
    if [ -d "$written" ] && [ "$fuzz_seconds" -ge 300 ]; then
      seeds="$seeds $written"
    fi
    echo "-- $name"
    # An input's solid bodies are read in child processes with time limits
    # of their own; the timeout leaves room for a few of them.
    "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
  done
fi

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja "${lean[@]}" \
  -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900
