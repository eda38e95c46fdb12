#!/usr/bin/env bash
# Builds Carvix for the browser: installs what it needs (Debian's emscripten; Chromium and Node
# for the page's test) when missing, configures with emcmake into build-web/ (Release, -O2) and
# leaves the page build-web/carvix.html beside carvix.js and carvix.wasm.
#   scripts/web.sh                 build the page
#   scripts/web.sh --serve [PORT]  build it, then serve it on http://localhost:PORT/carvix.html (8000)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=
port=8000
case "${1:-}" in
  --serve) serve=1; port=${2:-8000} ;;
  "") ;;
  *) echo "usage: $0 [--serve [PORT]]" >&2; exit 2 ;;
esac

packages=(emscripten chromium nodejs cmake make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node may come from elsewhere than Debian's package; any node on the path will do.
if command -v node >/dev/null; then
  for i in "${!missing[@]}"; do [ "${missing[$i]}" = nodejs ] && unset 'missing[i]'; done
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# Debian's emscripten runs its JavaScript optimiser with Debian's Node modules (acorn), which a
# Node installed from elsewhere does not look for on its own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# And with Debian's Python, which starts at once where a version manager's shim may not.
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

# Each run of Emscripten's compiler starts a Python program first: the libraries that allow it are
# compiled a batch of sources at a time (a unity build), and without a compiler cache in front,
# which would run it twice for every source it has not seen. Should two sources of a batch clash
# when compiled as one (the same file-local name in both), the build goes on file by file.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
build=${WEB_BUILD_DIR:-build-web}
configure() {
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DCMAKE_C_FLAGS_RELEASE=-O2 -DCARVIX_WEB_UNITY="$1" >/dev/null
}
configure ON
if ! cmake --build "$build" --target carvix -j "$(nproc)"; then
  echo "web.sh: the unity build failed; building file by file" >&2
  configure OFF
  cmake --build "$build" --target carvix -j "$(nproc)"
fi
ls -l "$build"/carvix.html "$build"/carvix.js "$build"/carvix.wasm
# The functions left out of the asyncify instrumentation must never reach a wait.
tools/web/asyncify_check.sh "$build"

if [ -n "$serve" ]; then
  echo "Serving http://localhost:$port/carvix.html (Ctrl-C ends)"
  exec node tools/web/serve.mjs "$build" "$port"
fi
