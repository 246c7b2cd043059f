// Walking sprites: people built from a body (drawn by rule for each facing and step) and
// hand-drawn head, hair, hat and beard templates, each look with its own outfit; and the
// ship and the bird. Frames 1/2 face down, 3/4 up, 5/6 right, 7/8 left (the right-facing
// frames mirrored); the two frames of a facing are the two steps of the walk.
#include <allegro.h>

#include <cmath>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

using art::Darken;
using art::Hex;
using art::Lighten;
using art::Mix;
using art::Palette;
using art::Pen;
using art::Rgb;
using Rows = std::vector<std::string>;

// Draws one walking frame into a 32 by 32 cell. DrawSprite splits the frame number into a facing
// and a step, finds the look by name and passes a pen for the cell to Person, Ship or Bird. For a
// person, an Outfit supplies colours and choices; Shape turns it into positions, PaletteFor into
// colours for the template letters, and the part functions paint with both. Parts are painted from
// back to front, so the order of calls in Person is the depth order, and the outline follows once
// the figure is complete. Left-facing frames run the right-facing code through a mirrored pen.
enum class Facing { Down, Up, Side };
// Picks the overlay in HairFor. None gives no overlay, which suits looks whose helmet or hood
// hides the hair.
enum class Hair { Short, Spiky, Long, Bald, None };
// The three helmets share one template; Person adds the plume or the horns by rule.
enum class Hat { None, Wizard, Helmet, PlumedHelmet, HornedHelmet, Crown, Hood, Turban, Straw,
                 Headband, Tiara, Bandana, Mitre };
// Robe and Dress get a skirt in place of legs. The other bodies have legs, and Armor adds a
// breastplate in the trim colour.
enum class Body { Tunic, Robe, Dress, Armor, Bones };
// What HeldItem draws. Staff and Cane share one branch and differ in length and top.
enum class Held { None, Sword, Staff, Spear, Cane, Shield, Book, Sack };

// MakeOutfits fills the name and the eight colours by position and leaves the rest at their
// defaults, so these nine must stay first and in this order.
struct Outfit {
    // Points to a string literal and is the key that DrawSprite compares with.
    const char* look;
    // Some colours do double duty: bottom, darkened, is also the belt, and hat is also the metal
    // of a helmet. A pure black trim means no trim on robes and skirts.
    Rgb skin, hair, top, bottom, shoes, trim, hat, cape;
    // The style of the hair; the field without the underscore is its colour. The same goes for
    // hat_ and hat.
    Hair hair_ = Hair::Short;
    Hat hat_ = Hat::None;
    Body body = Body::Tunic;
    Held held = Held::None;
    // small and stout change the measurements in Shape. ragged tears the hem and also swaps the
    // face for a skull.
    bool capeOn = false, beard = false, mustache = false, apron = false, small = false,
         stout = false, ragged = false;
    Rgb extra{200, 200, 210};  // held item, beard, plume, gem
};

// ---- templates (12 x 11 heads at the head origin; overlays say where they start) ----

const Rows kHeadFront = {
    "...ssssss...",
    ".ssssssssss.",
    ".sssssssssS.",
    "sssssssssssS",
    "sssssssssssS",
    "sssessssessS",
    "sssessssessS",
    "sssssssssssS",
    ".scsssssscS.",
    "..sssssssS..",
    "....SSSS....",
};
// Also serves the skull figures, since no face shows from behind.
const Rows kHeadBack = {
    "...ssssss...",
    ".ssssssssss.",
    ".sssssssssS.",
    "sssssssssssS",
    "sssssssssssS",
    "sssssssssssS",
    "sssssssssssS",
    "sssssssssssS",
    ".ssssssssSS.",
    "..sssssssS..",
    "....SSSS....",
};
// Faces right. It has a thirteenth column, used by the nose alone; the left view comes from
// mirroring the pen.
const Rows kHeadSide = {
    "...ssssss....",
    ".ssssssssss..",
    ".ssssssssss..",
    "ssssssssssss.",
    "ssssssssssss.",
    "sssssssseess.",
    "sssssssseesss",
    "ssssssssssss.",
    ".ssssssssscs.",
    "..SSsssssss..",
    "....SSSSS....",
};
// Replaces the face for bare bones and ragged figures: R marks glowing eyes, x the gaps between
// the teeth.
const Rows kSkullFront = {
    "...ssssss...",
    ".ssssssssss.",
    ".sssssssssS.",
    "sssssssssssS",
    "sseessseessS",
    "sseRssseRssS",
    "ssssssssssSS",
    "sssssxsssssS",
    ".sSxSxSxSsS.",
    "..sSsSsSsS..",
    "....SSSS....",
};
// The skull in profile, facing right like kHeadSide.
const Rows kSkullSide = {
    "...ssssss....",
    ".ssssssssss..",
    ".ssssssssss..",
    "ssssssssssss.",
    "sssssssseess.",
    "sssssssseRss.",
    "ssssssssssss.",
    "ssssssssssxs.",
    ".sssssSxSxS..",
    "..SSsssSsS...",
    "....SSSSS....",
};

// Hair overlays start one column left of the head and `rise` rows above it.
struct HairSet {
    // Person subtracts this from the head's row, so a larger value starts the overlay higher.
    int rise;
    // The views may differ in height, since a back view covers the whole head while a front view
    // has to leave the face open.
    Rows front, back, side;
};

// Dots leave the pixel below alone. In the front view the lower rows hold hair at the sides only,
// so the stamped face stays visible.
const HairSet kShort = {1,
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhH.",
     ".hhLhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhh.hhh.hHH.",
     ".hh........HH.",
     ".h..........H."},
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhH.",
     ".hLLhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     "..hhhhhhhhHH..",
     "...hHhhHhhH..."},
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhh.",
     ".hLhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhhhhhhh.h..",
     ".hhhhhh.......",
     ".hhhhhh.......",
     ".hhhhhh.......",
     "..hhhhh.......",
     "...hhH........"}};

// Starts three rows above the head to make room for the spikes.
const HairSet kSpiky = {3,
    {"..h...hh...h..",
     "..hh.hhhh.hh..",
     ".hhhhhhhhhhhh.",
     "hhhhhhhhhhhhhH",
     "hhLLhhhhhhhhhH",
     ".hLhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhh.hhh.hh.H.",
     ".hh.h..h..hHH.",
     ".h..........H."},
    {"..h...hh...h..",
     "..hh.hhhh.hh..",
     ".hhhhhhhhhhhh.",
     "hhhhhhhhhhhhhH",
     "hhLLhhhhhhhhhH",
     ".hLhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     ".hhhhhhhhhhHH.",
     "hhhhhhhhhhhhHH",
     ".hhhhhhhhhhHH.",
     ".hh.hhhhh.hH..",
     "..h..hh...h..."},
    {".h....hh......",
     ".hh..hhhh.h...",
     "hhhhhhhhhhhh..",
     "hhhhhhhhhhhhh.",
     "hhLLhhhhhhhhhh",
     "hhLhhhhhhhhhH.",
     "hhhhhhhhhhhhH.",
     "hhhhhhhhh.h.h.",
     "hhhhhhh.......",
     ".hhhhhh.......",
     "hhhhhh........",
     ".hhhhh........",
     "..hhH........."}};

// Sixteen rows starting one above the head: on a full-size figure rows 2 to 17, past the torso's
// top at 14. The hair falls over the shoulders because the head is stamped after the body.
const HairSet kLong = {1,
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhH.",
     ".hhLhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     "hhhhhh.hhhhhHH",
     "hhh........hHH",
     "hhh........hHH",
     "hhh........hHH",
     "hhh........hHH",
     "hhh........HHH",
     "hhh........HHH",
     "hhh........HH.",
     ".hh........HH.",
     ".hh........HH.",
     ".hh........H.."},
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhH.",
     ".hLLhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     "hhhhhhhhhhhhHH",
     "hhhhhhhhhhhhHH",
     "hhhhhhhhhhhhHH",
     "hhhhhhhhhhhhHH",
     "hhhhhhhhhhhhHH",
     "hhhhhhhhhhhHHH",
     "hhhhhhhhhhhHHH",
     "hhhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     "..hhHhhhHhhH.."},
    {"...hhhhhhhh...",
     "..hhhhhhhhhh..",
     ".hhLLhhhhhhhh.",
     ".hLhhhhhhhhhH.",
     ".hhhhhhhhhhhH.",
     "hhhhhhhhhh.h..",
     "hhhhhhh.......",
     "hhhhhhh.......",
     "hhhhhhh.......",
     "hhhhhhh.......",
     "hhhhhhH.......",
     "hhhhhHH.......",
     "hhhhhH........",
     ".hhhhH........",
     ".hhhH.........",
     "..hH.........."}};

// A highlight of lightened skin on the crown, then a fringe of hair from the sixth row down.
const HairSet kBald = {0,
    {"....wwww......",
     "..............",
     "..............",
     "..............",
     "..............",
     ".hh........HH.",
     ".hh........HH.",
     ".h..........H."},
    {"....wwww......",
     "..............",
     "..............",
     "..............",
     "..............",
     ".hhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     ".hhhhhhhhhhHH.",
     "..hhhhhhhhHH.."},
    {"....wwww......",
     "..............",
     "..............",
     "..............",
     "..............",
     ".hhhhh........",
     ".hhhhhh.......",
     ".hhhhhh.......",
     "..hhhh........"}};

// Hat overlays start two columns left of the head and `rise` rows above it.
struct HatSet {
    // May be negative: a headband starts below the top of the head, not above it.
    int rise;
    Rows front, back, side;
};

// Sixteen columns, so the brim passes the 12-column head by two on each side. In the side view the
// tip leans back, to the left.
const HatSet kWizard = {3,
    {"........aaA.....",
     ".......aaaA.....",
     "......aaaaAA....",
     ".....aaaaaaAA...",
     "....aaaZaaaaA...",
     "...aaaaaaaaaAA..",
     "..gggggggggggg..",
     "aaaaaaaaaaaaaaAA"},
    {".....Aaa........",
     ".....Aaaa.......",
     "....AAaaaa......",
     "...AAaaaaaa.....",
     "...Aaaaaaaaa....",
     "..AAaaaaaaaaa...",
     "..gggggggggggg..",
     "aaaaaaaaaaaaaaAA"},
    {"..aa............",
     "..Aaaa..........",
     "...Aaaaa........",
     "...Aaaaaa.......",
     "...AaaaaaaZ.....",
     "..AAaaaaaaaaa...",
     "..gggggggggggg..",
     ".aaaaaaaaaaaaaaa"}};

// Uses n, m and M for highlight, metal and shade. The front view opens over the face and leaves a
// short nose guard in the middle.
const HatSet kHelmet = {2,
    {".....nnnnnn.....",
     "...nnnmmmmmmM...",
     "..nnmmmmmmmmmM..",
     "..nmmmmmmmmmmM..",
     ".nmmmmmmmmmmmMM.",
     ".mmmmmmmmmmmmMM.",
     ".MMMMMMMMMMMMMM.",
     ".mm....mm....MM.",
     ".mm..........MM.",
     "..m..........M.."},
    {".....nnnnnn.....",
     "...nnnmmmmmmM...",
     "..nnmmmmmmmmmM..",
     "..nmmmmmmmmmmM..",
     ".nmmmmmmmmmmmMM.",
     ".mmmmmmmmmmmmMM.",
     ".MMMMMMMMMMMMMM.",
     ".mmmmmmmmmmmmMM.",
     ".mmmmmmmmmmmmMM.",
     "..mmmmmmmmmmMM..",
     "...MMMMMMMMMM..."},
    {".....nnnnnn.....",
     "...nnnmmmmmmM...",
     "..nnmmmmmmmmmM..",
     "..nmmmmmmmmmmM..",
     ".nmmmmmmmmmmmMM.",
     ".mmmmmmmmmmmmmM.",
     ".MMMMMMMMMMMMMMM",
     ".mmmmmmmm.mm....",
     ".mmmmmmmm.......",
     "..mmmmmmm.......",
     "...MMMMM........"}};

// R is a red stone and Z a blue one, because PaletteFor gives Z another colour for crowns and
// tiaras.
const HatSet kCrown = {3,
    {"...g...gg...g...",
     "...gg.gggg.gg...",
     "...gggggggggg...",
     "...gRggZggggRG..",
     "...GGGGGGGGGGG.."},
    {"...g...gg...g...",
     "...gg.gggg.gg...",
     "...gggggggggg...",
     "...ggggRgggggG..",
     "...GGGGGGGGGGG.."},
    {"....g...g...g...",
     "....gg.ggg.gg...",
     "....ggggggggg...",
     "....gggggRggG...",
     "....GGGGGGGGG..."}};

// The front is a ring around the face, so whatever head was stamped before, face or skull, looks
// out of it.
const HatSet kHood = {2,
    {".....aaaaaa.....",
     "...aaaaaaaaaa...",
     "..aaaaaaaaaaaA..",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaa........aAA.",
     ".aa..........AA.",
     ".aa..........AA.",
     ".aa..........AA.",
     ".aa..........AA.",
     ".aaa........aAA.",
     "..aaa......aaA..",
     "..aaaaaaaaaaaA..",
     ".aaaaaaaaaaaaaA."},
    {".....aaaaaa.....",
     "...aaaaaaaaaa...",
     "..aaaaaaaaaaaA..",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     ".aaaaaaaaaaaaAA.",
     "..aaaaaaaaaaaA..",
     "..aaaaaAaaaaaA..",
     ".aaaaaaAaaaaaaA."},
    {".....aaaaaa.....",
     "...aaaaaaaaaa...",
     "..aaaaaaaaaaaa..",
     ".aaaaaaaaaaaaaa.",
     ".aaaaaaaaaaaaaa.",
     ".aaaaaaaaa......",
     ".aaaaaaaa.......",
     ".aaaaaaaa.......",
     ".aaaaaaaa.......",
     ".aaaaaaaa.......",
     ".aaaaaaaaa......",
     "..aaaaaaaaa.....",
     "..aaaaaaaaaa....",
     ".aaaaaaaaaaa...."}};

// The A pixels trace the folds of the cloth. The jewel Z shows from the front and the side, not
// from behind.
const HatSet kTurban = {3,
    {".....aaaaaa.....",
     "...aaaAaaaaaa...",
     "..aaAaaaaAaaaA..",
     ".aaaaaaAaaaaaAA.",
     ".aAaaaaaaAaaaAA.",
     ".aaaaaaZaaaaaAA.",
     "..AAAAAAAAAAAA.."},
    {".....aaaaaa.....",
     "...aaaAaaaaaa...",
     "..aaAaaaaAaaaA..",
     ".aaaaaaAaaaaaAA.",
     ".aAaaaaaaAaaaAA.",
     ".aaaaaaaaaaaaAA.",
     "..AAAAAAAAAAAA.."},
    {".....aaaaaa.....",
     "...aaaAaaaaaa...",
     "..aaAaaaaAaaaa..",
     ".aaaaaaAaaaaaaA.",
     ".aAaaaaaaAaaaaA.",
     ".aaaaaaaaaaaZaA.",
     "..AAAAAAAAAAAA.."}};

// Here g and G, the ribbon, take the outfit's trim colour instead of gold.
const HatSet kStraw = {2,
    {"......aaaa......",
     ".....aaaaaa.....",
     "....aaaaaaaA....",
     "....ggggggggG...",
     "aaaaaaaaaaaaaaAA",
     ".AAAAAAAAAAAAAA."},
    {"......aaaa......",
     ".....aaaaaa.....",
     "....aaaaaaaA....",
     "....ggggggggG...",
     "aaaaaaaaaaaaaaAA",
     ".AAAAAAAAAAAAAA."},
    {"......aaaa......",
     ".....aaaaaaa....",
     "....aaaaaaaaA...",
     "....gggggggggG..",
     "aaaaaaaaaaaaaaaa",
     ".AAAAAAAAAAAAAAA"}};

// The rise of -3 and the blank first row put the band on rows 4 and 5 below the head's top. The
// loose ends of the knot show from behind and from the side.
const HatSet kHeadband = {-3,
    {"..............",
     "..gggggggggggg.",
     "..GGGGGGGGGGGG."},
    {"..............",
     "..gggggggggggg.",
     "..GGGGGGGGGGGG.",
     ".......gG......",
     "......gG.gG....",
     "......G...G...."},
    {"..............",
     "..ggggggggggg..",
     ".gGGGGGGGGGGG..",
     "gG.............",
     "G.gG...........",
     "...G..........."}};

// Covers few pixels, so the hair under it stays visible.
const HatSet kTiara = {1,
    {"................",
     "......gZg.......",
     "....ggggggg.....",
     "...G.......G...."},
    {"................",
     "................",
     "....ggggggg.....",
     "...G.......G...."},
    {"................",
     "........gZ......",
     ".....gggggg.....",
     "....G..........."}};

// Z makes the dots on the cloth. The knot hangs down behind and trails to the left in the side
// view.
const HatSet kBandana = {2,
    {"................",
     "....aaaaaaaa....",
     "...aaaaaaaaaA...",
     "..aaZaaZaaZaaA..",
     "..aaaaaaaaaaaA..",
     "..AAAAAAAAAAAA.."},
    {"................",
     "....aaaaaaaa....",
     "...aaaaaaaaaA...",
     "..aaZaaZaaZaaA..",
     "..aaaaaaaaaaaA..",
     "..AAAAAaaAAAAA..",
     "......aAaA......",
     ".....aA..aA....."},
    {"................",
     "....aaaaaaaa....",
     "...aaaaaaaaaa...",
     "..aaZaaZaaZaaa..",
     "..aaaaaaaaaaaA..",
     ".aAAAAAAAAAAA...",
     "aA..............",
     "A..............."}};

// The tallest hat, starting four rows above the head. The gold stripe Z is missing from the back
// view.
const HatSet kMitre = {4,
    {".......aa.......",
     "......aZZa......",
     ".....aaZZaA.....",
     ".....aaZZaA.....",
     "....aaaZZaaA....",
     "....aaaZZaaA....",
     "...ggggggggg....",
     "...GGGGGGGGG...."},
    {".......aa.......",
     "......aaaa......",
     ".....aaaaaA.....",
     ".....aaaaaA.....",
     "....aaaaaaaA....",
     "....aaaaaaaA....",
     "...ggggggggg....",
     "...GGGGGGGGG...."},
    {".......a........",
     "......aaa.......",
     ".....aaaaZ......",
     ".....aaaaZA.....",
     "....aaaaaZaA....",
     "....aaaaaaZA....",
     "...gggggggggg...",
     "...GGGGGGGGGG..."}};

// Stamped seven rows below the head's top. With eight rows it hangs onto the chest, so the torso
// has to be painted first.
const Rows kBeardFront = {
    ".bb......bb.",
    ".bbbb..bbbb.",
    ".bbbbbbbbbb.",
    "..bbbbbbbb..",
    "..bbbbbbbB..",
    "...bbbbbB...",
    "....bbbB....",
    ".....bB.....",
};
// Lies on the right half of the head, where the profile has its mouth and chin.
const Rows kBeardSide = {
    "......bb....",
    "......bbbbbb",
    ".....bbbbbb.",
    ".....bbbbbb.",
    "......bbbbB.",
    "......bbbB..",
    ".......bB...",
};
// Goes one row lower than the start of a beard, just above the mouth area, and uses the same
// colour letter.
const Rows kMustacheFront = {
    "...bbbbbb...",
    "..bb....bb..",
};
const Rows kMustacheSide = {
    "........bbbb",
    ".........b..",
};

// ---- the body ----

struct Geometry {
    // The defaults are a full-size adult, in pixels of the 32 by 32 cell. The 12-column head at 10
    // covers the same columns, 10 to 21, as the torso.
    int headX = 10, headY = 3;
    // Both limits are part of the torso: 9 rows and 12 columns.
    int torsoTop = 14, torsoBottom = 22, torsoL = 10, torsoR = 21;
    // The legs begin right under the torso. Row 29 holds the shoes, which leaves rows 30 and 31
    // for the outline and the shadow.
    int legTop = 23, footY = 29;
    // The left column of each arm. Arms are two columns wide, so 8 and 9, and 22 and 23, touch the
    // torso without overlapping it.
    int armL = 8, armR = 22;
};

// Turns the size flags into positions. The front and back views take their columns from here; the
// side view keeps its own columns and takes only the rows.
Geometry Shape(const Outfit& o)
{
    Geometry g;
    // A child is shortened from the top: the head drops five rows and the torso shrinks from nine
    // rows to six, while the feet stay on row 29 so that all figures stand on the same ground.
    if (o.small) {
        g.headY = 8;
        g.torsoTop = 19;
        g.torsoBottom = 24;
        g.torsoL = 11;
        g.torsoR = 20;
        g.legTop = 25;
        g.armL = 9;
        g.armR = 21;
    }
    // Moves the sides and the arms outwards by one column. It comes after the small sizes and
    // would replace their columns if both flags were set.
    if (o.stout) {
        g.torsoL = 9;
        g.torsoR = 22;
        g.armL = 7;
        g.armR = 23;
    }
    return g;
}

// A filled box shaded for light from the upper left: light first column, dark last two.
void Box(const Pen& p, int x0, int y0, int x1, int y1, Rgb c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A box four wide gets one light column, one plain, one 20 percent darker and one 38
            // percent darker. Boxes of three columns or fewer get no dark side, as nothing plain
            // would be left.
            Rgb v = c;
            if (x == x0) v = Lighten(c, 0.22);
            else if (x >= x1 - 1 && x1 - x0 > 2) v = Darken(c, x == x1 ? 0.38 : 0.2);
            // The bottom row is darkened on top of the column shade, but not in a box of a single
            // row, which keeps its colour. Shoes rely on that.
            if (y == y1 && y1 > y0) v = Darken(v, 0.18);
            p.Put(x, y, v);
        }
}

// Dithers a flat shadow over two rows, the second one pixel shorter at each end. It skips solid
// pixels, so it must be called after the figure and its outline; then it fills only the ground
// around the feet.
void Shadow(const Pen& p, int cx, int y, int rx)
{
    for (int dy = 0; dy <= 1; ++dy)
        for (int x = cx - rx + dy; x <= cx + rx - dy; ++x)
            if (((x + y + dy) & 1) == 0 && !p.Solid(x, y + dy)) p.Put(x, y + dy, Rgb{14, 16, 20});
}

// Legs and feet seen from the front or back: one leg planted, the other lifted a pixel.
void LegsFront(const Pen& p, const Outfit& o, const Geometry& g, int step)
{
    // Bare bones take the colour of the skin, since there is no cloth.
    const Rgb leg = o.body == Body::Bones ? o.skin : o.bottom;
    for (int side = 0; side < 2; ++side) {
        // Step 0 lifts the leg on the right of the picture, step 1 the one on the left.
        const bool lifted = (side == 0) == (step == 1);
        const int x0 = side == 0 ? 11 : 17, x1 = x0 + 3;
        // A lifted foot sits on row 27 instead of 29, and the leg above it is shortened to match.
        const int foot = g.footY - (lifted ? 2 : 0);
        if (o.body == Body::Bones) {
            // Two columns instead of four, with one dark pixel as the knee.
            p.Fill(x0 + 1, g.legTop, x0 + 2, foot - 1, leg);
            p.Put(x0 + 2, g.legTop + 2, Darken(leg, 0.4));
        } else {
            Box(p, x0, g.legTop, x1, foot - 1, leg);
        }
        // The shoe sticks out one column on the outer side, so the feet point slightly apart.
        const int fx0 = side == 0 ? x0 - 1 : x0, fx1 = side == 0 ? x1 : x1 + 1;
        Box(p, fx0, foot, fx1, foot, o.shoes);
        // The planted shoe is two rows high, which makes it look nearer and heavier than the
        // lifted one.
        if (!lifted) p.Fill(fx0, foot - 1, fx1, foot - 1, Lighten(o.shoes, 0.1));
    }
}

// A long skirt (robe or dress): the hem swings with the step and a foot shows under it.
void Skirt(const Pen& p, const Outfit& o, const Geometry& g, int step, bool flare)
{
    // A dress has a skirt in its own colour, while a robe continues the colour of the top.
    const Rgb c = o.body == Body::Dress ? o.bottom : o.top;
    // Starts on the last row of the torso. Person paints the torso afterwards, which hides the
    // join.
    for (int y = g.torsoBottom; y <= g.footY - 1; ++y) {
        const int t = y - g.torsoBottom;
        // On an adult t runs from 0 to 6, so a flared dress widens by 1 to 4 columns on each side
        // and a robe by 0 to 2.
        const int spread = flare ? t / 2 + 1 : t / 3;
        int x0 = g.torsoL - spread, x1 = g.torsoR + spread;
        if (y == g.footY - 1) {
            // Only the lowest row is stretched, to the left in step 0 and to the right in step 1;
            // this makes the hem sway.
            x0 += step == 0 ? -1 : 0;
            x1 += step == 1 ? 1 : 0;
        }
        for (int x = x0; x <= x1; ++x) {
            Rgb v = c;
            if (x <= x0) v = Lighten(c, 0.2);
            else if (x >= x1 - 1) v = Darken(c, x == x1 ? 0.38 : 0.2);
            // Folds.
            if ((x - g.torsoL) % 4 == 3 && t > 1) v = Darken(v, 0.15);
            // Leaves out every third pixel of the last row. Adding the step moves the holes, so
            // the rags flutter.
            if (o.ragged && y == g.footY - 1 && ((x + step) % 3 == 0)) continue;
            // The last two rows carry the trim. It replaces the shading and folds, and is left off
            // when the colour is black or the skirt is torn.
            if (y >= g.footY - 2 && o.trim.r + o.trim.g + o.trim.b > 0 && !o.ragged) v = o.trim;
            p.Put(x, y, v);
        }
    }
    // The foot of the leading step peeks out.
    const int fx = step == 0 ? 12 : 17;
    // Drawn below the hem at columns 12 to 15 or 17 to 20, so the feet appear in turn.
    Box(p, fx, g.footY, fx + 3, g.footY, o.shoes);
}

// Both the front and the back view come through here. With back set, the neck, the robe's stripe,
// the apron and the buckle are left out; the breastplate and the belt are kept.
void TorsoFront(const Pen& p, const Outfit& o, const Geometry& g, bool back)
{
    const Rgb c = o.top;
    Box(p, g.torsoL, g.torsoTop, g.torsoR, g.torsoBottom, c);
    // Rounded shoulders.
    p.PutRaw(g.torsoL, g.torsoTop, art::MaskColour());
    // PutRaw takes a finished bitmap colour. Writing the mask cuts the corner out again, along
    // with anything painted there earlier, such as a cape.
    p.PutRaw(g.torsoR, g.torsoTop, art::MaskColour());
    if (o.stout)
        for (int y = g.torsoTop + 3; y <= g.torsoBottom - 1; ++y) {
            // The belly bulges one column past the torso. For a stout figure those are the inner
            // columns of the arms, 8 and 23, which it covers because the arms are drawn first.
            p.Put(g.torsoL - 1, y, Lighten(c, 0.15));
            p.Put(g.torsoR + 1, y, Darken(c, 0.4));
        }
    // The left of the two middle columns. It is 15 for each shape: (10 + 21) / 2, (11 + 20) / 2
    // and (9 + 22) / 2 all round down to that.
    const int mid = (g.torsoL + g.torsoR) / 2;
    if (o.body == Body::Bones) {
        // Ribs are dark lines on every second row. The spine crosses them afterwards, and the
        // return skips clothing details and the belt.
        for (int y = g.torsoTop + 1; y <= g.torsoBottom - 2; y += 2)
            p.Fill(g.torsoL + 2, y, g.torsoR - 2, y, Darken(c, 0.55));
        p.Fill(mid, g.torsoTop, mid + 1, g.torsoBottom, Darken(c, 0.2));
        return;
    }
    if (o.body == Body::Armor) {
        // A breastplate with a shine.
        for (int y = g.torsoTop + 1; y <= g.torsoBottom - 2; ++y)
            for (int x = g.torsoL + 2; x <= g.torsoR - 2; ++x) {
                Rgb v = o.trim;
                // The shine sits in the upper left, the shade on the right, and the two middle
                // columns and the lower left keep the plain trim colour.
                if (x < mid - 1 && y < g.torsoTop + 4) v = Lighten(o.trim, 0.5);
                else if (x > mid + 1) v = Darken(o.trim, 0.3);
                p.Put(x, y, v);
            }
    }
    if (!back) {
        if (o.body == Body::Tunic || o.body == Body::Dress) {
            // An open collar: two pixels of skin with a shaded pair below, in the middle of the
            // top edge.
            p.Put(mid, g.torsoTop, o.skin);
            p.Put(mid + 1, g.torsoTop, o.skin);
            p.Put(mid, g.torsoTop + 1, Darken(o.skin, 0.2));
            p.Put(mid + 1, g.torsoTop + 1, Darken(o.skin, 0.2));
        }
        // A stripe down the front, its right column darker. A black trim switches it off, so no
        // robe can have a black stripe.
        if (o.body == Body::Robe && o.trim.r + o.trim.g + o.trim.b > 0) {
            p.Fill(mid, g.torsoTop, mid + 1, g.torsoBottom, o.trim);
            p.Fill(mid + 1, g.torsoTop, mid + 1, g.torsoBottom, Darken(o.trim, 0.25));
        }
        if (o.apron) {
            // Reaches four rows below the torso and so lies over the legs, which Person has drawn
            // by then.
            Box(p, g.torsoL + 2, g.torsoTop + 4, g.torsoR - 2, g.torsoBottom + 4, Hex(0xf0eee4));
            p.Fill(g.torsoL + 1, g.torsoTop + 4, g.torsoR - 1, g.torsoTop + 4, Hex(0xd8d6cc));
        }
    }
    if (o.body == Body::Tunic || o.body == Body::Armor || o.body == Body::Dress) {
        // Painted last, one row above the torso's end, so it crosses the breastplate and the apron
        // too.
        const int belt = g.torsoBottom - 1;
        p.Fill(g.torsoL, belt, g.torsoR, belt, Darken(o.bottom, 0.45));
        if (!back) {
            p.Put(mid, belt, Hex(0xe8c050));
            p.Put(mid + 1, belt, Hex(0xb08830));
        }
    }
}

// Draws both arms as two columns with a hand of two by two pixels below. It runs before
// TorsoFront, whose belly may cover the inner columns.
void ArmsFront(const Pen& p, const Outfit& o, const Geometry& g, int step)
{
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? g.armL : g.armR;
        // In step 0 the left arm of the picture is forward while the right leg is lifted, so arm
        // and leg move on opposite sides.
        const bool forward = (side == 0) == (step == 0);
        // The forward sleeve ends on row 21 and the other on row 19. This difference of two rows
        // is the swing as seen from the front.
        const int bottom = g.torsoBottom - 2 + (forward ? 1 : -1);
        // Armour has sleeves in the metal trim colour, bare bones in the skin colour, other bodies
        // in the colour of the top.
        const Rgb sleeve = o.body == Body::Bones ? o.skin : (o.body == Body::Armor ? o.trim : o.top);
        for (int y = g.torsoTop + 1; y <= bottom; ++y) {
            p.Put(x, y, side == 0 ? Lighten(sleeve, 0.1) : Darken(sleeve, 0.3));
            p.Put(x + 1, y, side == 0 ? sleeve : Darken(sleeve, 0.15));
        }
        p.Put(x, bottom + 1, o.skin);
        p.Put(x + 1, bottom + 1, Darken(o.skin, 0.15));
        p.Put(x, bottom + 2, Darken(o.skin, 0.2));
        p.Put(x + 1, bottom + 2, Darken(o.skin, 0.3));
    }
}

// Side view (facing right).
void LegsSide(const Pen& p, const Outfit& o, const Geometry& g, int step, bool nearLeg)
{
    const Rgb base = o.body == Body::Bones ? o.skin : o.bottom;
    // The far leg is darker, which keeps the two legs apart where they cross.
    const Rgb leg = nearLeg ? base : Darken(base, 0.3);
    const int reach = o.small ? 2 : 3;
    // In step 0 the near foot is forward at column 19 and the far one back at 12; step 1 swaps
    // them. A child strides one column less to each side.
    const int foot = (nearLeg == (step == 0)) ? 16 + reach : 15 - reach;
    const int hip = nearLeg ? 16 : 15;
    // Six rows for an adult and four for a child. It is a divisor below, so legTop must stay above
    // footY.
    const int n = g.footY - g.legTop;
    for (int y = g.legTop; y < g.footY; ++y) {
        const double t = static_cast<double>(y - g.legTop) / n;
        // The leg is a straight slant from hip to foot. For hip 16 and foot 19, halfway down gives
        // 17.5, rounded to column 18.
        const int cx = static_cast<int>(std::lround(hip + (foot - hip) * t));
        // Together with the extra column in the loop this gives three columns for a clothed leg
        // and one for a bone.
        const int w = o.body == Body::Bones ? 1 : 2;
        for (int x = cx - 1; x < cx - 1 + w + (o.body == Body::Bones ? 0 : 1); ++x)
            p.Put(x, y, x == cx - 1 ? Lighten(leg, 0.15) : leg);
    }
    const Rgb shoe = nearLeg ? o.shoes : Darken(o.shoes, 0.3);
    // Four columns with the toe to the right, the way the figure faces. The pixel added above the
    // toe rounds the tip.
    p.Fill(foot - 1, g.footY, foot + 2, g.footY, shoe);
    p.Put(foot + 2, g.footY - 1, Darken(shoe, 0.2));
}

void TorsoSide(const Pen& p, const Outfit& o, const Geometry& g)
{
    // The side view is eight columns wide, or ten when stout, with fixed columns that do not
    // follow torsoL and torsoR.
    const int l = o.stout ? 11 : 12, r = o.stout ? 20 : 19;
    Box(p, l, g.torsoTop, r, g.torsoBottom, o.top);
    // Rounds only the back of the shoulder; the front edge stays straight.
    p.PutRaw(l, g.torsoTop, art::MaskColour());
    // The belly bulges to the front alone, on the right.
    if (o.stout)
        for (int y = g.torsoTop + 3; y < g.torsoBottom; ++y) p.Put(r + 1, y, Darken(o.top, 0.35));
    // Ribs again, stopping one column short of the chest.
    if (o.body == Body::Bones)
        for (int y = g.torsoTop + 1; y <= g.torsoBottom - 2; y += 2) p.Fill(l + 2, y, r - 1, y, Darken(o.top, 0.55));
    if (o.body == Body::Armor)
        for (int y = g.torsoTop + 1; y <= g.torsoBottom - 2; ++y)
            for (int x = l + 2; x <= r; ++x)
                p.Put(x, y, x > r - 2 ? Lighten(o.trim, 0.4) : o.trim);
    // Seen from the side, the apron is a narrow strip at the front that hangs over the legs.
    if (o.apron) Box(p, r - 2, g.torsoTop + 4, r + 1, g.torsoBottom + 4, Hex(0xf0eee4));
    // The stripe of the robe lies on the front edge in this view, under the same black-means-none
    // rule as in TorsoFront.
    if (o.body == Body::Robe && o.trim.r + o.trim.g + o.trim.b > 0)
        p.Fill(r - 1, g.torsoTop, r, g.torsoBottom, o.trim);
    if (o.body == Body::Tunic || o.body == Body::Armor || o.body == Body::Dress)
        p.Fill(l, g.torsoBottom - 1, r, g.torsoBottom - 1, Darken(o.bottom, 0.45));
}

// The side counterpart of Skirt, with the same widths, folds, torn hem and trim. The light falls
// on the front edge and the back edge is dark.
void SkirtSide(const Pen& p, const Outfit& o, const Geometry& g, int step, bool flare)
{
    const Rgb c = o.body == Body::Dress ? o.bottom : o.top;
    for (int y = g.torsoBottom; y <= g.footY - 1; ++y) {
        const int t = y - g.torsoBottom;
        const int spread = flare ? t / 2 + 1 : t / 3;
        // The last two rows move as a whole, one column forward in step 0 and one back in step 1,
        // in place of the one-sided stretch of the front view.
        const int swing = (y >= g.footY - 2) ? (step == 0 ? 1 : -1) : 0;
        const int x0 = 12 - spread + swing, x1 = 19 + spread + swing;
        for (int x = x0; x <= x1; ++x) {
            Rgb v = x == x0 ? Darken(c, 0.3) : (x >= x1 - 1 ? Lighten(c, 0.1) : c);
            if ((x - 12) % 4 == 3 && t > 1) v = Darken(v, 0.15);
            if (o.ragged && y == g.footY - 1 && ((x + step) % 3 == 0)) continue;
            if (y >= g.footY - 2 && o.trim.r + o.trim.g + o.trim.b > 0 && !o.ragged) v = o.trim;
            p.Put(x, y, v);
        }
    }
    // The shoe shows at the front in step 0 and at the back in step 1, on the side the hem swings
    // to.
    const int fx = step == 0 ? 18 : 13;
    p.Fill(fx, g.footY, fx + 3, g.footY, o.shoes);
}

// One arm as a slanted line two columns wide. Person calls it twice: the far arm before the body,
// the near arm after everything else.
void ArmSide(const Pen& p, const Outfit& o, const Geometry& g, int step, bool nearArm)
{
    // In step 0 the near arm swings back while LegsSide puts the near leg forward, so they move
    // against each other as in a real walk.
    const int swing = (nearArm == (step == 0)) ? -3 : 3;
    const Rgb base = o.body == Body::Bones ? o.skin : (o.body == Body::Armor ? o.trim : o.top);
    const Rgb sleeve = nearArm ? base : Darken(base, 0.35);
    const int sx = nearArm ? 15 : 16, sy = g.torsoTop + 1;
    const int hx = sx + swing, hy = g.torsoBottom - 1;
    // The rows from shoulder to wrist, six for an adult and three for a child. It is a divisor
    // below, so the torso must be at least four rows high.
    const int n = hy - sy;
    for (int y = sy; y <= hy; ++y) {
        const double t = static_cast<double>(y - sy) / n;
        // Interpolates from the shoulder to the hand, three columns forward or back.
        const int cx = static_cast<int>(std::lround(sx + (hx - sx) * t));
        p.Put(cx, y, Lighten(sleeve, 0.1));
        p.Put(cx + 1, y, Darken(sleeve, 0.2));
    }
    const Rgb skin = nearArm ? o.skin : Darken(o.skin, 0.3);
    // The hand sits at the end of the sleeve, on the two rows below it.
    p.Put(hx, hy + 1, skin);
    p.Put(hx + 1, hy + 1, Darken(skin, 0.15));
    p.Put(hx, hy + 2, Darken(skin, 0.2));
}

// ---- things carried ----

void HeldItem(const Pen& p, const Outfit& o, const Geometry& g, Facing f, int step, bool behind)
{
    const Rgb wood = Hex(0x8a5a2c), woodDark = Hex(0x5a3818), steel = Hex(0xd0d4e0),
              steelDark = Hex(0x7a8094);
    const bool front = f == Facing::Down;
    // The carrying hand: the viewer's left when facing down, right when facing up, the near
    // hand when seen from the side.
    int hx, hy;
    if (f == Facing::Side) {
        const int swing = step == 0 ? 3 : -3;
        hx = 15 + swing / 2 + 1;
        hy = g.torsoBottom + 1;
    } else {
        // Agrees with the swing in ArmsFront for the arm on the same side: armL is forward in step
        // 0, armR in step 1. If one changes, the item leaves the hand.
        const bool forward = (f == Facing::Down) == (step == 0);
        hx = f == Facing::Down ? g.armL : g.armR;
        // The lower row of the hand, 23 when it is forward and 21 when it is back.
        hy = g.torsoBottom - 1 + (forward ? 1 : -1) + 1;
    }
    switch (o.held) {
    case Held::None:
        break;
    case Held::Staff:
    case Held::Cane: {
        // Person calls this function once before the body and once after it. This test lets the
        // stick through in exactly one of them: before the body when seen from behind, after it
        // otherwise.
        if (behind != (f == Facing::Up)) break;
        // A staff starts one row above the head and so shrinks with a child; a cane starts six
        // rows above the hand and bobs with it.
        const int top = o.held == Held::Staff ? g.headY - 1 : hy - 6;
        // Just outside the hand: column 7 from the front and 24 from behind on an adult, and a
        // fixed column in front of the body from the side.
        const int x = f == Facing::Side ? 21 : (front ? hx - 1 : hx + 2);
        // The stick ends on the row of the shoes, with a dark second column for roundness.
        p.Fill(x, top, x, g.footY, wood);
        p.Fill(x + 1, top + 1, x + 1, g.footY - 1, woodDark);
        if (o.held == Held::Staff) {
            // A knob in the extra colour with a bright point on it; a cane gets a short handle to
            // the left instead.
            p.Disc(x + 0.5, top - 1.0, 2.2, o.extra);
            p.Put(x, top - 2, Lighten(o.extra, 0.7));
        } else {
            p.Fill(x - 2, top, x, top, wood);
        }
        break;
    }
    case Held::Spear: {
        // Follows the same rule as the staff, so the spear is behind the figure only in the back
        // view.
        if (behind != (f == Facing::Up)) break;
        const int x = f == Facing::Side ? 21 : (front ? hx - 1 : hx + 2);
        // The shaft starts at row 2 of the cell whatever the size of the figure.
        p.Fill(x, 2, x, g.footY, wood);
        p.Fill(x + 1, 3, x + 1, g.footY - 1, woodDark);
        p.Triangle(x - 1, 4, x, -1, x + 2, 4, steel);
        p.Put(x + 1, 2, steelDark);
        // A band in the extra colour below the blade, the same colour as a plume.
        p.Fill(x - 1, 5, x + 2, 5, o.extra);
        break;
    }
    case Held::Sword: {
        // Carried on the back: the hilt shows over the shoulder.
        if (f == Facing::Up) {
            // From behind, the sword is drawn in the second call, after torso and cape, so that it
            // lies on the back in full.
            if (behind) break;
            // Two parallel lines make a blade with a dark and a bright edge, rising from the lower
            // left to the right shoulder, where the guard and the grip follow.
            p.Line(g.torsoL + 2, g.torsoBottom - 1, g.torsoR - 1, g.torsoTop - 2, steelDark);
            p.Line(g.torsoL + 3, g.torsoBottom - 1, g.torsoR, g.torsoTop - 2, steel);
            p.Fill(g.torsoR - 2, g.torsoTop - 1, g.torsoR + 1, g.torsoTop - 1, Hex(0xc8a040));
            p.Fill(g.torsoR, g.torsoTop - 4, g.torsoR + 1, g.torsoTop - 2, woodDark);
        } else if (behind) {
            if (f == Facing::Down) {
                // From the front only the grip and part of the guard rise past the shoulder; the
                // torso, painted later, covers what overlaps it.
                p.Fill(g.torsoR + 1, g.torsoTop - 3, g.torsoR + 2, g.torsoTop, woodDark);
                p.Fill(g.torsoR, g.torsoTop - 1, g.torsoR + 3, g.torsoTop - 1, Hex(0xc8a040));
            } else {
                // From the side the blade slants down along the back. A cape is painted after it
                // and covers most of it.
                p.Line(11, g.torsoTop - 3, 8, g.torsoBottom + 3, steelDark);
                p.Line(12, g.torsoTop - 3, 9, g.torsoBottom + 3, steel);
                p.Fill(10, g.torsoTop - 1, 13, g.torsoTop - 1, Hex(0xc8a040));
            }
        }
        break;
    }
    case Held::Shield: {
        // Carried before the body, so it waits for the second call.
        if (behind) break;
        // On the left arm: the viewer's right when facing down, hidden behind when facing up.
        int x0, y0 = g.torsoTop + 1;
        // Starts one column inside the right arm and so covers it. The side view uses a fixed
        // column at the chest.
        if (f == Facing::Down) x0 = g.armR - 1;
        else if (f == Facing::Side) x0 = 18;
        else break;
        for (int y = y0; y <= y0 + 9; ++y)
            for (int x = x0; x <= x0 + 6; ++x) {
                // dx is the distance from the middle as a share of the half width, dy runs from 0
                // at the top to 0.9 in the tenth row. The allowed width shrinks with the square of
                // dy: the full 1.0 at the top but about 0.27 in the last row, where just the
                // middle column remains. This gives the pointed foot.
                const double dx = (x + 0.5 - (x0 + 3.5)) / 3.6, dy = (y - y0) / 10.0;
                if (std::fabs(dx) > 1.0 - dy * dy * 0.9) continue;
                Rgb v = o.extra;
                // A gold bar down the middle, with a light left and a dark right side.
                if (x == x0 + 3) v = Hex(0xe8c050);
                else if (dx < -0.4) v = Lighten(o.extra, 0.3);
                else if (dx > 0.5) v = Darken(o.extra, 0.3);
                p.Put(x, y, v);
            }
        break;
    }
    case Held::Book: {
        // The body hides the book from behind, and otherwise it is held in front, so only the
        // second call draws it.
        if (behind || f == Facing::Up) break;
        const int x = f == Facing::Side ? 19 : hx - 1;
        // Four by four pixels in the extra colour, with a light left edge and a gold line across
        // the cover.
        p.Fill(x, hy - 3, x + 3, hy, o.extra);
        p.Fill(x, hy - 3, x, hy, Lighten(o.extra, 0.3));
        p.Fill(x + 1, hy - 2, x + 3, hy - 2, Hex(0xe8c050));
        break;
    }
    case Held::Sack: {
        if (behind != (f == Facing::Up)) break;
        // From the front it hangs past the right side of the torso and from behind past the left
        // side, which is the same shoulder of the person.
        const int x = f == Facing::Side ? 10 : (f == Facing::Down ? g.torsoR + 1 : g.torsoL - 4);
        if (f == Facing::Side && !behind) break;
        art::Ball(p, x + 2, g.torsoTop + 3, 3, 3.5, art::MakeRamp(Hex(0x5a4020), Hex(0xa0804a), Hex(0xd8c08a), 5), 0.2);
        break;
    }
    }
}

// ---- the whole person ----

const HairSet* HairFor(Hair h)
{
    // The pointers lead to tables that live as long as the program, so nobody frees them.
    switch (h) {
    case Hair::Short: return &kShort;
    case Hair::Spiky: return &kSpiky;
    case Hair::Long: return &kLong;
    case Hair::Bald: return &kBald;
    // Null tells Person to stamp no hair.
    case Hair::None: return nullptr;
    }
    return nullptr;
}

// Works like HairFor: a pointer to a lasting table, or null for a bare head.
const HatSet* HatFor(Hat h)
{
    switch (h) {
    case Hat::Wizard: return &kWizard;
    case Hat::Helmet:
    case Hat::PlumedHelmet:
    // One template for three hats; the difference is drawn in Person.
    case Hat::HornedHelmet: return &kHelmet;
    case Hat::Crown: return &kCrown;
    case Hat::Hood: return &kHood;
    case Hat::Turban: return &kTurban;
    case Hat::Straw: return &kStraw;
    case Hat::Headband: return &kHeadband;
    case Hat::Tiara: return &kTiara;
    case Hat::Bandana: return &kBandana;
    case Hat::Mitre: return &kMitre;
    case Hat::None: return nullptr;
    }
    return nullptr;
}

// Gives a colour to the letters of the templates. The dot has none, so dots leave what is below. A
// template with a new letter needs an entry here.
Palette PaletteFor(const Outfit& o)
{
    Palette pal;
    pal.Set('s', o.skin);
    pal.Set('S', Darken(o.skin, 0.22));
    // Cheeks: the skin moved 35 percent towards red, so they suit light and dark skin alike.
    pal.Set('c', Mix(o.skin, Hex(0xe06060), 0.35));
    pal.Set('e', Hex(0x1c1424));
    pal.Set('R', Hex(0xe02020));
    pal.Set('x', Hex(0x2a2020));
    // The shine on a bald head, taken from the skin and not from the hair.
    pal.Set('w', Lighten(o.skin, 0.5));
    pal.Set('h', o.hair);
    pal.Set('H', Darken(o.hair, 0.3));
    pal.Set('L', Lighten(o.hair, 0.35));
    pal.Set('a', o.hat);
    pal.Set('A', Darken(o.hat, 0.3));
    // Jewels are blue on a crown or tiara, whose metal is already gold; on the other hats the mark
    // is gold.
    pal.Set('Z', o.hat_ == Hat::Crown || o.hat_ == Hat::Tiara ? Hex(0x40c0ff) : Hex(0xf0d050));
    // Bands are gold, but a headband or the ribbon of a straw hat uses the trim. The shade G must
    // follow the same condition.
    pal.Set('g', o.hat_ == Hat::Headband || o.hat_ == Hat::Straw ? o.trim : Hex(0xe8c050));
    pal.Set('G', o.hat_ == Hat::Headband || o.hat_ == Hat::Straw ? Darken(o.trim, 0.3) : Hex(0xa07a28));
    pal.Set('m', o.hat);
    // Metal gets a stronger shade than the cloth letter A and a highlight n, although both start
    // from the hat colour.
    pal.Set('M', Darken(o.hat, 0.35));
    pal.Set('n', Lighten(o.hat, 0.45));
    // Beards share the extra colour with the held item and the plume, so a figure with two of
    // these has them in the same colour.
    pal.Set('b', o.extra);
    pal.Set('B', Darken(o.extra, 0.25));
    return pal;
}

void Cape(const Pen& p, const Outfit& o, const Geometry& g, Facing f, int step)
{
    const Rgb c = o.cape, d = Darken(o.cape, 0.35);
    if (f == Facing::Down) {
        // Seen past the arms and between the legs, its hem swinging with the step.
        for (int y = g.torsoTop + 1; y <= g.footY - 1; ++y)
            for (int x = g.torsoL - 2; x <= g.torsoR + 2; ++x) {
                // Leaves gaps in the hem, and the step moves them as the figure walks.
                if (y == g.footY - 1 && ((x + step) % 3 == 0)) continue;
                // Mostly the dark colour, because this view shows the inside of the cape behind
                // the body; a strip on the left is lighter.
                p.Put(x, y, x <= g.torsoL - 1 ? Darken(c, 0.15) : d);
            }
    } else if (f == Facing::Up) {
        for (int y = g.torsoTop; y <= g.footY - 2; ++y) {
            // Widens by one column to each side every four rows, from 0 at the shoulders to 3 at
            // the hem on an adult.
            const int spread = (y - g.torsoTop) / 4;
            for (int x = g.torsoL - spread; x <= g.torsoR + spread; ++x) {
                // Dark folds on every fourth column shift with the step. The light left edge and
                // dark right edge are set afterwards and win over a fold.
                Rgb v = ((x - g.torsoL + step) % 4 == 0) ? d : c;
                if (x == g.torsoL - spread) v = Lighten(c, 0.2);
                if (x == g.torsoR + spread) v = d;
                // The last row is left open on every second pixel for an uneven hem.
                if (y == g.footY - 2 && ((x + step) & 1)) continue;
                p.Put(x, y, v);
            }
        }
    } else {
        for (int y = g.torsoTop; y <= g.footY - 2; ++y) {
            // Streams out to the back by one column every three rows, and one more in step 0. It
            // runs on to column 13, under the torso, so no gap shows.
            const int back = (y - g.torsoTop) / 3 + (step == 0 ? 1 : 0);
            for (int x = 11 - back; x <= 13; ++x) p.Put(x, y, x == 11 - back ? d : c);
        }
    }
}

// Paints a figure back to front. A part hides whatever was painted before it, so moving a call
// changes what lies in front. The step is 0 or 1.
void Person(const Pen& p, const Outfit& o, Facing f, int step)
{
    const Geometry g = Shape(o);
    const Palette pal = PaletteFor(o);
    // Null when the look has no hair overlay; the hat below works the same way.
    const HairSet* hair = HairFor(o.hair_);
    const HatSet* hat = HatFor(o.hat_);
    const bool skirt = o.body == Body::Robe || o.body == Body::Dress;
    // A ragged figure wears a robe but still gets a skull, although its body is not made of bones.
    const bool bones = o.body == Body::Bones || o.ragged;

    // The first of two calls: things that belong behind the body.
    HeldItem(p, o, g, f, step, true);
    // Seen from the front or the side the cape hangs behind the figure, so it goes in before the
    // limbs. For the back view it waits until the torso is done.
    if (o.capeOn && f != Facing::Up) Cape(p, o, g, f, step);

    if (f == Facing::Side) {
        // The far arm and far leg come first, so the near leg and the torso can cover them.
        ArmSide(p, o, g, step, false);
        if (!skirt) LegsSide(p, o, g, step, false);
        if (skirt) SkirtSide(p, o, g, step, o.body == Body::Dress);
        else LegsSide(p, o, g, step, true);
        // After the legs or the skirt, so its lower edge and the belt cover their tops.
        TorsoSide(p, o, g);
    } else {
        if (skirt) Skirt(p, o, g, step, o.body == Body::Dress);
        else LegsFront(p, o, g, step);
        // The arms come before the torso, which then hides their inner edge on stout figures.
        ArmsFront(p, o, g, step);
        TorsoFront(p, o, g, f == Facing::Up);
        // From behind the cape covers arms and torso, so it comes after them.
        if (o.capeOn && f == Facing::Up) Cape(p, o, g, f, step);
    }

    // The head, its hair, beard and hat.
    const Rows& head = f == Facing::Down ? (bones ? kSkullFront : kHeadFront)
                                         : (f == Facing::Up ? kHeadBack : (bones ? kSkullSide : kHeadSide));
    // The head follows the body because hair, beard and hood reach down over the shoulders.
    art::Stamp(p, g.headX, g.headY, head, pal);
    if (hair) {
        const Rows& rows = f == Facing::Down ? hair->front : (f == Facing::Up ? hair->back : hair->side);
        // One column to the left, because the hair templates are 14 wide for a head of 12.
        art::Stamp(p, g.headX - 1, g.headY - hair->rise, rows, pal);
    }
    if (f != Facing::Up) {
        // Both lie on the face, so the back view has neither. The moustache follows the beard, but
        // in the same colour.
        if (o.beard) art::Stamp(p, g.headX, g.headY + 7, f == Facing::Down ? kBeardFront : kBeardSide, pal);
        if (o.mustache) art::Stamp(p, g.headX, g.headY + 8, f == Facing::Down ? kMustacheFront : kMustacheSide, pal);
    }
    if (hat) {
        const Rows& rows = f == Facing::Down ? hat->front : (f == Facing::Up ? hat->back : hat->side);
        // The hat comes after the hair and hides what would stick through it. It starts two
        // columns left, as the templates are 16 wide.
        art::Stamp(p, g.headX - 2, g.headY - hat->rise, rows, pal);
        const int top = g.headY - hat->rise;
        if (o.hat_ == Hat::PlumedHelmet) {
            const int x = f == Facing::Side ? g.headX + 3 : g.headX + 5;
            // Two columns rising from the top of the helmet; in the side view a lighter tuft is
            // swept to the back.
            p.Fill(x, top - 3, x + 1, top, o.extra);
            p.Fill(x - (f == Facing::Side ? 2 : 0), top - 3, x, top - 2, Lighten(o.extra, 0.2));
        }
        if (o.hat_ == Hat::HornedHelmet) {
            const Rgb horn = Hex(0xf0e8d0);
            if (f != Facing::Side) {
                // The horns mirror each other around the middle of the head: 2 columns left of
                // headX matches headX + 13 on the right.
                p.Line(g.headX - 2, top + 4, g.headX - 3, top, horn);
                p.Line(g.headX + 13, top + 4, g.headX + 14, top, horn);
                p.Put(g.headX - 1, top + 4, horn);
                p.Put(g.headX + 12, top + 4, horn);
            } else {
                // Only one horn shows from the side, leaning back.
                p.Line(g.headX + 5, top + 2, g.headX + 3, top - 2, horn);
                p.Put(g.headX + 6, top + 2, horn);
            }
        }
    }
    // The second call, for things held in front of the body.
    HeldItem(p, o, g, f, step, false);
    // The near arm comes after the item, so the arm passes in front of it.
    if (f == Facing::Side) ArmSide(p, o, g, step, true);
    // Waits until every part is in place, so that one line runs around the whole figure and not
    // around single parts.
    art::Outline(p, Rgb{18, 12, 24});
    // After the outline, so the shadow gets no outline of its own. It lies one row below the shoes
    // and is narrower for a child.
    Shadow(p, 16, g.footY + 1, o.small ? 6 : 8);
}


std::vector<Outfit> MakeOutfits()
{
    std::vector<Outfit> v;
    // Stores a copy, so o can be filled again for the next look.
    auto add = [&](Outfit o) { v.push_back(o); return &v.back(); };
    const Rgb fair = Hex(0xf4c8a0), tan = Hex(0xd8a070), dark = Hex(0x9a6440), pale = Hex(0xecd8c8);
    Outfit o{};

    // Assigning a whole new Outfit resets the flags and the extra colour to their defaults.
    // Without that, a cape or a beard would carry over from the look before.
    o = Outfit{"hero", fair, Hex(0x6a3a1c), Hex(0x2e5cc8), Hex(0x4a3a30), Hex(0x5a3418), Hex(0xd02828),
               Hex(0xd02828), Hex(0xc02028)};
    // With both a cape and a sword, the back view shows the sword on top of the cape.
    o.hair_ = Hair::Spiky; o.hat_ = Hat::Headband; o.held = Held::Sword; o.capeOn = true;
    add(o);

    o = Outfit{"fighter", tan, Hex(0xb0401c), Hex(0x8a2a20), Hex(0x5a4a3a), Hex(0x3a2a20), Hex(0xb8bcc8),
               Hex(0xa0a4b4), Hex(0x000000)};
    // Armour takes its breastplate and sleeves from the trim, here a light grey, and the top shows
    // only at the edges.
    o.hair_ = Hair::None; o.hat_ = Hat::HornedHelmet; o.body = Body::Armor; o.held = Held::Shield;
    // Colours the shield.
    o.extra = Hex(0xb03030);
    add(o);

    o = Outfit{"mage", pale, Hex(0x9a9aae), Hex(0x5a2c9a), Hex(0x3a1e6a), Hex(0x2a1a3a), Hex(0xe8c050),
               Hex(0x4a2888), Hex(0x000000)};
    o.hair_ = Hair::Short; o.hat_ = Hat::Wizard; o.body = Body::Robe; o.held = Held::Staff;
    // The knob of the staff; there is no beard that would share it.
    o.extra = Hex(0x60e0ff);
    add(o);

    o = Outfit{"thief", tan, Hex(0x2a2a2a), Hex(0x3a6a3a), Hex(0x3a3a2e), Hex(0x2a2018), Hex(0x8a6a3a),
               Hex(0x2e5a2e), Hex(0x000000)};
    // The hood hides the hair, so no overlay is chosen. The body stays a tunic by default.
    o.hair_ = Hair::None; o.hat_ = Hat::Hood; o.held = Held::Sack;
    add(o);

    o = Outfit{"villager", fair, Hex(0x8a5a2a), Hex(0xa8783e), Hex(0x4a6a3a), Hex(0x4a3020), Hex(0xc03030),
               Hex(0xe8d080), Hex(0x000000)};
    // The red trim appears as the ribbon of the hat.
    o.hair_ = Hair::Short; o.hat_ = Hat::Straw;
    add(o);

    o = Outfit{"elder", fair, Hex(0xe8e8e8), Hex(0x7a6a58), Hex(0x5a4a3a), Hex(0x3a2a20), Hex(0x000000),
               Hex(0x000000), Hex(0x000000)};
    // The trim is black, so the robe has neither stripe nor hem.
    o.hair_ = Hair::Bald; o.body = Body::Robe; o.held = Held::Cane; o.beard = true;
    // The beard only, as the cane is made of the fixed wood colours.
    o.extra = Hex(0xf0f0f0);
    add(o);

    o = Outfit{"woman", fair, Hex(0xe8b040), Hex(0xc84870), Hex(0xd85a80), Hex(0x8a3a40), Hex(0xf0e0e0),
               Hex(0x000000), Hex(0x000000)};
    // The dress uses top for the bodice and bottom for the skirt, with the pale trim on the hem.
    o.hair_ = Hair::Long; o.body = Body::Dress;
    add(o);

    o = Outfit{"child", fair, Hex(0xe07020), Hex(0xe8c030), Hex(0x3a5aa0), Hex(0x7a3a20), Hex(0x000000),
               Hex(0x000000), Hex(0x000000)};
    // The small flag alone makes a child: the same head templates on a shorter body.
    o.hair_ = Hair::Spiky; o.small = true;
    add(o);

    o = Outfit{"guard", tan, Hex(0x4a3020), Hex(0x2a4a8a), Hex(0x3a3a4a), Hex(0x2a2a30), Hex(0xa8acb8),
               Hex(0x9498a8), Hex(0x000000)};
    o.hair_ = Hair::None; o.hat_ = Hat::PlumedHelmet; o.body = Body::Armor; o.held = Held::Spear;
    // One red for both the plume and the band on the spear.
    o.extra = Hex(0xd02828);
    add(o);

    o = Outfit{"merchant", tan, Hex(0x3a2a1a), Hex(0x2a8a6a), Hex(0x6a4a2a), Hex(0x4a3020), Hex(0xe8c050),
               Hex(0xf0e8d8), Hex(0x000000)};
    o.hair_ = Hair::Short; o.hat_ = Hat::Turban; o.body = Body::Robe; o.stout = true; o.mustache = true;
    // The extra colour is for the moustache; the sack has colours of its own.
    o.held = Held::Sack; o.extra = Hex(0x2a1a10);
    add(o);

    o = Outfit{"priest", fair, Hex(0x8a6a4a), Hex(0xf0f0f4), Hex(0xd8d8e0), Hex(0x6a6a7a), Hex(0xe8c050),
               Hex(0xf4f4f8), Hex(0x000000)};
    o.hair_ = Hair::Short; o.hat_ = Hat::Mitre; o.body = Body::Robe; o.held = Held::Book;
    // The cover of the book.
    o.extra = Hex(0x8a2a2a);
    add(o);

    o = Outfit{"innkeeper", fair, Hex(0x6a4a2a), Hex(0x8a5a3a), Hex(0x4a3a2a), Hex(0x3a2a1a), Hex(0x000000),
               Hex(0x000000), Hex(0x000000)};
    // The apron needs no colour here, since it is a fixed off-white.
    o.hair_ = Hair::Bald; o.stout = true; o.apron = true; o.mustache = true;
    // The moustache, darker than the remaining hair.
    o.extra = Hex(0x5a3a1a);
    add(o);

    o = Outfit{"king", fair, Hex(0xc8c8c8), Hex(0xb02030), Hex(0x7a1a28), Hex(0x3a2a20), Hex(0xf4f0e8),
               Hex(0xe8c050), Hex(0xa01828)};
    o.hair_ = Hair::Short; o.hat_ = Hat::Crown; o.body = Body::Robe; o.beard = true; o.capeOn = true;
    // The beard, a little lighter than the hair.
    o.extra = Hex(0xd8d8d8);
    add(o);

    o = Outfit{"undead", Hex(0xe4e0c8), Hex(0x000000), Hex(0x4a3058), Hex(0x2e1e3a), Hex(0xc8c4aa),
               Hex(0x000000), Hex(0x3a2448), Hex(0x000000)};
    // The ragged flag picks the skull and the torn hem. The skin is a bone colour and the hood
    // leaves the skull visible.
    o.hair_ = Hair::None; o.hat_ = Hat::Hood; o.body = Body::Robe; o.ragged = true;
    add(o);

    // Further people for the sample games.
    o = Outfit{"princess", fair, Hex(0xf0d060), Hex(0xf0a0c8), Hex(0xf4b8d8), Hex(0xc06090), Hex(0xfff0f8),
               Hex(0x000000), Hex(0x000000)};
    // The tiara goes over the long hair, and both stay visible.
    o.hair_ = Hair::Long; o.hat_ = Hat::Tiara; o.body = Body::Dress;
    add(o);

    o = Outfit{"knight", fair, Hex(0x000000), Hex(0x3a3a6a), Hex(0x5a5a6a), Hex(0x3a3a44), Hex(0xd8dce8),
               Hex(0xc8ccd8), Hex(0x2a4aa0)};
    o.hair_ = Hair::None; o.hat_ = Hat::PlumedHelmet; o.body = Body::Armor; o.held = Held::Shield;
    // The extra blue colours the shield and the plume together.
    o.capeOn = true; o.extra = Hex(0x2a60d0);
    add(o);

    o = Outfit{"sage", fair, Hex(0xf0f0f0), Hex(0x2a5aa0), Hex(0x1a3a70), Hex(0x2a2a3a), Hex(0xf0f0f0),
               Hex(0x000000), Hex(0x000000)};
    o.hair_ = Hair::Long; o.body = Body::Robe; o.beard = true; o.held = Held::Staff;
    // White for the beard and also for the knob of the staff.
    o.extra = Hex(0xf0f0f0);
    add(o);

    o = Outfit{"sailor", tan, Hex(0x2a1a10), Hex(0xf0f0f0), Hex(0x2a3a6a), Hex(0x3a2a20), Hex(0xd03030),
               Hex(0xd03030), Hex(0x000000)};
    // A tunic by default; the hat colour makes the cloth and PaletteFor makes its dots gold.
    o.hair_ = Hair::Short; o.hat_ = Hat::Bandana;
    add(o);

    o = Outfit{"dancer", dark, Hex(0x1a1010), Hex(0xf0a020), Hex(0xe04040), Hex(0xc87820), Hex(0xf0d060),
               Hex(0x000000), Hex(0x000000)};
    o.hair_ = Hair::Long; o.body = Body::Dress; o.hat_ = Hat::Tiara;
    add(o);

    o = Outfit{"monk", tan, Hex(0x3a2a1a), Hex(0xe08a20), Hex(0xb0601a), Hex(0x5a3a1a), Hex(0x000000),
               Hex(0x000000), Hex(0x000000)};
    // The trim is black, so the robe is plain; the extra colour makes a golden knob.
    o.hair_ = Hair::Bald; o.body = Body::Robe; o.held = Held::Staff; o.extra = Hex(0xc8a040);
    add(o);
    return v;
}

// Built on the first call and then shared, so DrawSprite does not assemble the table for each
// frame. The references stay valid for the rest of the program.
const std::vector<Outfit>& Outfits()
{
    static const std::vector<Outfit> v = MakeOutfits();
    return v;
}

// ---- the ship and the bird ----

void Ship(const Pen& p, Facing f, int step)
{
    // A palette of its own: letters such as s, w and m mean other things here than in PaletteFor.
    art::Palette pal;
    pal.Set('w', Hex(0x8a5a2c));  // hull
    pal.Set('W', Hex(0x5a3818));
    pal.Set('l', Hex(0xb07a40));
    pal.Set('k', Hex(0x3a2210));
    pal.Set('s', Hex(0xf4f0e4));  // sail
    pal.Set('S', Hex(0xc8c0b0));
    pal.Set('m', Hex(0x6a4420));  // mast
    pal.Set('r', Hex(0xd03030));  // flag and stripe
    pal.Set('y', Hex(0xe8c050));
    pal.Set('o', Hex(0x40a0e0));  // windows
    // The second step lowers the whole ship by one pixel, so each position below has to add it.
    const int bob = step;
    if (f == Facing::Side) {
        const Rows r = {
            ".............rrr................",
            ".............mrr................",
            "...........sssss................",
            "..........sssssSs...............",
            ".........sssssssSs..............",
            "........ssssmssssS..............",
            ".......sssssmsssssS.............",
            ".......sssssmssssssS....sss.....",
            "......ssssssmssssssS...ssssS....",
            "......rrrrrrmrrrrrrS..sssssS....",
            "......ssssssmssssssS.ssssssS....",
            ".......sssssmsssssS..ssssssSm...",
            "........SSSSmSSSSS...SSSSSSm....",
            "............m...........m..m....",
            "..ll........m...........m...m...",
            "..lwlllllllllllllllllllllllllll.",
            "..wwwwwwwwwwwwwwwwwwwwwwwwwwwwl.",
            "..wwyyyyyyyyyyyyyyyyyyyyyyyyyw..",
            "...wwwwowwwwowwwwowwwwowwwwww...",
            "...wwwwwwwwwwwwwwwwwwwwwwwwww...",
            "....WWWWWWWWWWWWWWWWWWWWWWWW....",
            ".....WWWWWWWWWWWWWWWWWWWWWW.....",
            "......kkkkkkkkkkkkkkkkkkkk......",
        };
        // The 23 rows reach from row 4 to 26, which leaves row 27 for the waterline.
        art::Stamp(p, 0, 4 + bob, r, pal);
    } else {
        // Front and back share one template of sails and hull; only the details added afterwards
        // tell them apart.
        const bool bow = f == Facing::Down;
        const Rows r = {
            "...............rrr..............",
            "...............mr...............",
            ".........sssssssssssss..........",
            "........ssssssssssssssS.........",
            "........ssssssssssssssS.........",
            "........ssssssssssssssS.........",
            "........rrrrrrrrrrrrrrS.........",
            "........ssssssssssssssS.........",
            "........ssssssssssssssS.........",
            ".........SSSSSSmSSSSSS..........",
            "...............m................",
            "......lllllllllllllllllll.......",
            ".....lwwwwwwwwwwwwwwwwwwwl......",
            ".....wwyyyyyyyyyyyyyyyyyww......",
            ".....wwwwwwwwwwwwwwwwwwwww......",
            "......wwwwwwwwwwwwwwwwwww.......",
            ".......WWWWWWWWWWWWWWWWW........",
            "........WWWWWWWWWWWWWWW.........",
            "..........WWWWWWWWWWW...........",
            "............kkkkkkk.............",
        };
        // These 20 rows end on row 25, so here the waterline is one row higher than in the side
        // view.
        art::Stamp(p, 0, 6 + bob, r, pal);
        if (bow) {
            // The prow points at the viewer: a gilded figurehead on the keel.
            p.Fill(15, 24 + bob, 16, 25 + bob, Hex(0xe8c050));
            p.Put(15, 24 + bob, Hex(0xfff0a0));
        } else {
            // The stern: a cabin with lit windows.
            p.Fill(10, 17 + bob, 21, 21 + bob, Hex(0x6a4020));
            // Four windows of two by two pixels, at columns 11, 14, 17 and 20.
            for (int x = 11; x <= 20; x += 3) p.Fill(x, 18 + bob, x + 1, 19 + bob, Hex(0xf0d070));
        }
    }
    art::Outline(p, Rgb{16, 12, 20});
    // Foam along the waterline, drawn after the outline so it stays light, moving with the bob.
    const int wl = (f == Facing::Side ? 27 : 26) + bob;
    for (int x = 3; x < 29; ++x) {
        // The foam repeats every seven pixels: a crest of three with a white middle, and a single
        // drop one row lower. The second step shifts it three columns to the left.
        const int k = (x + step * 3) % 7;
        // Only free pixels are painted, so the foam never covers the hull.
        if (k < 3 && !p.Solid(x, wl)) p.Put(x, wl, k == 1 ? Hex(0xffffff) : Hex(0xb8dcf4));
        if (k == 4 && !p.Solid(x, wl + 1)) p.Put(x, wl + 1, Hex(0xb8dcf4));
    }
}

// A thick line of feathers: dark at the root, light at the tip, white-tipped.
void Feather(const Pen& p, double x0, double y0, double x1, double y1, const art::Ramp& ramp, int width)
{
    // One step for each pixel of the longer axis, so the line has no gaps. The added 1 keeps the
    // divisor above zero when both ends are equal.
    const int n = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        // The last colour is kept for the tip, the final 15 percent. Elsewhere the index starts at
        // 1, and 2.01 instead of 2 stops it short of the last entry: with six colours it runs from
        // 1 to 4.
        const Rgb c = t > 0.85 ? ramp.back() : ramp[static_cast<size_t>(1 + t * (ramp.size() - 2.01))];
        // The width grows downwards from the line, with the top row lighter.
        for (int k = 0; k < width; ++k) p.Put(static_cast<int>(x), static_cast<int>(y) + k, k == 0 ? Lighten(c, 0.15) : c);
    }
}

void Bird(const Pen& p, Facing f, int step)
{
    static const art::Ramp body = {Hex(0x3a1e0c), Hex(0x5e3414), Hex(0x8a4e1e), Hex(0xb06e2c),
                                   Hex(0xd09448)};
    // The last entry is the pale tip that Feather takes from the back of the ramp.
    static const art::Ramp wing = {Hex(0x4a2410), Hex(0x7a3e18), Hex(0xa85c24), Hex(0xd08a38),
                                   Hex(0xf0c070), Hex(0xfaf4e4)};
    static const art::Ramp head = {Hex(0x8a7a60), Hex(0xbcae90), Hex(0xe0d6bc), Hex(0xf4eedc),
                                   Hex(0xffffff)};
    const Rgb beak = Hex(0xf8c820), beakDark = Hex(0xb08010), crest = Hex(0xf09020), eye = Hex(0x101018);
    const bool up = step == 0;  // wings raised or lowered
    // Rows grow downwards, so negative angles point up in the calls below.
    constexpr double kDeg = art::kPi / 180.0;
    if (f == Facing::Side) {
        // In profile, flying right, with a long tail behind.
        Feather(p, 8, 17, 0, 13, wing, 2);
        Feather(p, 8, 18, 0, 18, wing, 2);
        Feather(p, 8, 19, 1, 22, wing, 2);
        if (up)  // the far wing, behind the body
            for (int k = 0; k < 4; ++k) {
                const double a = (-120 + k * 14) * kDeg;
                // Without its last colour the ramp ends in a tan, so the far wing has no white
                // tips and stays behind the near one to the eye.
                Feather(p, 17, 14, 17 + 13 * std::cos(a), 14 + 13 * std::sin(a), art::Ramp(wing.begin(), wing.end() - 1), 2);
            }
        // Covers the roots of the tail and of the far wing, which must therefore be drawn before
        // it.
        art::Ball(p, 15, 17, 9, 4.5, body, 0.25);
        art::Ball(p, 25, 13, 4, 3.6, head, 0.3);
        p.Triangle(28, 11, 31, 13, 28, 15, beak);
        p.Put(30, 14, beakDark);
        p.Put(26, 12, eye);
        p.Line(22, 10, 19, 8, crest);
        p.Line(23, 10, 21, 7, crest);
        p.Line(13, 21, 12, 24, beak);
        p.Line(17, 21, 17, 24, beak);
        for (int k = 0; k < 5; ++k) {
            // Raised, the five feathers fan from -150 to -86 degrees, up and back; lowered, from
            // 115 to 59 degrees, below the body. Each is one pixel shorter than the one before.
            const double a = up ? (-150 + k * 16) * kDeg : (115 - k * 14) * kDeg;
            const double len = up ? 14 - k : 13 - k;
            Feather(p, 15, 15, 15 + len * std::cos(a), 15 + len * std::sin(a), wing, 3);
        }
    } else {
        const bool front = f == Facing::Down;
        // Wings spread to both sides in five fingers each.
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 5; ++k) {
                // Raised, the fingers run from 42 degrees above the horizontal to 2 below it;
                // lowered, from 38 down to 2 below it.
                const double a = (up ? -42 + k * 11 : 38 - k * 9) * kDeg;
                const double len = 15 - k * 0.8;
                // The wings start three columns to either side of the middle, and each finger
                // starts a little lower than the last, so they spread out.
                const double rx = 16 + side * 3, ry = 13 + k * 0.6;
                // Only the horizontal part is multiplied by side, which mirrors the wing.
                Feather(p, rx, ry, rx + side * len * std::cos(a), ry + len * std::sin(a), wing, 3);
            }
        // Fanned tail.
        Feather(p, 16, 20, 12, 30, wing, 2);
        Feather(p, 16, 20, 16, 31, wing, 2);
        Feather(p, 16, 20, 20, 30, wing, 2);
        // Painted after the wings and the tail, so that it hides where they begin.
        art::Ball(p, 16, 16, 5, 7.5, body, 0.25);
        if (front) {
            // The head comes after the body and overlaps its top; the eyes, beak and crest follow
            // on it.
            art::Ball(p, 16, 8, 4.2, 4.2, head, 0.3);
            p.Put(14, 7, eye);
            p.Put(18, 7, eye);
            p.Triangle(15, 9, 18, 9, 16, 13, beak);
            p.Put(16, 12, beakDark);
            p.Line(16, 4, 16, 1, crest);
            p.Line(15, 4, 13, 2, crest);
            p.Line(17, 4, 19, 2, crest);
        } else {
            // From behind, a slightly smaller head without a face.
            art::Ball(p, 16, 7, 4, 3.8, head, 0.2);
            p.Line(16, 3, 16, 0, crest);
            p.Line(15, 4, 14, 1, crest);
        }
    }
    // No shadow follows, unlike in Person, as the bird is in the air.
    art::Outline(p, Rgb{24, 10, 8});
}

}  // namespace

// Lists the names that DrawSprite accepts, in table order. The ship and the bird have no Outfit
// and are added by hand, so a new look of that kind needs an entry here and a branch there.
std::vector<std::string> SpriteLooks()
{
    std::vector<std::string> v;
    for (const Outfit& o : Outfits()) v.push_back(o.look);
    v.push_back("ship");
    v.push_back("bird");
    return v;
}

// Returns false for a null bitmap, a frame outside 1 to 8 or an unknown look, and in these cases
// leaves the bitmap unchanged.
bool DrawSprite(BITMAP* bmp, int x, int y, const std::string& look, int frame)
{
    if (!bmp || frame < 1 || frame > 8) return false;
    // Frames come in pairs: frame 6 gives dir 2 and step 1, the second step to the right; frame 7
    // gives dir 3 and step 0.
    const int dir = (frame - 1) / 2, step = (frame - 1) % 2;
    const Facing f = dir == 0 ? Facing::Down : (dir == 1 ? Facing::Up : Facing::Side);
    // Directions 2 and 3 both count as Side; the last field mirrors the pen for the left view, so
    // the part functions know only the right.
    Pen pen{bmp, x, y, 32, 32, dir == 3};
    if (look == "ship") {
        // Clears the cell only once the look is known. Callers can therefore reuse a cell without
        // wiping it.
        pen.Clear();
        Ship(pen, f, step);
        return true;
    }
    if (look == "bird") {
        pen.Clear();
        Bird(pen, f, step);
        return true;
    }
    for (const Outfit& o : Outfits())
        if (look == o.look) {
            pen.Clear();
            Person(pen, o, f, step);
            return true;
        }
    // Reached when no outfit has this name; the comparison is exact, including case.
    return false;
}

}  // namespace lnf::sample
