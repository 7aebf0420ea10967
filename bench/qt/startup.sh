#!/usr/bin/env bash
# Times the start-up to the dialog on the screen as whole processes, and measures the peak
# memory of one run. Run from a release build tree: bench/qt/startup.sh [runs]
# Needs hyperfine and time (apt-get install hyperfine time).
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
build_bench=${BUILD_BENCH:-./bench/qt/tavorin_startup_bench}
sample_dir=${SAMPLE_DIR:-$bench_dir/../../sample}
runs=${1:-100}
bench=$(realpath "$build_bench")

cd "$sample_dir"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
hyperfine --shell=none --warmup 5 --runs "$runs" "$bench"
/usr/bin/time -v "$bench" 2>&1 | grep -E "Maximum resident set size|Elapsed"
