#!/usr/bin/env bash
# Times "tallyvane-cli stats" over 1000 game files against "cat" of the same files into /dev/null, warm cache,
# best of several runs each. Target: stats within 2x cat.
#
# usage: bench/stats_vs_cat.sh [BUILD_DIR [GAMES_DIR [TEAM]]]
#   BUILD_DIR  holds bin/tallyvane-cli (default: build)
#   GAMES_DIR  .gam files to use; without it 1000 nine-inning games are made in a scratch directory, by
#              "tallyvane-cli simulate" when the build has it, else by "bench_stats --write-games"
#   TEAM       the club for the one-club run (default "Home", the synthetic games' club); the all-teams run
#              needs no name
set -euo pipefail

build=${1:-build}
cli="$build/bin/tallyvane-cli"
games=${2:-}
team=${3:-Home}
runs=${RUNS:-7}

if [[ ! -x "$cli" ]]; then
    echo "no $cli: build tallyvane-cli first" >&2
    exit 1
fi

if [[ -z "$games" ]]; then
    games=$(mktemp -d)
    trap 'rm -rf "$games"' EXIT
    if "$cli" simulate --help >/dev/null 2>&1; then
        "$cli" simulate --games 1000 --seed 1 --out "$games" >/dev/null
        team=""
    elif [[ -x "$build/bin/bench_stats" ]]; then
        "$build/bin/bench_stats" --write-games "$games" 1000
    else
        echo "neither '$cli simulate' nor $build/bin/bench_stats is built" >&2
        exit 1
    fi
fi

shopt -s nullglob
files=("$games"/*.gam)
if ((${#files[@]} == 0)); then
    echo "no .gam files in $games" >&2
    exit 1
fi
files=("${files[@]:0:1000}")
bytes=$(cat "${files[@]}" | wc -c)

# Best wall time of $runs runs, in microseconds.
best() {
    local best=-1 start end t
    "$@" >/dev/null # warm the cache and the binary
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        if ((best < 0 || t < best)); then best=$t; fi
    done
    echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v a="$1" 'BEGIN { printf "%.1f ms", a / 1000 }'; }

cat_us=$(best cat "${files[@]}")
echo "${#files[@]} game files, $((bytes / 1048576)) MiB"
echo "cat:                 $(ms "$cat_us")"
if [[ -n "$team" ]]; then
    own_us=$(best "$cli" stats --team "$team" "${files[@]}")
    echo "stats --team $team: $(ms "$own_us")  ($(ratio "$own_us" "$cat_us")x cat)"
fi
all_us=$(best "$cli" stats --all-teams "${files[@]}")
echo "stats --all-teams:   $(ms "$all_us")  ($(ratio "$all_us" "$cat_us")x cat)"
