# Screenshots and saves of the end-to-end tests, compared by tile (32 x 32 pixels).
#   same A B [LATER...]  the share of tiles alike in A and B, leaving out the tiles that differ
#                        between A and the later screenshots of the same moment; and how many
#                        tiles were compared
#   place SAVE [SG]      size, map and position of world record 1 of a save, [game 1's start
#                        from SG,] and the party size
import subprocess
import sys


def load(path):
    return subprocess.run(['/usr/bin/convert', path, '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout


def tile(img, c, r):
    return b''.join(img[((32 * r + y) * 640 + 32 * c) * 3:((32 * r + y) * 640 + 32 * c + 32) * 3]
                    for y in range(32))


# The view's tiles, without the developer overlay in the top left and the repel picture that
# developer level 3 draws round the player (tiles 9..12 x 6..9; the player's own tile 10, 7
# inside it stays in).
def tiles():
    return [(c, r) for c in range(20) for r in range(15)
            if not (c < 7 and r < 4) and (not (9 <= c <= 12 and 6 <= r <= 9) or (c, r) == (10, 7))]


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
elif cmd == 'place':
    save = open(sys.argv[2], 'rb').read()
    w = 8109784
    values = [len(save), s16(save, w + 6), s16(save, w + 38), s16(save, w + 40)]
    if len(sys.argv) > 3:
        sg = open(sys.argv[3], 'rb').read()
        values += [s16(sg, 0), s16(sg, 2)]
    print(*values, s16(save, 256 + 86))
