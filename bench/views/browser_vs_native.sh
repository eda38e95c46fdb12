#!/usr/bin/env bash
# The redraw of a view over a board of ITEMS items (default 100 000) in the browser build beside
# the native one: views_bench built natively (build-bench/, Release, as scripts/bench.sh builds it)
# and with Emscripten (build-web/, as scripts/web.sh builds the page: -O2, linked with the page's
# asyncify options), run in Node, whose engine is Chromium's. Both time processor time (natively
# the thread's, in Node the process's), best of RUNS redraws after an untimed one; the two programs
# run in turn ROUNDS times, A B A B, and each figure is the median over the rounds, with the ratio
# browser / native.
#   bench/views/browser_vs_native.sh [ITEMS] [ROUNDS] [RUNS]
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/../.."
items=${1:-100000}
rounds=${2:-5}
runs=${3:-10}

# The native program, and the browser build with the benchmark (scripts/web.sh installs
# Emscripten and Node when missing and configures build-web/).
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCARVIX_BENCH=ON -DCARVIX_TESTS=OFF >/dev/null
cmake --build build-bench --target views_bench -j "$(nproc)" >/dev/null
scripts/web.sh >/dev/null
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
cmake -S . -B build-web -DCARVIX_BENCH=ON >/dev/null
cmake --build build-web --target views_bench -j "$(nproc)" >/dev/null

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
# This Emscripten's loader fetches the module when the runtime has fetch, which Node's does not do
# for a file path; without it, the loader reads the file.
for ((i = 0; i < rounds; ++i)); do
  node --no-experimental-fetch build-web/views_bench.js "$items" "$runs" >>"$log/browser"
  build-bench/bench/views/views_bench "$items" "$runs" >>"$log/native"
done

# The figures of one program's runs, "name ms" a line: the median of each over the rounds.
figures() {
  awk '
    /walk over the layer passes/ { name = "walk over the layer passes, no drawing" }
    /start view \(/              { name = "start view" }
    /start view, fast drawing/   { name = "start view, fast drawing" }
    /deepest zoom \(/            { name = "deepest zoom" }
    /deepest zoom, fast drawing/ { name = "deepest zoom, fast drawing" }
    /ms/ && name != "" {
      for (i = 1; i <= NF; ++i) if ($(i + 1) == "ms") { print name "|" $i; break }
      name = ""
    }' "$1" | sort -t'|' -k1,1 -k2,2g | awk -F'|' '
    function flush() { if (n) printf "%s|%s\n", key, (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2) }
    $1 != key { flush(); key = $1; n = 0; delete v }
    { v[++n] = $2 }
    END { flush() }'
}
figures "$log/browser" >"$log/b"
figures "$log/native" >"$log/n"

echo "redraw of $items items, browser build in Node $(node --version) beside native, processor time,"
echo "best of $runs redraws, median of $rounds rounds (load average at the end: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '  %-42s %12s %12s %8s\n' figure "browser ms" "native ms" ratio
join -t'|' "$log/b" "$log/n" | while IFS='|' read -r name browser native; do
  printf '  %-42s %12.2f %12.2f %7.2fx\n' "$name" "$browser" "$native" "$(awk -v b="$browser" -v n="$native" 'BEGIN { print (n > 0 ? b / n : 0) }')"
done
start=$(join -t'|' "$log/b" "$log/n" | awk -F'|' '$1 == "start view" && $3 > 0 { printf "%.2f", $2 / $3 }')
echo "summary|Redraw of $items items in the browser beside native, start view|<= 1.5x|${start}x"
