#!/usr/bin/env bash
# The end-to-end tests' own judgement of the view (tiles.py still), on screenshots made here: a
# view at rest whose water shows another phase in the later screenshot (as it does between
# most screenshots of a busy machine) is at rest, near the coast and out at sea; the same view
# sliding by a few pixels is not, whatever the water shows.
source "$(dirname "$0")/lib.sh"
require python3 /usr/bin/convert

# view NAME WATER_FROM DX PHASE: a made-up view (tiles of a few land pictures, water from column
# WATER_FROM of the map on), moved DX pixels to the right, its water in PHASE; as NAME.png.
view() {
    python3 - "$2" "$3" "$4" <<'EOF' | /usr/bin/convert -size 640x480 -depth 8 rgb:- "$WORK/$1.png"
import sys
water_from, dx, phase = map(int, sys.argv[1:4])
def noise(*k):
    h = 2166136261
    for v in k:
        h = ((h ^ (v & 0xffffffff)) * 16777619) & 0xffffffff
    return h
out = bytearray()
for y in range(480):
    for x in range(640):
        wx, wy = x + dx, y
        c, r = wx // 32, wy // 32
        if c >= water_from:
            h = noise(7, phase, wx % 32, wy % 32)
            out += bytes((0, 40 + h % 60, 150 + h % 100))
        else:
            h = noise(3, noise(c, r) % 6, wx % 32, wy % 32)
            out += bytes((h % 256, (h >> 8) % 256, 0))
sys.stdout.buffer.write(bytes(out))
EOF
}
still() { python3 "$TILES" still "$WORK/$1.png" "$WORK/$2.png"; }
expect_still() {
    [ "$(still "$2" "$3")" = "$4" ] || fail "$1: tiles.py still says $(still "$2" "$3"), not $4"
    note "ok: $1"
}

# By the coast: water on the right third of the view.
view coast 14 0 0
view coast_phase 14 0 1
view coast_slid 14 8 1
view coast_slid_same 14 8 0
expect_still "by the coast, unmoved" coast coast 1
expect_still "by the coast, the water in another phase" coast coast_phase 1
expect_still "by the coast, sliding, the water in another phase" coast coast_slid 0
expect_still "by the coast, sliding" coast coast_slid_same 0

# Out at sea: land only on the three columns on the left.
view sea 3 0 0
view sea_phase 3 0 1
view sea_slid 3 8 1
expect_still "out at sea, the water in another phase" sea sea_phase 1
expect_still "out at sea, sliding, the water in another phase" sea sea_slid 0
