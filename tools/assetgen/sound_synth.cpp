/*
 * Renders tones one after another into a shared float buffer. For each sample Mix::add works out
 * envelope, pitch, phase, wave shape and filter in turn, then adds the result to what is there.
 * Nothing is clamped, so overlapping tones may pass 1.0 and the level has to be settled after
 * mixing. A loop needs its full length first, as silence gives it, because wrap folds at the
 * buffer's current size.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// A 16-bit LFSR: the same noise on every run.
struct Lfsr {
    uint16_t state = 0xACE1u;
    double next() {
        uint16_t bit = ((state >> 0) ^ (state >> 2) ^ (state >> 3) ^ (state >> 5)) & 1u;
        state = uint16_t((state >> 1) | (bit << 15));
        return (state & 1u) ? 1.0 : -1.0;
    }
};
} // namespace

void Mix::add(const Tone& t, bool wrap) {
    int start = int(std::lround(t.start * SOUND_RATE));
    int held = int(t.length * SOUND_RATE), total = held + int(t.release * SOUND_RATE);
    double phase = 0, filtered = 0, noise_hold = 0;
    Lfsr lfsr;
    lfsr.state = uint16_t(0xACE1u ^ uint16_t(t.freq * 7));
    for (int i = 0; i < total; ++i) {
        double time = double(i) / SOUND_RATE;
        double env;
        if (time < t.attack)
            env = time / t.attack;
        else if (time < t.attack + t.decay)
            env = 1 - (1 - t.sustain) * (time - t.attack) / t.decay;
        else
            env = t.sustain;
        // The release scales whatever the envelope gives at that moment, so a tone cut off during
        // its decay fades without a jump.
        if (i >= held) env *= 1 - double(i - held) / std::max(1, total - held);
        double progress = std::min(1.0, double(i) / std::max(1, held));
        // Slides by equal ratios, not equal steps in Hz: from 220 to 880 the halfway pitch is 440.
        double f = t.freq_end > 0 ? t.freq * std::pow(t.freq_end / t.freq, progress) : t.freq;
        if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato * std::sin(2 * M_PI * 6 * time) / 12);
        double prev = phase;
        phase = std::fmod(phase + f / SOUND_RATE, 1.0);
        double v = 0;
        switch (t.wave) {
        case Wave::Square:
            // centred on zero: a narrow pulse would otherwise carry a DC offset
            v = (phase < t.duty ? 1 : -1) - (2 * t.duty - 1);
            break;
        case Wave::Triangle:
            v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            break;
        case Wave::Sine:
            v = std::sin(2 * M_PI * phase);
            break;
        case Wave::Saw:
            v = 2 * phase - 1;
            break;
        case Wave::Noise:
            // A fall in phase marks a new period; the random value is held until then.
            if (phase < prev) noise_hold = lfsr.next();
            v = noise_hold;
            break;
        }
        // Moves the output a fraction of the way to the input each sample, so a smaller
        // coefficient sounds duller.
        if (t.lowpass > 0) v = filtered += t.lowpass * (v - filtered);
        int at = start + i;
        // An empty buffer has no length to fold at, so there the tone simply extends it.
        if (wrap && !samples.empty()) at %= int(samples.size());
        if (at >= int(samples.size())) samples.resize(size_t(at) + 1, 0.0f);
        samples[size_t(at)] += float(v * env * t.volume);
    }
}

Mix silence(double seconds) {
    Mix m;
    m.samples.assign(size_t(seconds * SOUND_RATE), 0.0f);
    return m;
}

double note_freq(const char* name) {
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semi = semis[letter - 'A'], i = 1;
    if (name[i] == '#')
        ++semi, ++i;
    else if (name[i] == 'b')
        --semi, ++i;
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    int octave = name[i] - '0';
    // A4 gives 12 x 5 + 9 = 69, hence 440 Hz; Bb4 gives 70.
    int midi = 12 * (octave + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
