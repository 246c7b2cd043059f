// The sample game's tunes: hand-written melodies over chord progressions, orchestrated by
// accompaniment patterns (bass lines, pads, arpeggios, chord stabs, drums) and written as
// standard MIDI files (format 1, a tempo track and one track per part, 96 ticks a quarter).
// Every tune ends exactly at its intended length, so looping tunes loop on the bar and the
// jingles last as long as the game waits for them.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

// Ticks in a quarter note. 96 divides evenly by 2, 3 and 4, so every duration letter is a whole
// number of ticks: a triplet eighth is 32, a sixteenth 24, and a dotted sixteenth 24 + 12 = 36.
constexpr int kPpq = 96;
// One step of an accompaniment or drum pattern: 24 ticks.
constexpr int kSixteenth = kPpq / 4;

// Ticks count from the start of the tune, not from the previous note; Chunk turns them into
// differences later. Pitch and velocity may leave the MIDI range while a tune is being built,
// because Write clamps them.
struct Note {
    int tick, len, pitch, vel;
};

// One part on its way to becoming one MIDI track. The notes need not be in time order, since Chunk
// sorts the events. The channel counts from 0, so the drum kit is 9.
struct Track {
    int channel = 0, program = 0, volume = 100, pan = 64;
    std::vector<Note> notes;
};

// ---- parsing ----

int PitchClass(char c)
{
    // Semitones above C, indexed from the letter A because that is where the letters start. A
    // character outside A to G counts as C.
    static const int pc[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return (c >= 'A' && c <= 'G') ? pc[c - 'A'] : 0;
}

// Durations: w h q e s (whole .. sixteenth), t a triplet eighth; '.' dots the one before.
int ParseDuration(const char*& p)
{
    // Lengths add up, so "hq" is a tie of 192 + 96 = 288 ticks. `last` holds the letter a dot
    // refers to.
    int total = 0, last = 0;
    for (;; ++p) {
        int d = 0;
        switch (*p) {
        case 'w': d = 4 * kPpq; break;
        case 'h': d = 2 * kPpq; break;
        case 'q': d = kPpq; break;
        case 'e': d = kPpq / 2; break;
        case 's': d = kPpq / 4; break;
        case 't': d = kPpq / 3; break;
        // "q." gives 96 + 48 = 144. Clearing `last` makes a second dot add nothing, and the
        // `continue` belongs to the for loop: it steps p on and skips the additions below the
        // switch.
        case '.': total += last / 2; last = 0; continue;
        // p is left on the first character that is not part of the duration, which is where
        // ParseMelody looks for the accent.
        default: return total;
        }
        total += d;
        last = d;
    }
}

// A melody: "C5q D5e. r e F#5h!" (pitch with octave, durations, '!' accents).
std::vector<Note> ParseMelody(const char* text, int velocity)
{
    // Walks the text once with a running tick. Each pass uses up at least one character, so the
    // loop ends on text it does not recognise too.
    std::vector<Note> out;
    int tick = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        // -1 marks a rest through to the push below.
        int pitch = -1;
        if (*p == 'r') {
            ++p;
            while (*p == ' ') ++p;
        } else {
            // The accidental may take pc to -1 or 12. That is fine here, as the octave is added
            // afterwards: Cb5 becomes 72 - 1 = 71, the same key as B4.
            int pc = PitchClass(*p++);
            if (*p == '#') { ++pc; ++p; }
            else if (*p == 'b') { --pc; ++p; }
            // strtol also moves p past the octave digits, leaving it on the first duration letter.
            const int octave = std::strtol(p, const_cast<char**>(&p), 10);
            // MIDI numbering with C4 = 60: A4 is 12 * 5 + 9 = 69, and F#5 is 12 * 6 + 6 = 78.
            pitch = 12 * (octave + 1) + pc;
        }
        const int len = ParseDuration(p);
        int vel = velocity;
        // The accent comes after the duration, as in "F#5h!", so it can only be read once
        // ParseDuration has stopped.
        if (*p == '!') { vel += 18; ++p; }
        if (pitch >= 0 && len > 0) out.push_back({tick, len, pitch, vel});
        // Rests and dropped notes move the time on as well; otherwise the rest of the melody would
        // slip against the chords.
        tick += len;
    }
    return out;
}

// A stretch of harmony that the accompaniment fills. Chords lie end to end from tick 0, and
// `tones` starts with 0, the root itself.
struct Chord {
    int tick, len;
    int root;                // pitch class
    std::vector<int> tones;  // semitones above the root
};

// A progression: "C.4 Am.4 F#dim.2 G7.2" (name, then its length in quarter beats).
std::vector<Chord> ParseChords(const char* text)
{
    // Reads root, accidental, quality and length in that order, for example "F#dim.2": root 6,
    // tones 0 3 6, 192 ticks. A quality not in the list below is taken as major, which is also how
    // a plain "C" gets its tones.
    std::vector<Chord> out;
    int tick = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        Chord c;
        c.root = PitchClass(*p++);
        if (*p == '#') { ++c.root; ++p; }
        else if (*p == 'b') { --c.root; ++p; }
        // Wraps the root back into 0..11, so Cb (-1) becomes 11 and B# (12) becomes 0. ToneFor and
        // the chord voicing then stay within the octave the part asks for.
        c.root = (c.root + 12) % 12;
        std::string q;
        while (*p && *p != '.') q += *p++;
        if (q == "m") c.tones = {0, 3, 7};
        else if (q == "7") c.tones = {0, 4, 7, 10};
        else if (q == "m7") c.tones = {0, 3, 7, 10};
        else if (q == "M7") c.tones = {0, 4, 7, 11};
        else if (q == "dim") c.tones = {0, 3, 6};
        else if (q == "sus") c.tones = {0, 5, 7};
        else if (q == "aug") c.tones = {0, 4, 8};
        else c.tones = {0, 4, 7};
        // The dot separates name and length and has to be skipped first: left in place, strtod
        // would read ".4" as 0.4 of a beat.
        if (*p == '.') ++p;
        const double beats = std::strtod(p, const_cast<char**>(&p));
        c.tick = tick;
        // The length is in quarters whatever the time signature says, so a bar of 6/8 is written
        // as 3.
        c.len = static_cast<int>(beats * kPpq);
        tick += c.len;
        out.push_back(c);
    }
    return out;
}

// ---- accompaniment ----

enum class Role { Bass, Pad, Arp, Comp, Timpani };

// How one accompaniment instrument plays the progression. The role decides volume, pan and whether
// a tune may replace the instrument; the notes come from the pattern alone.
struct Part {
    Role role;
    int program, octave, velocity;
    // '-' holds the note before it and '.' is silent. 'C' strikes the whole chord, and the letters
    // and digits ToneFor knows pick single tones.
    const char* pattern;  // one character a sixteenth, restarted at every chord
};

// The pitch of a pattern character over a chord, near `octave`; -1 for none.
int ToneFor(char k, const Chord& c, int octave)
{
    // For Am in octave 2 this is 36 + 9 = 45, so 'F' gives 52 and 'L', the fifth below the root,
    // gives 40.
    const int base = 12 * (octave + 1) + c.root;
    const int third = c.tones.size() > 1 ? c.tones[1] : 4;
    const int fifth = c.tones.size() > 2 ? c.tones[2] : 7;
    switch (k) {
    case 'R': return base;
    case 'T': return base + third;
    case 'F': return base + fifth;
    case 'L': return base + fifth - 12;
    case 'O': return base + 12;
    // The fourth tone where the chord has one, such as the seventh of G7; on a triad the octave
    // takes its place.
    case 'S': return base + (c.tones.size() > 3 ? c.tones[3] : 12);
    case '0': case '1': case '2': case '3': case '4': case '5': {
        // Digits climb through the chord tones and go on an octave higher when they run out. On a
        // triad '4' is tone 4 % 3 = 1 plus 12, the third an octave up; on a seventh chord '4' is
        // the root an octave up.
        const int i = k - '0';
        const int n = static_cast<int>(c.tones.size());
        return base + c.tones[static_cast<size_t>(i % n)] + 12 * (i / n);
    }
    default: return -1;
    }
}

// Lays the pattern over each chord from its first step, adding notes to the track. A short pattern
// repeats within the chord and a long one is cut: "0.1.2.1." plays whole over a two-beat chord,
// but only "0.1." over a one-beat chord.
void Accompany(Track& t, const Part& part, const std::vector<Chord>& chords, int end)
{
    const int len = static_cast<int>(std::strlen(part.pattern));
    // An empty pattern means a silent part, and it must not reach the `% len` below.
    if (len == 0) return;
    for (const Chord& c : chords) {
        for (int s = 0; s * kSixteenth < c.len; ++s) {
            const char k = part.pattern[s % len];
            // A '-' has already been counted into the note before it. One at the very start of a
            // chord has nothing to hold and stays silent, because holds do not cross chord
            // changes.
            if (k == '-' || k == '.') continue;
            // The note lasts while the pattern holds it, up to the chord's end.
            int hold = 1;
            while ((s + hold) * kSixteenth < c.len && part.pattern[(s + hold) % len] == '-') ++hold;
            // Absolute tick of this step: step 8 of a chord that starts at 384 is 384 + 8 * 24 =
            // 576.
            const int tick = c.tick + s * kSixteenth;
            // The held length, limited to what is left of the chord and of the tune. In
            // "R-------F-------" over four beats each note holds 8 steps, 192 ticks.
            int dur = std::min(hold * kSixteenth, std::min(c.len, end - c.tick) - s * kSixteenth);
            if (dur <= 0) continue;
            // Steps that fall on a quarter of the chord get 8 more, and the Hash term shifts the
            // loudness by less than 7 so that repeats sound less mechanical. Hash is given the
            // theme's program, not a tune's replacement for it.
            const int vel = part.velocity + (s % 4 == 0 ? 8 : 0) - static_cast<int>(art::Hash(tick, part.program) % 7);
            if (k == 'C') {
                // The whole chord, voiced from the octave up.
                for (size_t i = 0; i < c.tones.size() && i < 4; ++i)
                    t.notes.push_back({tick, dur - 4, 12 * (part.octave + 1) + c.root + c.tones[i], vel - 6});
                // The chord is complete; ToneFor does not know 'C' and would return -1.
                continue;
            }
            const int pitch = ToneFor(k, c, part.octave);
            // Ends 6 ticks early so that a repeated pitch is heard as a new stroke: a one-step
            // note of 24 ticks sounds for 18. Characters ToneFor does not know add nothing.
            if (pitch >= 0) t.notes.push_back({tick, std::max(8, dur - 6), pitch, vel});
        }
    }
}

// One instrument of the kit. On the drum channel the key picks the instrument, not a pitch.
struct Drum {
    int key;
    const char* pattern;  // one character a sixteenth over a bar: x hit, X accent
};

// Restarts each pattern at every bar, up to `end`. Unlike in Accompany a pattern does not repeat
// inside the bar, so it needs 16 characters for four beats or 12 for three to fill it. barTicks
// must be above 0, or the bar loop would not come to an end.
void Drums(Track& t, const std::vector<Drum>& kit, int barTicks, int end, int velocity)
{
    for (const Drum& d : kit) {
        const int len = static_cast<int>(std::strlen(d.pattern));
        for (int bar = 0; bar * barTicks < end; ++bar)
            for (int s = 0; s < len; ++s) {
                const int tick = bar * barTicks + s * kSixteenth;
                // The last bar may be incomplete, as when a tune's chords do not add up to whole
                // bars.
                if (tick >= end) break;
                const char k = d.pattern[s];
                if (k != 'x' && k != 'X') continue;
                // A crash only on the very first bar.
                if (d.key == 49 && bar > 0) continue;
                // Hits are one step long. An accent adds 20, and the Hash term takes the loudness
                // off by less than 9.
                t.notes.push_back({tick, kSixteenth, d.key, velocity + (k == 'X' ? 20 : 0) - static_cast<int>(art::Hash(tick, d.key) % 9)});
            }
    }
}

// ---- the themes ----

struct Theme {
    // The key that the entries of kTunes refer to.
    const char* name;
    // barBeats counts quarters and sets the length of a drum bar; sigNum and sigDen are only
    // written into the MIDI file. The two differ in "ship": 6/8 is a bar of 3 quarters.
    int bpm, barBeats, sigNum, sigDen;
    // The chords set the length of the tune. A melody that runs past them is cut off, and a
    // shorter one leaves the accompaniment playing alone.
    const char* chords;
    const char* melody;
    int melodyProgram, melodyVelocity;
    std::vector<Part> parts;
    std::vector<Drum> kit;
    int doubleProgram = -1;  // the melody doubled an octave down on this program
};

// Drum keys of the General MIDI kit.
constexpr int kKick = 36, kSnare = 38, kHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51,
              kLowTom = 45, kMidTom = 47, kTambourine = 54, kShaker = 70, kTriangle = 81, kClap = 39;

// Built on the first call and kept until the program ends, so the pointers ThemeNamed hands out
// stay valid.
const std::vector<Theme>& Themes()
{
    static const std::vector<Theme> themes = {
        {"title", 84, 4, 4, 4, "C.4 G.4 Am.4 Em.4 F.4 C.4 Dm.4 G.4",
         "G4q C5q E5q G5q F5q. E5e D5h C5q E5q A5q. G5e G5h. r q "
         "A5q. G5e F5q A5q G5q. E5e C5h D5q F5q A5q C6q B5h A5q G5q",
         60, 92,
         {{Role::Pad, 48, 4, 62, "C---------------"},
          {Role::Arp, 46, 4, 60, "0.1.2.3.2.1.0.1."},
          {Role::Bass, 43, 2, 80, "R-------F-------"},
          {Role::Timpani, 47, 2, 70, "R..............."}},
         {}, 48},
        {"world", 104, 4, 4, 4, "D.4 A.4 Bm.4 G.4 D.4 G.4 Em.4 A.4",
         "D5q. F#5e A5h G5q. F#5e E5h F#5q D5q B4q. C#5e D5h B4h "
         "A4q. D5e F#5q A5q B5q. A5e G5q B5q A5q G5q F#5q E5q E5h C#5q A4q",
         61, 94,
         {{Role::Pad, 48, 4, 58, "C---------------"},
          {Role::Comp, 45, 4, 56, "..C...C...C...C."},
          {Role::Bass, 32, 2, 84, "R---R-F-R---R-F-"}},
         {{kKick, "x.......x......."}, {kSnare, "....x.......x.xx"}, {kHat, "x.x.x.x.x.x.x.x."}}},
        {"town", 138, 3, 3, 4, "F.3 F.3 C7.3 C7.3 F.3 F.3 Bb.3 C7.3 F.3 Dm.3 Gm.3 C7.3 F.3 Bb.3 C7.3 F.3",
         "C5q F5q A5q G5h F5q E5q G5q C6q Bb5h. A5q C6q A5q G5q F5q D5q D5q F5q Bb5q A5h G5q "
         "A5q C6q F6q D6h A5q Bb5q A5q G5q E5h C5q F5q A5q C6q D6q C6q Bb5q A5q G5q E5q F5h.",
         73, 90,
         {{Role::Bass, 32, 2, 80, "R---........"},
          {Role::Comp, 21, 4, 52, "....C---C---"}},
         {{kTambourine, "x..........."}, {kShaker, "....x...x..."}}},
        {"cave", 72, 4, 4, 4, "Am.4 Am.4 F.4 E.4 Am.4 Dm.4 E.4 E.4",
         "A4h. C5q B4q. A4e E4h F4h A4q C5q B4h. G#4q A4q C5q E5q. D5e D5h F5q E5q D5q C5q B4q G#4q B4w",
         11, 84,
         {{Role::Pad, 89, 3, 54, "C---------------"},
          {Role::Bass, 43, 2, 70, "R---------------"},
          {Role::Arp, 8, 5, 34, "..........2...0."}},
         {}},
        {"castle", 92, 4, 4, 4, "Bb.4 F.4 Gm.4 Eb.4 Bb.4 Eb.4 F.4 F.4",
         "Bb4q D5q F5q. Eb5e D5q C5q A4h G4q Bb4q D5q G5q G5q. F5e Eb5h "
         "D5q F5q Bb5q. A5e G5q F5q Eb5q G5q F5q Eb5q D5q C5q C5h. F4q",
         6, 90,
         {{Role::Pad, 48, 4, 58, "C-------C-------"},
          {Role::Bass, 43, 2, 80, "R---F---R---F---"}},
         {{kSnare, "x..xx...x..xx.x."}, {kKick, "x.......x......."}}, 60},
        {"battle1", 152, 4, 4, 4,
         "Em.4 Em.4 C.4 D.4 Em.4 Em.4 C.4 B7.4 Am.4 Am.4 Em.4 Em.4 C.4 D.4 B7.4 B7.4",
         "E5e E5e G5e E5e B5q A5q G5e F#5e E5e D5e E5h E5e G5e C6e G5e E5q G5q F#5e A5e D6e A5e F#5h "
         "E5e E5e G5e E5e B5q D6q C6e B5e A5e B5e G5h G5e A5e B5e C6e B5q A5q B5q. A5e F#5e D#5e B4q "
         "A5q. G5e E5q C5q E5e F#5e G5e A5e C6h B5q. A5e G5q E5q B4e E5e G5e B5e E6h "
         "E6e D6e C6e B5e C6q E5q D6e C6e B5e A5e F#5q D5q D#5e F#5e A5e B5e D#6q B5q B5h F#5q D#5q",
         56, 100,
         {{Role::Bass, 33, 2, 92, "R.R.R.R.R.R.O.R."},
          {Role::Comp, 30, 3, 64, "R--.R--.R-.R--.."},
          {Role::Pad, 48, 4, 56, "C---------------"}},
         {{kKick, "x.....x.x......."}, {kSnare, "....X.......X..x"}, {kHat, "x.x.x.x.x.x.x.x."}, {kCrash, "x..............."}},
         48},
        {"battle2", 144, 4, 4, 4,
         "Dm.4 Bb.4 C.4 A.4 Dm.4 Bb.4 Gm.4 A.4 Dm.4 F.4 C.4 Gm.4 Bb.4 C.4 A.4 A.4",
         "D5q. F5q. A5q Bb5q. A5q. F5q G5q. E5q. C5q E5q. C#5q. A4q "
         "D5e E5e F5e G5e A5q D6q D6e C6e Bb5e A5e F5h G5e A5e Bb5e D6e G5q Bb5q A5h. C#5q "
         "D6q. A5q. F5q C6q. A5q. F5q E5e G5e C6e G5e E5q C5q D5e F5e G5e Bb5e D6h "
         "D6e C6e Bb5e A5e Bb5q F5q E5e F5e G5e A5e C6q G5q A5q. E5q. C#5q A4h. r q",
         48, 100,
         {{Role::Bass, 38, 2, 96, "R..R..R.R..R..R."},
          {Role::Comp, 61, 4, 66, "C..C..C........."},
          {Role::Arp, 81, 5, 40, "0202120201021202"}},
         {{kKick, "x..x..x.x..x..x."}, {kSnare, "....X.......X..."}, {kHat, "x.xxx.xxx.xxx.xx"}, {kCrash, "x..............."}},
         56},
        {"battle3", 160, 4, 4, 4,
         "Cm.4 Ab.4 Bb.4 G.4 Cm.4 Ab.4 Fm.4 G.4 Ab.4 Bb.4 Cm.4 Cm.4 Ab.4 Bb.4 G.4 G.4",
         "C5e D5e Eb5e G5e C6q. Bb5e Ab5q G5q Eb5h F5e G5e Ab5e Bb5e D6q. C6e B5h G5h "
         "C6e Bb5e Ab5e G5e Eb5q. G5e Ab5q C6q Eb6h F5e G5e Ab5e F5e C6q Ab5q G5h. B4q "
         "C5e Eb5e Ab5e C6e Eb6q C6q D6e C6e Bb5e Ab5e F5h G5e Ab5e G5e F5e Eb5q G5q C6h. G5q "
         "Ab5q. G5e F5q Eb5q D5e Eb5e F5e G5e Bb5h B5q. C6e D6q B5q G5h D5q B4q",
         62, 100,
         {{Role::Bass, 38, 2, 96, "R.RRR.RRR.RRR.OR"},
          {Role::Comp, 19, 4, 58, "C-------C---C---"},
          {Role::Pad, 52, 4, 50, "C---------------"}},
         {{kKick, "x.x...x.x.x...x."}, {kSnare, "....X..x....X..x"}, {kRide, "x.x.x.x.x.x.x.x."}, {kCrash, "x..............."}},
         63},
        {"boss", 168, 4, 4, 4,
         "Am.4 F.4 Dm.4 E.4 Am.4 F.4 Bdim.4 E.4 Am.4 F.4 Dm.4 E.4 Am.4 F.4 Bdim.4 E.4",
         "A5q A5e B5e C6q A5q F5q A5e C6e F6q. E6e D6q C6e A5e F5q D5q E5q G#5e B5e E6h "
         "A5e B5e C6e D6e E6q A5q F6q E6e D6e C6q A5q B5q D6e F6e B5q. G#5e E6h. E5q "
         "A5q A5e B5e C6q A5q F5q A5e C6e F6q. E6e D6q C6e A5e F5q D5q E5q G#5e B5e E6h "
         "A5e B5e C6e D6e E6q A5q F6q E6e D6e C6q A5q B5q D6q F6q G#6q A6h E6h",
         19, 102,
         {{Role::Bass, 38, 1, 100, "RRRRRRRRRRRRRRRR"},
          {Role::Comp, 30, 3, 66, "R-.R-.R-R-.R-.R-"},
          {Role::Pad, 52, 4, 56, "C---------------"},
          {Role::Timpani, 47, 2, 80, "R.......R.R....."}},
         {{kKick, "x.x.x.x.x.x.x.x."}, {kSnare, "....X.......X.XX"}, {kHat, "xxxxxxxxxxxxxxxx"}, {kCrash, "x..............."}},
         30},
        {"victory", 126, 4, 4, 4, "C.4 F.4 G.4 C.4 Am.4 F.4 G.4 C.4",
         "G4t C5t E5t G5q. E5e G5q A5q. G5e F5q A5q G5q. F5e D5q B4q C5h. G4q "
         "A4t C5t E5t A5q. G5e E5q F5q A5q C6q A5q B5q. A5e G5q D5q E5h G5q G4q",
         56, 100,
         {{Role::Pad, 61, 4, 62, "C---C---C---C-C-"},
          {Role::Bass, 58, 2, 84, "R---F---R---F---"},
          {Role::Timpani, 47, 2, 72, "R.......F......."}},
         {{kSnare, "x.xxx.x.x.xxx.xx"}, {kKick, "x.......x......."}, {kCrash, "x..............."}}, 60},
        {"ending1", 72, 4, 4, 4, "F.4 C.4 Dm.4 Bb.4 F.4 Bb.4 Gm.4 C.4",
         "A5h. C6q G5h. E5q F5q. E5e D5q F5q D5h. r q C5q F5q A5q C6q D6h. Bb5q A5q G5q F5q. G5e G5w",
         40, 88,
         {{Role::Arp, 0, 4, 56, "0.1.2.1.3.1.2.1."},
          {Role::Pad, 49, 3, 58, "C---------------"},
          {Role::Bass, 42, 2, 70, "R---------------"}},
         {}},
        {"ending2", 80, 3, 3, 4, "Eb.3 Cm.3 Ab.3 Bb.3 Eb.3 Gm.3 Ab.3 Bb.3 Cm.3 Ab.3 Bb.3 Eb.3",
         "G5h Bb5q C6h G5q Ab5q G5q F5q F5h. Eb5q G5q Bb5q D6h Bb5q C6q Bb5q Ab5q Bb5h. "
         "C6q Eb6q D6q C6h Ab5q Bb5q Ab5q F5q Eb5h.",
         68, 88,
         {{Role::Arp, 46, 4, 56, "0.1.2.3.2.1."},
          {Role::Pad, 49, 3, 54, "C-----------"},
          {Role::Bass, 43, 2, 66, "R-----------"}},
         {}},
        {"death", 72, 4, 4, 4, "Am.2 Dm.1 E.1 Am.2",
         "E5q D5q C5q B4q A4h", 52, 84,
         {{Role::Pad, 49, 3, 60, "C-----------------------"},
          {Role::Bass, 43, 2, 66, "R-----------------------"}},
         {}},
        {"save", 120, 4, 4, 4, "C.4 F.2 G.2 C.5",
         "G4q C5q E5q G5q A5q. G5e F5q D5q C5w", 19, 86,
         {{Role::Pad, 52, 4, 56, "C-------------------"},
          {Role::Arp, 46, 4, 52, "0.1.2.3.2.1.0.1.2.1."},
          {Role::Bass, 19, 2, 70, "R-------------------"}},
         {}},
        {"join", 120, 4, 4, 4, "C.4 F.2 G.2 Am.2 F.2 G.4 C.4",
         "G4t C5t E5t G5q E5q G5q A5q. A5e B5q. B5e C6q E5q F5q A5q G5q. F5e E5q D5q C5h. r q",
         56, 100,
         {{Role::Pad, 61, 4, 62, "C---C---C---C---"},
          {Role::Bass, 58, 2, 80, "R---F---R---F---"}},
         {{kSnare, "x.xx....x.xx...."}, {kKick, "x.......x......."}, {kCrash, "x..............."}}, 60},
        {"cursed", 100, 4, 4, 4, "Cm.2 F#dim.2 G.3",
         "G4q F#4q Eb4q C4q B3h.", 19, 92,
         {{Role::Pad, 52, 3, 64, "C-----------------------"},
          {Role::Bass, 19, 1, 80, "R-----------------------"},
          {Role::Timpani, 47, 2, 86, "RRRR"}},
         {}},
        {"inn", 80, 4, 4, 4, "F.2 C.1 F.1", "C6e A5e F5e A5e G5e E5e F5q", 10, 84,
         {{Role::Arp, 46, 4, 48, "0.1.2.1."}, {Role::Bass, 32, 2, 56, "R-------"}}, {}},
        {"bird", 150, 3, 3, 4, "D.3 D.3 G.3 A.3 Bm.3 G.3 Em.3 A.3 D.3 D.3 G.3 Gm.3 D.3 Bm.3 E.3 A.3",
         "A4q D5q F#5q A5h. B5q A5q G5q E5h. F#5q D5q B4q G5h B5q A5q G5q E5q C#5h A4q "
         "D5q F#5q A5q D6h. B5q D6q B5q Bb5h G5q A5q F#5q D5q F#5h D5q E5q G#5q B5q A5h.",
         73, 92,
         {{Role::Arp, 46, 4, 52, "0.1.2.3.2.1."},
          {Role::Pad, 49, 4, 52, "C-----------"},
          {Role::Bass, 32, 2, 74, "R-----F-----"}},
         {{kTriangle, "x..........."}, {kShaker, "..x...x...x."}}, 48},
        {"ship", 120, 3, 6, 8, "G.3 G.3 C.3 D.3 G.3 Em.3 Am.3 D.3 G.3 C.3 G.3 D.3 Em.3 C.3 D.3 G.3",
         "D5q G5e G5q A5e B5q A5e G5q D5e E5q G5e C6q B5e A5q. F#5q. G5e A5e B5e D6q B5e G5q E5e E5q. "
         "A5q C6e E5q A5e D5q. r q. D5q G5e B5q D6e E6q C6e G5q E5e D5q G5e B5q G5e A5q. D5q. "
         "B5q E6e D6q B5e C6q A5e E5q G5e F#5e G5e A5e D6q C6e B5q. G5q.",
         110, 94,
         {{Role::Bass, 32, 2, 80, "R-----F-----"},
          {Role::Comp, 21, 4, 54, "..C-C...C-C."}},
         {{kLowTom, "x.....x....."}, {kTambourine, "..x.x...x.x."}}},
        {"shrine", 66, 4, 4, 4, "E.4 F#.4 E.4 F#.4 C#m.4 A.4 B.4 B.4",
         "B4h E5q F#5q A#5h. G#5q G#5q. F#5e E5h F#5w E5q G#5q C#6q. B5e A5h E5h F#5q B5q D#6q C#6q B5w",
         75, 86,
         {{Role::Pad, 52, 4, 54, "C---------------"},
          {Role::Arp, 46, 4, 50, "0.1.2.3.4.3.2.1."},
          {Role::Bass, 43, 2, 60, "R---------------"}},
         {}},
        {"tower", 84, 4, 4, 4, "Cm.4 Cm.4 Ab.4 G.4 Fm.4 Cm.4 Ddim.4 G.4",
         "C5q Eb5q G5q C6q B5h. G5q Ab5q. G5e F5q Eb5q D5h. B4q C5q F5q Ab5q C6q Eb6h. C6q D6q Ab5q F5q D5q B4w",
         19, 90,
         {{Role::Pad, 52, 3, 56, "C---------------"},
          {Role::Bass, 19, 1, 76, "R-------R-------"},
          {Role::Arp, 11, 5, 40, "0...2...1...3..."}},
         {{kLowTom, "x.......x......."}}},
        {"sad", 66, 4, 4, 4, "Dm.4 Bb.4 Gm.4 A.4 F.4 Gm.4 Bb.4 A.4",
         "A4q D5q F5q. E5e D5h F5h G5q. F5e E5q D5q C#5h. A4q C5q F5q A5q. G5e F5q E5q D5q Bb4q D5q. C5e Bb4q D5q E5w",
         42, 84,
         {{Role::Arp, 0, 4, 50, "0.1.2.1.0.1.2.1."},
          {Role::Pad, 49, 3, 52, "C---------------"},
          {Role::Bass, 43, 2, 64, "R---------------"}},
         {}},
    };
    return themes;
}

// An exact, case-sensitive match; null when there is none, which Compose turns into an empty
// result.
const Theme* ThemeNamed(const char* name)
{
    for (const Theme& t : Themes())
        if (std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}

// What each tune number plays: a theme, moved by a key change, a tempo and its instruments.
struct Tune {
    // Has to match a Theme name letter for letter, or MakeTune returns no bytes for this tune.
    const char* theme;
    // Semitones, added to all parts except the drum kit.
    int transpose = 0;
    int bpm = 0;           // 0 keeps the theme's tempo
    // -1 keeps the theme's instrument. The octave-down double keeps its own program either way.
    int melodyProgram = -1;
    int padProgram = -1;   // replaces the pad and arpeggio instruments
    const char* what = "";
};

// The index is the tune number, so inserting or reordering entries renumbers the tunes. Entry 16,
// for example, is the boss theme two semitones up at 176 beats a minute instead of 168, with
// program 19 on the melody and 49 on pads and arpeggios. The limit of 60 in MakeTune and TuneName
// goes with this size.
const Tune kTunes[61] = {
    {"save", 0, 0, -1, -1, "save jingle"},
    {"join", 0, 0, -1, -1, "a member joins"},
    {"cursed", 0, 0, -1, -1, "cursed item"},
    {"death", 0, 0, -1, -1, "the party is defeated"},
    {"cave", 0, 0, -1, -1, "cave"},
    {"castle", 0, 0, -1, -1, "castle"},
    {"ending1", 0, 0, -1, -1, "ending of the first and fourth games"},
    {"battle1", 0, 0, -1, -1, "battle of the first and fourth games"},
    {"boss", 0, 0, -1, -1, "boss battle"},
    {"victory", 0, 0, -1, -1, "victory fanfare"},
    {"world", 0, 0, -1, -1, "world map"},
    {"town", 0, 0, -1, -1, "town"},
    {"shrine", 0, 0, -1, -1, "shrine"},
    {"tower", 0, 0, -1, -1, "tower"},
    {"ending2", 0, 0, -1, -1, "ending of the second game"},
    {"battle2", 0, 0, -1, -1, "battle of the second game"},
    {"boss", 2, 176, 19, 49, "boss battle, second game"},
    {"cave", -2, 66, 12, 50, "cave, second game"},
    {"world", 3, 96, 68, 49, "world map, second game"},
    {"town", 2, 126, 21, 25, "town, second game"},
    {"castle", 2, 88, 0, 49, "castle, second game"},
    {"shrine", -3, 72, 79, 89, "shrine, second game"},
    {"title", 3, 66, 48, 49, "ending of the third game"},
    {"battle3", 0, 0, -1, -1, "battle of the third game"},
    {"boss", -2, 160, 62, 52, "boss battle, third game"},
    {"cave", 4, 76, 14, 89, "cave, third game"},
    {"world", -2, 100, 56, 48, "world map, third game"},
    {"town", -3, 132, 71, 24, "town, third game"},
    {"castle", -3, 96, 56, 48, "castle, third game"},
    {"tower", 2, 80, 20, 52, "tower, third game"},
    {"sad", 0, 0, -1, -1, "sorrow"},
    {"cave", -5, 64, 8, 89, "mystery"},
    {"town", 0, 156, 72, 25, "festival"},
    {"shrine", 5, 72, 73, 48, "forest"},
    {"bird", -2, 112, 8, 89, "snowfield"},
    {"tower", -3, 72, 52, 89, "haunted place"},
    {"ending2", -3, 72, 10, 46, "night"},
    {"castle", 0, 104, 56, 61, "march"},
    {"cave", 2, 84, 68, 46, "desert"},
    {"world", 7, 100, 48, 49, "world map, fourth game"},
    {"town", -5, 132, 46, 8, "town, fourth game"},
    {"bird", 0, 0, -1, -1, "flying on the bird"},
    {"victory", 3, 120, 61, 61, "victory fanfare, second version"},
    {"ship", 0, 0, -1, -1, "sailing the ship"},
    {"inn", 0, 0, -1, -1, "a night at the inn"},
    {"title", 0, 0, -1, -1, "title"},
    {"world", -5, 96, 70, 48, "world map, night"},
    {"battle1", 2, 160, 62, 50, "battle, variation"},
    {"boss", 1, 172, 30, 52, "boss battle, variation"},
    {"cave", 1, 70, 11, 52, "dungeon"},
    {"castle", 4, 92, 60, 48, "palace"},
    {"shrine", 2, 66, 74, 52, "temple"},
    {"town", 4, 120, 22, 24, "village"},
    {"tower", -1, 90, 19, 50, "fortress"},
    {"ending1", -2, 72, 73, 46, "farewell"},
    {"ship", 2, 126, 21, 21, "harbour"},
    {"bird", 3, 144, 72, 46, "sky"},
    {"victory", -2, 132, 60, 61, "triumph"},
    {"title", 7, 84, 40, 48, "title, fourth game"},
    {"sad", 3, 72, 69, 49, "lament"},
    {"town", 5, 144, 105, 25, "fair"},
};

// ---- writing SMF ----

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    // Highest byte first, as MIDI files require whatever the byte order of the machine.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// MIDI's variable-length number: seven bits a byte, highest group first, with the top bit set on
// all bytes but the last. The groups come out lowest first, so they are buffered and written
// backwards. 384 is 3 * 128 + 0 and becomes 83 00 in hex; 0 still takes one byte.
void PutVar(std::vector<uint8_t>& out, uint32_t v)
{
    // Five groups of seven bits are enough for any 32-bit value.
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

// A MIDI message at an absolute tick. The bytes leave out the delta time, which is known only
// after sorting.
struct Event {
    int tick;
    // In the part tracks 0 is the instrument setup, 1 a note-off and 2 a note-on. Melody notes
    // have no gap between them, so a repeated pitch ends and starts on the same tick; with the
    // note-on first, the note-off would silence the new note.
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

// Turns events in any order into a complete track chunk. It takes its own copy of the list because
// it sorts it.
std::vector<uint8_t> Chunk(std::vector<Event> events, int end)
{
    // Stable, so events with equal tick and order, such as program, volume and pan at tick 0, keep
    // the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    int now = 0;
    for (const Event& e : events) {
        // Holding ticks to `end` keeps the closing delta below from going negative, which the
        // unsigned cast would turn into a huge number.
        const int tick = std::min(e.tick, end);
        PutVar(data, static_cast<uint32_t>(tick - now));
        now = tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end-of-track mark sits at `end`, not at the last event, so silence at the close of a
    // tune counts towards its length and all tracks stop together.
    PutVar(data, static_cast<uint32_t>(end - now));
    data.push_back(0xFF);
    data.push_back(0x2F);
    data.push_back(0x00);
    std::vector<uint8_t> out = {'M', 'T', 'r', 'k'};
    // The size counts the events and the end mark but not the eight header bytes, so the data has
    // to be finished before it can be written.
    Put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Puts the file together: header, tempo track, then one chunk for each part. bpm must be above 0,
// as it divides; 120 gives 500000 microseconds a quarter.
std::vector<uint8_t> Write(int bpm, int sigNum, int sigDen, const std::vector<Track>& tracks, int end)
{
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // One more than the parts, for the tempo track.
    out.push_back(static_cast<uint8_t>((tracks.size() + 1) >> 8));
    out.push_back(static_cast<uint8_t>(tracks.size() + 1));
    out.push_back(kPpq >> 8);
    out.push_back(kPpq & 0xFF);
    // The tempo track.
    const uint32_t us = static_cast<uint32_t>(60000000 / bpm);
    // MIDI stores the lower number of the time signature as a power of two: 4 is written as 2, and
    // 8 as 3.
    int denPow = 0;
    while ((1 << denPow) < sigDen) ++denPow;
    // Tempo and time signature, both at tick 0 so that they hold from the first note.
    std::vector<Event> meta = {
        {0, 0, {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}},
        {0, 1, {0xFF, 0x58, 0x04, static_cast<uint8_t>(sigNum), static_cast<uint8_t>(denPow), 24, 8}},
    };
    const std::vector<uint8_t> t0 = Chunk(meta, end);
    out.insert(out.end(), t0.begin(), t0.end());
    for (const Track& t : tracks) {
        const uint8_t ch = static_cast<uint8_t>(t.channel & 15);
        // Program, volume (controller 7) and pan (controller 10). Order 0 puts them ahead of a
        // note that starts at tick 0.
        std::vector<Event> ev = {
            {0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(t.program & 127)}},
            {0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(t.volume & 127)}},
            {0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(t.pan & 127)}},
        };
        for (const Note& n : t.notes) {
            // Together with the cut on the next line this keeps notes inside the tune, and it
            // makes each note-off fall after its own note-on.
            if (n.tick >= end || n.len <= 0) continue;
            const int off = std::min(n.tick + n.len, end);
            const uint8_t pitch = static_cast<uint8_t>(std::max(0, std::min(127, n.pitch)));
            // At least 1, because a note-on with velocity 0 means note-off.
            const uint8_t vel = static_cast<uint8_t>(std::max(1, std::min(127, n.vel)));
            ev.push_back({n.tick, 2, {static_cast<uint8_t>(0x90 | ch), pitch, vel}});
            ev.push_back({off, 1, {static_cast<uint8_t>(0x80 | ch), pitch, 0}});
        }
        const std::vector<uint8_t> chunk = Chunk(ev, end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Builds the tracks in the theme's own key, shifts them together at the end and hands them to
// Write. The tune's settings replace the theme's only where they are set.
std::vector<uint8_t> Compose(const Tune& tune)
{
    const Theme* th = ThemeNamed(tune.theme);
    if (!th) return {};
    const std::vector<Chord> chords = ParseChords(th->chords);
    // Taken from the chords alone: the eight four-beat chords of "title" make 8 * 4 * 96 = 3072
    // ticks.
    int end = 0;
    for (const Chord& c : chords) end = std::max(end, c.tick + c.len);
    std::vector<Track> tracks;
    int channel = 0;
    // Hands out channels in order: 0 to 8, then 10 onwards. There is room for 15 melodic tracks;
    // Write keeps four bits of the channel, so a sixteenth would land on channel 0 again.
    auto next = [&]() {
        const int c = channel++;
        return c >= 9 ? c + 1 : c;  // channel 10 (index 9) is the drum kit
    };
    // The melody, and its octave-down double.
    Track melody;
    melody.channel = next();
    melody.program = tune.melodyProgram >= 0 ? tune.melodyProgram : th->melodyProgram;
    melody.volume = 110;
    melody.pan = 70;
    melody.notes = ParseMelody(th->melody, th->melodyVelocity);
    tracks.push_back(melody);
    if (th->doubleProgram >= 0) {
        // A copy with its own notes, so lowering them leaves the melody already in `tracks` alone.
        Track d = melody;
        d.channel = next();
        d.program = th->doubleProgram;
        d.volume = 80;
        d.pan = 50;
        for (Note& n : d.notes) {
            n.pitch -= 12;
            n.vel -= 14;
        }
        tracks.push_back(d);
    }
    for (const Part& part : th->parts) {
        Track t;
        t.channel = next();
        t.program = part.program;
        // Only pads and arpeggios follow the tune's instrument; bass, chord stabs and timpani keep
        // the theme's.
        if (tune.padProgram >= 0 && (part.role == Role::Pad || part.role == Role::Arp)) t.program = tune.padProgram;
        t.volume = part.role == Role::Bass ? 100 : 90;
        t.pan = part.role == Role::Arp ? 84 : (part.role == Role::Pad ? 44 : 64);
        Accompany(t, part, chords, end);
        tracks.push_back(t);
    }
    if (!th->kit.empty()) {
        Track drums;
        drums.channel = 9;
        drums.program = 0;
        drums.volume = 96;
        // The bar length is in quarters: 3 * 96 = 288 ticks for 3/4 and for the 6/8 of "ship".
        Drums(drums, th->kit, th->barBeats * kPpq, end, 84);
        tracks.push_back(drums);
    }
    // Done once all parts exist, so melody, double and accompaniment move by the same amount. The
    // kit is left out because a shifted key there would be a different drum.
    for (Track& t : tracks)
        if (t.channel != 9)
            for (Note& n : t.notes) n.pitch += tune.transpose;
    return Write(tune.bpm > 0 ? tune.bpm : th->bpm, th->sigNum, th->sigDen, tracks, end);
}

}  // namespace

// Returns a whole MIDI file, composed afresh on each call. The result is empty for a number
// outside 0..60 or a theme name that is not found.
std::vector<uint8_t> MakeTune(int n)
{
    if (n < 0 || n > 60) return {};
    return Compose(kTunes[n]);
}

// The description from kTunes, not the theme's name; several tunes share one theme. Empty outside
// 0..60.
std::string TuneName(int n)
{
    if (n < 0 || n > 60) return "";
    return kTunes[n].what;
}

}  // namespace lnf::sample
