#!/usr/bin/env bash
# Makes every picture of the user's guide (docs/guide.md) from the programs themselves:
# plays the input scripts of docs/guide/ headless in the editor, plots the board they draw with
# Plotwell (PostScript through Ghostscript) and turns it into a fabrication set that gerbv renders
# layer by layer, and captures the browser build's page showing the editor in headless Chromium.
# Writes the PNG files into OUTDIR (default docs/img).
#
#   scripts/guide.sh [--page | --no-page] [OUTDIR]
#
# --page makes the picture of the browser page alone, --no-page every picture but it.
# Uses the programs in build/ (or $BUILD_DIR); run scripts/setup.sh first. The picture of the
# browser page (page.png) needs the browser build in build-web/ (or $WEB_BUILD_DIR; scripts/web.sh
# makes it) with Node and Chromium; without them it is left out, with a line that says why.
set -euo pipefail
part=all
case "${1:-}" in
  --page) part=page; shift ;;
  --no-page) part=programs; shift ;;
esac
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$top/${BUILD_DIR:-build}" && pwd)
out=${1:-$top/docs/img}
mkdir -p "$out"
out=$(cd "$out" && pwd)
carvix=$build/src/editor/carvix
plotwell=$build/src/plot/plotwell
for program in "$carvix" "$plotwell"; do
  [ -x "$program" ] || { echo "guide.sh: $program is not built (run scripts/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/carvix-guide.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Plays one script of docs/guide/ on a drive of its own and keeps its screenshots. A line
# "# adapter: NAME" in the script picks the display hardware.
play() {
  local script=$top/docs/guide/$1.txt drive=$work/$1
  mkdir -p "$drive"
  # Every script after the drawing one finds the board it saved on its drive.
  [ -f "$work/board/AMP.PCB" ] && cp "$work/board/AMP.PCB" "$drive/"
  local adapter
  adapter=$(sed -n 's/^# adapter: *//p' "$script")
  (cd "$drive" && CARVIX_VIDEO=headless CARVIX_SCRIPT="$script" CARVIX_DRIVES="C=$drive" \
     CARVIX_ADAPTER="${adapter:-vga}" timeout 120 "$carvix" >/dev/null 2>&1) || true
  local shots=0
  for shot in "$drive"/*.png; do
    [ -e "$shot" ] || continue
    cp "$shot" "$shots_to/"; shots=$((shots + 1))
  done
  [ "$shots" -gt 0 ] || { echo "guide.sh: $1.txt took no screenshot" >&2; exit 1; }
}

# The drawing script's board is needed by every part; its pictures only when they are made.
shots_to=$out
[ "$part" = page ] && shots_to=$work
play board
if [ "$part" != page ]; then
  for script in "$top"/docs/guide/*.txt; do
    name=$(basename "$script" .txt)
    [ "$name" = board ] || play "$name"
  done
fi

# The browser page showing the editor, the guide's board loaded: played in the page in headless
# Chromium and captured from it.
board=$work/board/AMP.PCB
[ -f "$board" ] || { echo "guide.sh: the drawing script saved no AMP.PCB" >&2; exit 1; }
web=$(cd "$top" && realpath -m "${WEB_BUILD_DIR:-build-web}")
if [ "$part" = programs ]; then
  :
elif [ ! -f "$web/carvix.wasm" ]; then
  echo "guide.sh: page.png not made: no browser build in $web (scripts/web.sh makes it)"
elif ! command -v node >/dev/null || ! command -v "${CHROMIUM:-chromium}" >/dev/null; then
  echo "guide.sh: page.png not made: Node and Chromium are needed to show the page (scripts/web.sh installs them)"
else
  timeout 300 node "$top/tools/web/page_picture.mjs" --web "$web" --script "$top/docs/guide/web/page.txt" \
    --board "$board" --out "$out/page.png"
fi
if [ "$part" = page ]; then
  echo "guide.sh: picture of the page in $out"
  exit 0
fi

# The board the drawing script saved, on paper: the PostScript page rendered by Ghostscript.
plot=$work/plot
mkdir -p "$plot"
cp "$board" "$plot/amp.pcb"
# At scale 2 from (3900, 4000), so that the drawn part of the board fills the page.
(cd "$plot" && "$plotwell" -Ops -Pfile -L01237 -X3900 -Y4000 -S2 amp.pcb >/dev/null)
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r300 -dDownScaleFactor=5 \
   -sPAPERSIZE=letter -dFIXEDMEDIA \
   -sOutputFile="$out/plot-ps.png" "$plot/plotfile"

# The same board as a fabrication set, each file as gerbv draws it, over the board's extent.
fab=$work/fab
mkdir -p "$fab"
cp "$board" "$fab/amp.pcb"
(cd "$fab" && "$plotwell" -Ogerber -F3:top,2:bottom,0:silktop,7:outline amp.pcb >/dev/null)
render() {  # render NAME FILE COLOUR
  [ -f "$fab/$2" ] || { echo "guide.sh: Plotwell wrote no $2" >&2; exit 1; }
  gerbv -x png -B 0 -D 100 -W 3.8x3.0 -O 4.1x4.2 -b '#FFFFFF' -f "$3" -o "$out/fab-$1.png" "$fab/$2" \
    >/dev/null 2>&1
}
render top amp.gtl '#B87333'
render bottom amp.gbl '#2F6FB8'
render legend amp.gto '#000000'
render outline amp.gko '#000000'
render mask amp.gts '#2E8B57'
render drill amp.drl '#000000'

echo "guide.sh: pictures in $out"
