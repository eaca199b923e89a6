#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite: the normal build, the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short smoke run of every file-reader fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${TV_FUZZ_SECONDS:-20}

# Each stage's time, printed as it ends and again at the end.
timings=()
stage_name=""
stage_start=$SECONDS
stage() {
    end_stage
    stage_name=$1
    stage_start=$SECONDS
    echo "== $1"
}
end_stage() {
    if [ -n "$stage_name" ]; then
        timings+=("$(printf '%5d s  %s' $((SECONDS - stage_start)) "$stage_name")")
        echo "-- $stage_name: $((SECONDS - stage_start)) s"
    fi
    stage_name=""
}

stage "build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "Debian package"
tools/package.sh build

stage "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_SANITIZE=ON -DTV_CORE_ONLY=ON -DTV_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core

stage "fuzz smoke runs (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_FUZZ=ON \
    -DTV_CORE_ONLY=ON -DTV_TESTS=OFF -DTV_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
for target in build-fuzz/bin/fuzz_*; do
    name=$(basename "$target")
    work=$(mktemp -d)
    cp -r "fuzz/corpus/$name/." "$work/" 2>/dev/null || true
    echo "-- $name"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" 2>&1 | tail -n 3
    rm -rf "$work"
done
end_stage
printf '%s\n' "${timings[@]}"
echo "all test stages passed in $SECONDS s"
