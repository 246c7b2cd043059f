// The sample game's sound effects, synthesised: oscillators, seeded noise, filters, pitch
// sweeps and envelopes, mixed per effect and normalised. Every sound fades in and out over a
// few milliseconds so that it starts and ends without a click.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

using art::kPi;

constexpr int kRate = 22050;

using Buffer = std::vector<double>;

int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

// A repeatable noise source.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// One-pole filters.
struct LowPass {
    double y = 0;
    double Step(double x, double cutoff)
    {
        const double a = 1.0 - std::exp(-2 * kPi * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

struct BandPass {
    // A state-variable filter, band output.
    double low = 0, band = 0;
    double Step(double x, double centre, double q)
    {
        const double f = 2 * std::sin(kPi * std::min(centre, kRate / 6.0) / kRate);
        low += f * band;
        const double high = x - low - q * band;
        band += f * high;
        return band;
    }
};

// A tone whose frequency follows freq(t); shape 0 sine, 1 triangle, 2 square, 3 saw.
void Tone(Buffer& out, double start, double length, const std::function<double(double)>& freq,
          const std::function<double(double)>& env, int shape, double gain)
{
    double phase = 0;
    LowPass soften;  // takes the fizz off the square and the saw
    const int s0 = Samples(start), n = Samples(length);
    const int tail = Samples(0.005);
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(s0 + i);
        if (at >= out.size()) break;
        const double t = static_cast<double>(i) / kRate;
        phase += freq(t) / kRate;
        phase -= std::floor(phase);
        double v;
        switch (shape) {
        case 1: v = 4 * std::fabs(phase - 0.5) - 1; break;
        case 2: v = phase < 0.5 ? 0.8 : -0.8; break;
        case 3: v = 2 * phase - 1; break;
        default: v = std::sin(2 * kPi * phase); break;
        }
        if (shape >= 2) v = soften.Step(v, 5000);
        const double fade = std::min(1.0, static_cast<double>(n - i) / tail);
        out[at] += gain * env(t) * fade * v;
    }
}

// Envelopes over a note of length L: attack a, then an exponential fall.
std::function<double(double)> Pluck(double a, double decay)
{
    return [=](double t) { return t < a ? t / a : std::exp(-(t - a) / decay); };
}

std::function<double(double)> Swell(double length, double peakAt)
{
    return [=](double t) {
        if (t < peakAt) return t / peakAt;
        return std::max(0.0, 1.0 - (t - peakAt) / (length - peakAt));
    };
}

double Sweep(double from, double to, double t, double length)
{
    const double k = std::min(1.0, std::max(0.0, t / length));
    return from * std::pow(to / from, k);
}

// Filtered noise with a moving centre, for whooshes.
void Whoosh(Buffer& out, double start, double length, double f0, double f1, double f2, double q,
            double gain, uint32_t seed)
{
    Noise noise(seed);
    BandPass bp;
    const int s0 = Samples(start), n = Samples(length);
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(s0 + i);
        if (at >= out.size()) break;
        const double t = static_cast<double>(i) / n;
        const double centre = t < 0.5 ? f0 + (f1 - f0) * t * 2 : f1 + (f2 - f1) * (t - 0.5) * 2;
        const double env = std::sin(kPi * std::pow(t, 0.7));
        out[at] += gain * env * bp.Step(noise.Next(), centre, q) * 3.0;
    }
}

// A noise burst through a low-pass, for impacts.
void Crunch(Buffer& out, double start, double length, double cutoff, double gain, uint32_t seed)
{
    Noise noise(seed);
    LowPass lp;
    const int s0 = Samples(start), n = Samples(length);
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(s0 + i);
        if (at >= out.size()) break;
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / (length * 0.3));
        out[at] += gain * env * lp.Step(noise.Next(), cutoff);
    }
}

// A bell: a sine with an inharmonic partial.
void Bell(Buffer& out, double start, double freq, double decay, double gain)
{
    Tone(out, start, decay * 5, [=](double) { return freq; }, Pluck(0.003, decay), 0, gain);
    Tone(out, start, decay * 3, [=](double) { return freq * 2.76; }, Pluck(0.002, decay * 0.45), 0, gain * 0.35);
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer Make(int n)
{
    Buffer b;
    auto len = [&](double s) { b.assign(static_cast<size_t>(Samples(s)), 0.0); };
    switch (n) {
    case 0:  // swing: a quick whoosh
        len(0.24);
        Whoosh(b, 0, 0.24, 700, 2600, 900, 0.5, 1.0, 1);
        break;
    case 1:  // tile damage: a buzzing sting
        len(0.36);
        Tone(b, 0, 0.36, [](double t) { return Sweep(220, 100, t, 0.36) * (1 + 0.08 * std::sin(2 * kPi * 30 * t)); },
             Pluck(0.005, 0.1), 2, 0.5);
        Crunch(b, 0, 0.2, 3000, 0.5, 2);
        break;
    case 2:  // confirm: two bright blips
        len(0.13);
        Tone(b, 0, 0.05, [](double) { return 880; }, Swell(0.05, 0.004), 2, 0.45);
        Tone(b, 0.055, 0.07, [](double) { return 1320; }, Swell(0.07, 0.004), 2, 0.45);
        break;
    case 3:  // spell damage: a falling, ringing zap
        len(0.55);
        Tone(b, 0, 0.55, [](double t) { return Sweep(1800, 160, t, 0.5); },
             [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.18) * (0.6 + 0.4 * std::sin(2 * kPi * 37 * t)); }, 3, 0.6);
        Crunch(b, 0, 0.3, 5000, 0.35, 3);
        break;
    case 4:  // bump: a soft low thump
        len(0.16);
        Tone(b, 0, 0.16, [](double t) { return Sweep(150, 55, t, 0.12); }, Pluck(0.003, 0.04), 0, 1.0);
        Crunch(b, 0, 0.03, 800, 0.3, 4);
        break;
    case 5:  // chest found: a rising run of bells
        len(0.85);
        for (int k = 0; k < 4; ++k) Bell(b, k * 0.09, Note(84 + (k == 1 ? 4 : k == 2 ? 7 : k == 3 ? 12 : 0)), 0.14, 0.4);
        break;
    case 6:  // critical: a heavy crack with a metallic ring
        len(0.5);
        Crunch(b, 0, 0.25, 2500, 0.9, 6);
        Tone(b, 0, 0.3, [](double t) { return Sweep(110, 45, t, 0.25); }, Pluck(0.002, 0.08), 0, 0.9);
        Tone(b, 0, 0.5, [](double) { return 2200; }, Pluck(0.001, 0.09), 0, 0.25);
        Tone(b, 0, 0.5, [](double) { return 3170; }, Pluck(0.001, 0.06), 0, 0.18);
        break;
    case 7:  // miss: a thin airy swish
        len(0.2);
        Whoosh(b, 0, 0.2, 2500, 5000, 3000, 0.7, 0.8, 7);
        break;
    case 8:  // dodge: a swish that rises
        len(0.22);
        Whoosh(b, 0, 0.22, 900, 2200, 4500, 0.45, 0.9, 8);
        break;
    case 9: {  // door: a creak, then the latch
        len(0.75);
        LowPass lp;
        double phase = 0;
        for (int i = 0; i < Samples(0.5); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double f = 110 * (1 + 0.35 * std::sin(2 * kPi * 7 * t) + 0.5 * t);
            phase += f / kRate;
            phase -= std::floor(phase);
            const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.5 - t) / 0.08);
            b[static_cast<size_t>(i)] += 0.8 * env * lp.Step(2 * phase - 1, 1800);
        }
        Tone(b, 0.52, 0.2, [](double t) { return Sweep(120, 60, t, 0.1); }, Pluck(0.002, 0.04), 0, 0.9);
        Crunch(b, 0.52, 0.06, 1500, 0.5, 9);
        break;
    }
    case 10:  // monster swing: a deeper, heavier whoosh
        len(0.32);
        Whoosh(b, 0, 0.32, 300, 1300, 400, 0.4, 1.0, 10);
        break;
    case 11:  // hurt: a thud and a crunch
        len(0.3);
        Tone(b, 0, 0.3, [](double t) { return Sweep(130, 60, t, 0.2); }, Pluck(0.002, 0.06), 0, 1.0);
        Crunch(b, 0, 0.15, 1400, 0.7, 11);
        Tone(b, 0.01, 0.15, [](double t) { return Sweep(420, 220, t, 0.15); }, Pluck(0.005, 0.05), 2, 0.18);
        break;
    case 12:  // unused: a soft chime
        len(0.35);
        Bell(b, 0, Note(88), 0.08, 0.5);
        break;
    case 13:  // hit: a punchy smack
        len(0.2);
        Crunch(b, 0, 0.12, 1800, 0.9, 13);
        Tone(b, 0, 0.2, [](double t) { return Sweep(170, 70, t, 0.12); }, Pluck(0.002, 0.04), 0, 0.9);
        break;
    case 14: {  // level up: a rising arpeggio to a shimmering chord
        len(1.3);
        const int run[] = {72, 76, 79, 84, 88, 91};
        for (int k = 0; k < 6; ++k)
            Tone(b, k * 0.075, 0.12, [=](double) { return Note(run[k]); }, Swell(0.12, 0.005), 2, 0.28);
        for (int m : {84, 88, 91, 96})
            Tone(b, 0.45, 0.85, [=](double t) { return Note(m) * (1 + 0.006 * std::sin(2 * kPi * 6 * t)); },
                 Swell(0.85, 0.03), 1, 0.2);
        break;
    }
    case 15:  // escape: pattering steps running off
        len(0.62);
        for (int k = 0; k < 12; ++k) {
            const double f = 1200 * std::pow(0.88, k);
            Tone(b, k * 0.045, 0.04, [=](double) { return f; }, Swell(0.04, 0.003), 1, 0.5 * (1 - k / 14.0));
            Crunch(b, k * 0.045, 0.02, 2500, 0.25, 150 + static_cast<uint32_t>(k));
        }
        break;
    case 16:  // spell cast: a rising shimmer
        len(0.72);
        for (int k = 0; k < 3; ++k)
            Tone(b, 0, 0.72, [=](double t) { return Sweep(600 * (1 + k * 0.5), 1800 * (1 + k * 0.5), t, 0.6); },
                 [](double t) { return std::sin(kPi * std::min(1.0, t / 0.72)) * (0.7 + 0.3 * std::sin(2 * kPi * 18 * t)); }, 0, 0.3);
        for (int k = 0; k < 5; ++k) Bell(b, 0.1 + k * 0.11, Note(91 + (k * 5) % 12), 0.04, 0.12);
        break;
    case 17:  // teleport: a warbling sweep up
        len(0.82);
        Tone(b, 0, 0.82, [](double t) { return Sweep(200, 2000, t, 0.8) * (1 + 0.08 * std::sin(2 * kPi * 14 * t)); },
             Swell(0.82, 0.3), 0, 0.6);
        Tone(b, 0, 0.82, [](double t) { return Sweep(203, 2030, t, 0.8) * (1 + 0.08 * std::sin(2 * kPi * 14 * t + 1)); },
             Swell(0.82, 0.3), 1, 0.3);
        break;
    case 18:  // unused: a soft pop
        len(0.3);
        Tone(b, 0, 0.3, [](double t) { return Sweep(600, 300, t, 0.1); }, Pluck(0.002, 0.05), 0, 0.8);
        break;
    case 19:  // long teleport: a long rise and fall, with an echo
        len(1.5);
        for (int echo = 0; echo < 3; ++echo)
            Tone(b, echo * 0.18, 1.1, [](double t) {
                     const double up = t < 0.55 ? Sweep(180, 1600, t, 0.55) : Sweep(1600, 300, t - 0.55, 0.55);
                     return up * (1 + 0.1 * std::sin(2 * kPi * 9 * t));
                 },
                 Swell(1.1, 0.5), 0, 0.55 * std::pow(0.45, echo));
        break;
    case 20:  // victory: a short fanfare
        len(1.25);
        Tone(b, 0, 0.1, [](double) { return Note(79); }, Swell(0.1, 0.005), 2, 0.25);
        Tone(b, 0.11, 0.1, [](double) { return Note(79); }, Swell(0.1, 0.005), 2, 0.25);
        Tone(b, 0.22, 0.1, [](double) { return Note(79); }, Swell(0.1, 0.005), 2, 0.25);
        for (int m : {72, 76, 79, 84})
            Tone(b, 0.34, 0.9, [=](double t) { return Note(m) * (1 + 0.005 * std::sin(2 * kPi * 5 * t)); },
                 Swell(0.9, 0.02), m == 84 ? 2 : 1, 0.2);
        break;
    case 21:  // warp: a whoosh and a dive and rise
        len(1.0);
        Whoosh(b, 0, 1.0, 400, 3000, 600, 0.35, 0.6, 21);
        Tone(b, 0, 1.0, [](double t) { return t < 0.4 ? Sweep(2000, 200, t, 0.4) : Sweep(200, 1200, t - 0.4, 0.6); },
             Swell(1.0, 0.15), 0, 0.5);
        break;
    default:
        break;
    }
    return b;
}

}  // namespace

Pcm MakeSound(int n)
{
    Pcm pcm;
    pcm.freq = kRate;
    if (n < 0 || n > 21) return pcm;
    Buffer b = Make(n);
    if (b.empty()) return pcm;
    // Take out any offset, fade the ends, then normalise to a common loudness.
    double mean = 0;
    for (double v : b) mean += v;
    mean /= static_cast<double>(b.size());
    const size_t fadeIn = static_cast<size_t>(Samples(0.003)), fadeOut = static_cast<size_t>(Samples(0.012));
    for (size_t i = 0; i < b.size(); ++i) {
        double v = b[i] - mean;
        if (i < fadeIn) v *= static_cast<double>(i) / fadeIn;
        if (i + fadeOut > b.size()) v *= static_cast<double>(b.size() - 1 - i) / fadeOut;
        b[i] = v;
    }
    double peak = 0;
    for (double v : b) peak = std::max(peak, std::fabs(v));
    const double gain = peak > 0 ? 0.8 * 32767 / peak : 0;
    pcm.samples.reserve(b.size());
    for (double v : b) pcm.samples.push_back(static_cast<int16_t>(std::lround(std::max(-32767.0, std::min(32767.0, v * gain)))));
    return pcm;
}

}  // namespace lnf::sample
