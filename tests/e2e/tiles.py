# Screenshots and saves of the end-to-end tests, compared by tile (32 x 32 pixels) and read in
# the library's 8 x 8 font.
#   same A B [LATER...]    the share of tiles alike in A and B, leaving out the tiles that differ
#                          between A and the later screenshots of the same moment; and how many
#                          tiles were compared
#   moved BEFORE AFTER     which move of the view, by up to two tiles either way, turns BEFORE
#                          into AFTER: "DC DR" (the tiles of BEFORE show DC columns and DR rows
#                          further on in AFTER) when it stands out from every other, "?" when
#                          none does (the view is sliding, or looks alike under several moves;
#                          animated terrain that shows another phase is left out when that
#                          makes a move stand out); then the share of tiles that differ under
#                          the best move
#   still A B              "1" when B shows the view of A unmoved (a sliding view never does;
#                          animated terrain that shows another phase is left out)
#   identical A B          exit code 0 when the two screenshots are identical
#   tile SHOT C1 R1 C2 R2  "1" when the two tiles of one screenshot are identical
#   same_tile A B C R      exit code 0 when tile (C, R) is identical in the two screenshots
#   tiles SHOT C1,R1=C2,R2 C3,R3!C4,R4 ...  exit code 0 when each pair of tiles of the
#                          screenshot is identical (=) or differs (!) as written
#   read SHOT X Y N [R G B]  the N characters from (X, Y) in the colour (white by default)
#   level SHOT             the developer level the overlay shows, "0" without the overlay
#   place SAVE [SG]        size, map and position of world record 1 of a save, [game 1's start
#                          from SG,] and the party size
#   world SAVE             world record 1 of a save: map, position, aboard the ship (1) or not,
#                          the ship owned (1) or not
import os
import subprocess
import sys

# The library's 8 x 8 font for the printable ASCII characters, eight rows of bits each.
GLYPHS = {
    32: '0000000000000000', 33: '183c3c1818001800', 34: '6c6c6c0000000000', 35: '6c6cfe6cfe6c6c00',
    36: '187ec07c06fc1800', 37: '00c6cc183066c600', 38: '386c3876dccc7600', 39: '3030600000000000',
    40: '1830606060301800', 41: '6030181818306000', 42: '00663cff3c660000', 43: '0018187e18180000',
    44: '0000000000181830', 45: '0000007e00000000', 46: '0000000000181800', 47: '060c183060c08000',
    48: '7ccedef6e6c67c00', 49: '307030303030fc00', 50: '78cc0c3860ccfc00', 51: '78cc0c380ccc7800',
    52: '1c3c6cccfe0c1e00', 53: 'fcc0f80c0ccc7800', 54: '3860c0f8cccc7800', 55: 'fccc0c1830303000',
    56: '78cccc78cccc7800', 57: '78cccc7c0c187000', 58: '0018180000181800', 59: '0018180000181830',
    60: '183060c060301800', 61: '00007e007e000000', 62: '6030180c18306000', 63: '3c660c1818001800',
    64: '7cc6dededcc07c00', 65: '3078ccccfccccc00', 66: 'fc66667c6666fc00', 67: '3c66c0c0c0663c00',
    68: 'f86c6666666cf800', 69: 'fe6268786862fe00', 70: 'fe6268786860f000', 71: '3c66c0c0ce663a00',
    72: 'ccccccfccccccc00', 73: '7830303030307800', 74: '1e0c0c0ccccc7800', 75: 'e6666c786c66e600',
    76: 'f06060606266fe00', 77: 'c6eefefed6c6c600', 78: 'c6e6f6decec6c600', 79: '386cc6c6c66c3800',
    80: 'fc66667c6060f000', 81: '7cc6c6c6d67c0e00', 82: 'fc66667c6c66e600', 83: '7cc6e0780ec67c00',
    84: 'fcb4303030307800', 85: 'ccccccccccccfc00', 86: 'cccccccccc783000', 87: 'c6c6c6c6d6fe6c00',
    88: 'c6c66c386cc6c600', 89: 'cccccc7830307800', 90: 'fec68c183266fe00', 91: '7860606060607800',
    92: 'c06030180c060200', 93: '7818181818187800', 94: '10386cc600000000', 95: '00000000000000ff',
    96: '3030180000000000', 97: '0000780c7ccc7600', 98: 'e060607c6666dc00', 99: '000078ccc0cc7800',
    100: '1c0c0c7ccccc7600', 101: '000078ccfcc07800', 102: '386c64f06060f000',
    103: '000076cccc7c0cf8', 104: 'e0606c766666e600', 105: '3000703030307800',
    106: '0c001c0c0ccccc78', 107: 'e060666c786ce600', 108: '7030303030307800',
    109: '0000ccfefed6d600', 110: '0000b8cccccccc00', 111: '000078cccccc7800',
    112: '0000dc66667c60f0', 113: '000076cccc7c0c1e', 114: '0000dc766260f000',
    115: '00007cc0701cf800', 116: '1030fc3030341800', 117: '0000cccccccc7600',
    118: '0000cccccc783000', 119: '0000c6c6d6fe6c00', 120: '0000c66c386cc600',
    121: '0000cccccc7c0cf8', 122: '0000fc983064fc00', 123: '1c3030e030301c00',
    124: '1818180018181800', 125: 'e030301c3030e000', 126: '76dc000000000000'
}
WIDTH, HEIGHT = 640, 480


# The pixels of a screenshot as RGB bytes: from the raw copy that lib.sh's shot writes beside
# it, when that is as new as the PNG, else decoded from the PNG.
def load(path):
    raw = path + '.rgb'
    if os.path.exists(raw) and os.path.getmtime(raw) >= os.path.getmtime(path):
        data = open(raw, 'rb').read()
        if len(data) == WIDTH * HEIGHT * 3:
            return data
    return subprocess.run(['/usr/bin/convert', path, '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout


def tile(img, c, r):
    return b''.join(img[((32 * r + y) * WIDTH + 32 * c) * 3:((32 * r + y) * WIDTH + 32 * c + 32) * 3]
                    for y in range(32))


# The view's tiles, without the developer overlay in the top left and the repel picture that
# developer level 3 draws round the player (tiles 9..12 x 6..9; the player's own tile 10, 7
# inside it stays in).
def tiles():
    return [(c, r) for c in range(20) for r in range(15)
            if not (c < 7 and r < 4) and (not (9 <= c <= 12 and 6 <= r <= 9) or (c, r) == (10, 7))]


# The view's tiles for a move of the view, which leaves out the player's tile as well (the
# player turns as he walks).
def view_tiles():
    return [(c, r) for (c, r) in tiles() if (c, r) != (10, 7)]


def all_tiles(img):
    return {(c, r): tile(img, c, r) for c in range(20) for r in range(15)}


# The share of tiles that differ between BEFORE and AFTER with the view moved by (dc, dr), over
# the tiles that stay on the screen (at least `least` of them); None when too few stay to tell.
def moved_share(before, after, dc, dr, animated=frozenset(), least=60):
    kept = set(view_tiles())
    pairs = [((c, r), (c + dc, r + dr)) for (c, r) in kept if (c + dc, r + dr) in kept
             and before[(c, r)] not in animated]
    if len(pairs) < least:
        return None
    return sum(1 for a, b in pairs if before[a] != after[b]) / len(pairs)


MOVES = [(dc, dr) for dc in range(-2, 3) for dr in range(-2, 3) if dc == 0 or dr == 0]


# The move that fits best, when it stands out: its share under 0.15 and under half of the
# next best one's. Returns (move or None, best share).
def best_move(before, after, animated=frozenset()):
    shares = sorted((s, m) for m in MOVES for s in [moved_share(before, after, *m, animated)]
                    if s is not None)
    if len(shares) < 2:
        return None, 1.0
    (best, move), (second, _) = shares[0], shares[1]
    return (move if best < 0.15 and best < 0.5 * second else None), best


# The pictures of BEFORE that are animated terrain gone on to another phase (water): shown by
# at least four tiles, each of which shows one same other picture in AFTER at its place.
def animated(before, after):
    seen = {}
    for t in view_tiles():
        seen.setdefault(before[t], set()).add(after[t])
    count = {}
    for t in view_tiles():
        count[before[t]] = count.get(before[t], 0) + 1
    return frozenset(p for p, later in seen.items() if count[p] >= 4 and len(later) == 1 and p not in later)


# best_move, and when no move stands out, the best move again without the animated terrain.
def best_move_of_view(before, after):
    move, share = best_move(before, after)
    if move is None:
        kinds = animated(before, after)
        if kinds:
            again, again_share = best_move(before, after, kinds)
            if again is not None:
                return again, again_share
    return move, share


# Whether AFTER shows the view of BEFORE unmoved, over the tiles outside the `animated`
# pictures (at least `least` of them): it differs on under 0.15 of them and fits no other move
# better.
def unmoved(before, after, animated=frozenset(), least=60):
    share = moved_share(before, after, 0, 0, animated, least)
    return share is not None and share < 0.15 and all(
        share <= other for m in MOVES if m != (0, 0)
        for other in [moved_share(before, after, *m, animated, least)] if other is not None)


# Whether AFTER shows the view of BEFORE unmoved (a sliding view never does). Animated terrain
# (water) may show another phase in AFTER, as it does between most screenshots of a slow
# machine: then the view is unmoved on the other tiles (out at sea only a few), and also on
# those of them beside that terrain, where a slide would bring some of it in.
def at_rest(before, after):
    if unmoved(before, after):
        return True
    kinds = animated(before, after)
    if not kinds or not unmoved(before, after, kinds, 20):
        return False
    kept = set(view_tiles())
    shore = [(c, r) for (c, r) in kept if before[(c, r)] not in kinds and any(
        n in kept and before[n] in kinds for n in ((c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)))]
    return sum(1 for t in shore if before[t] != after[t]) < 0.15 * len(shore)


def glyph_at(img, x, y, rgb):
    best, best_score = '?', None
    for code, bits in GLYPHS.items():
        rows = bytes.fromhex(bits)
        score, fits = 0, True
        for j in range(8):
            for i in range(8):
                k = ((y + j) * WIDTH + x + i) * 3
                same = 0 <= x + i < WIDTH and 0 <= y + j < HEIGHT and tuple(img[k:k + 3]) == rgb
                on = rows[j] & (0x80 >> i)
                if on and not same:
                    fits = False
                    break
                score += 1 if on else (-1 if same else 0)
            if not fits:
                break
        if fits and (best_score is None or score > best_score):
            best, best_score = chr(code), score
    return best


# The character drawn in colour `rgb` in each 8 x 8 cell from (x, y): every pixel of its glyph
# has the colour, and of the glyphs that fit, the one leaving the fewest other pixels of it.
def read(img, x, y, n, rgb=(255, 255, 255)):
    return ''.join(glyph_at(img, x + 8 * k, y, rgb) for k in range(n)).rstrip()


def s16(b, o):
    return int.from_bytes(b[o:o + 2], 'little', signed=True)


cmd = sys.argv[1]
if cmd == 'same':
    a, b = load(sys.argv[2]), load(sys.argv[3])
    moving = set()
    for later in sys.argv[4:]:
        l = load(later)
        moving |= {t for t in tiles() if tile(a, *t) != tile(l, *t)}
    still = [t for t in tiles() if t not in moving]
    alike = sum(1 for t in still if tile(a, *t) == tile(b, *t))
    print('%.3f %d' % (alike / max(len(still), 1), len(still)))
elif cmd == 'moved':
    move, share = best_move_of_view(all_tiles(load(sys.argv[2])), all_tiles(load(sys.argv[3])))
    print('%s %.3f' % ('%d %d' % move if move else '?', share))
elif cmd == 'still':
    a, b = all_tiles(load(sys.argv[2])), all_tiles(load(sys.argv[3]))
    print(1 if at_rest(a, b) else 0)
elif cmd == 'tile':
    img = load(sys.argv[2])
    c1, r1, c2, r2 = map(int, sys.argv[3:7])
    print(1 if tile(img, c1, r1) == tile(img, c2, r2) else 0)
elif cmd == 'identical':
    sys.exit(0 if load(sys.argv[2]) == load(sys.argv[3]) else 1)
elif cmd == 'tiles':
    img = load(sys.argv[2])
    for pair in sys.argv[3:]:
        alike = '=' in pair
        a, b = (tuple(map(int, half.split(','))) for half in pair.replace('!', '=').split('='))
        if (tile(img, *a) == tile(img, *b)) != alike:
            sys.exit(1)
elif cmd == 'read':
    img = load(sys.argv[2])
    x, y, n = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
    rgb = tuple(int(v) for v in sys.argv[6:9]) if len(sys.argv) > 8 else (255, 255, 255)
    print(read(img, x, y, n, rgb))
elif cmd == 'level':
    line = read(load(sys.argv[2]), 10, 10, 10)
    print(line[len('ZQ Mode: '):] if line.startswith('ZQ Mode: ') else 0)
elif cmd == 'place':
    save = open(sys.argv[2], 'rb').read()
    w = 8109784
    values = [len(save), s16(save, w + 6), s16(save, w + 38), s16(save, w + 40)]
    if len(sys.argv) > 3:
        sg = open(sys.argv[3], 'rb').read()
        values += [s16(sg, 0), s16(sg, 2)]
    print(*values, s16(save, 256 + 86))
elif cmd == 'world':
    save = open(sys.argv[2], 'rb').read()
    w = 8109784
    print(*(s16(save, w + o) for o in (6, 38, 40, 4, 22)))
elif cmd == 'same_tile':
    c, r = int(sys.argv[4]), int(sys.argv[5])
    sys.exit(0 if tile(load(sys.argv[2]), c, r) == tile(load(sys.argv[3]), c, r) else 1)
else:
    sys.exit('unknown command ' + cmd)
