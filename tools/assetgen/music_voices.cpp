#include "music_voices.h"

#include <cstdio>
#include <cstdlib>

namespace {

const Voice VOICES[] = {
    // name       wave            duty   attack decay sust  rel   lowpass vib  ratio level partial
    {"chip25", Wave::Square, 0.25, 0.004, 0.12, 0.65, 0.06, 0, 0, 0, 0, Wave::Sine},
    {"chip50", Wave::Square, 0.5, 0.004, 0.1, 0.6, 0.05, 0, 0, 0, 0, Wave::Sine},
    {"chip12", Wave::Square, 0.125, 0.004, 0.12, 0.65, 0.06, 0, 0, 0, 0, Wave::Sine},
    {"triangle", Wave::Triangle, 0.5, 0.004, 0.12, 0.65, 0.06, 0, 0, 0, 0, Wave::Sine},
    // a breathy whistle: slow onset, always a little vibrato, a faint octave
    {"flute", Wave::Sine, 0.5, 0.035, 0.1, 0.8, 0.1, 0, 0.12, 2, 0.18, Wave::Triangle},
    // a marimba: struck, short, with the bar's high fourth partial
    {"marimba", Wave::Sine, 0.5, 0.001, 0.22, 0.08, 0.12, 0, 0, 4, 0.3, Wave::Sine},
    // brass: a dull saw doubled a few cents sharp
    {"brass", Wave::Saw, 0.5, 0.025, 0.15, 0.7, 0.07, 0.22, 0, 1.006, 0.8, Wave::Saw},
    // an organ: a soft square with a sine an octave up, no decay
    {"organ", Wave::Square, 0.5, 0.006, 0.05, 0.9, 0.04, 0.3, 0, 2, 0.6, Wave::Sine},
    // basses
    {"round_bass", Wave::Triangle, 0.5, 0.004, 0.15, 0.6, 0.04, 0, 0, 0, 0, Wave::Sine},
    {"pluck_bass", Wave::Square, 0.5, 0.002, 0.1, 0.3, 0.03, 0.12, 0, 0, 0, Wave::Sine},
    {"sub_bass", Wave::Sine, 0.5, 0.01, 0.2, 0.7, 0.06, 0, 0, 2, 0.15, Wave::Triangle},
    {"saw_bass", Wave::Saw, 0.5, 0.003, 0.12, 0.5, 0.04, 0.1, 0, 0, 0, Wave::Sine},
    // soft chord voices
    {"thin_arp", Wave::Square, 0.125, 0.004, 0.06, 0.4, 0.03, 0, 0, 0, 0, Wave::Sine},
    {"glass", Wave::Sine, 0.5, 0.002, 0.3, 0.2, 0.15, 0, 0, 3, 0.2, Wave::Sine},
    {"string_pad", Wave::Saw, 0.5, 0.15, 0.3, 0.8, 0.2, 0.06, 0, 1.004, 0.9, Wave::Saw},
};

Tone drum(Wave wave, double freq, double freq_end, double length, double volume, double decay,
          double sustain, double release, double lowpass = 0, double attack = 0.001) {
    Tone t;
    t.wave = wave;
    t.freq = freq;
    t.freq_end = freq_end;
    t.length = length;
    t.volume = volume;
    t.attack = attack;
    t.decay = decay;
    t.sustain = sustain;
    t.release = release;
    t.lowpass = lowpass;
    return t;
}

const Tone NONE = drum(Wave::Sine, 100, 0, 0.01, 0, 0.01, 0, 0.01);

const DrumKit KITS[] = {
    // the plain chip kit: thumping sine kick, noise snare with a body, tick hat
    {"rock", drum(Wave::Sine, 140, 45, 0.12, 0.55, 0.1, 0.3, 0.04),
     drum(Wave::Noise, 6000, 0, 0.09, 0.22, 0.08, 0.2, 0.05, 0.5),
     drum(Wave::Triangle, 190, 140, 0.09, 0.2, 0.08, 0.2, 0.05),
     drum(Wave::Noise, 11000, 0, 0.02, 0.08, 0.02, 0.1, 0.02)},
    // a drum machine: long booming kick, a clap, a hissing open hat
    {"electro", drum(Wave::Sine, 110, 36, 0.22, 0.7, 0.2, 0.45, 0.06),
     drum(Wave::Noise, 3000, 0, 0.12, 0.3, 0.1, 0.25, 0.06, 0.3, 0.003), NONE,
     drum(Wave::Noise, 15000, 0, 0.05, 0.09, 0.05, 0.3, 0.04)},
    // deep drums for the caves: low toms and a rim click
    {"taiko", drum(Wave::Triangle, 95, 50, 0.25, 0.65, 0.2, 0.3, 0.1),
     drum(Wave::Triangle, 170, 110, 0.15, 0.45, 0.12, 0.25, 0.06),
     drum(Wave::Noise, 2000, 0, 0.06, 0.1, 0.05, 0.2, 0.04, 0.1),
     drum(Wave::Sine, 820, 760, 0.015, 0.14, 0.015, 0.1, 0.01)},
    // brushes for the ending: a soft kick, a swept snare, a shaker
    {"brush", drum(Wave::Sine, 90, 50, 0.1, 0.3, 0.1, 0.3, 0.05),
     drum(Wave::Noise, 4000, 0, 0.2, 0.12, 0.15, 0.3, 0.1, 0.15, 0.03), NONE,
     drum(Wave::Noise, 8000, 0, 0.05, 0.06, 0.05, 0.3, 0.04, 0.3, 0.02)},
    // woodblocks for a walk over the hills
    {"wood", drum(Wave::Sine, 160, 60, 0.08, 0.5, 0.07, 0.2, 0.03),
     drum(Wave::Sine, 950, 820, 0.03, 0.3, 0.03, 0.1, 0.02),
     drum(Wave::Noise, 5000, 0, 0.02, 0.08, 0.02, 0.1, 0.01, 0.6),
     drum(Wave::Sine, 2100, 2000, 0.01, 0.1, 0.01, 0.05, 0.01)},
    // a marching band for the shooting gallery: tight, high snare
    {"march", drum(Wave::Triangle, 120, 70, 0.14, 0.5, 0.12, 0.3, 0.05),
     drum(Wave::Noise, 7000, 0, 0.12, 0.3, 0.1, 0.3, 0.06, 0.7),
     drum(Wave::Triangle, 260, 210, 0.08, 0.16, 0.07, 0.2, 0.04),
     drum(Wave::Noise, 9000, 0, 0.015, 0.1, 0.015, 0.1, 0.01)},
};

template <typename T, size_t N> const T& named(const T (&table)[N], const std::string& name) {
    for (const T& item : table)
        if (name == item.name) return item;
    std::fprintf(stderr, "score: unknown voice or drum kit '%s'\n", name.c_str());
    std::exit(1);
}

} // namespace

const Voice& voice_named(const std::string& name) {
    return named(VOICES, name);
}

const DrumKit& kit_named(const std::string& name) {
    return named(KITS, name);
}

void play_note(Mix& m, const Voice& v, double start, double length, double freq, double volume,
               bool wrap, double vibrato) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.wave = v.wave;
    t.duty = v.duty;
    t.volume = volume;
    t.attack = v.attack;
    t.decay = v.decay;
    t.sustain = v.sustain;
    t.release = v.release;
    t.lowpass = v.lowpass;
    t.vibrato = v.vibrato > 0 ? v.vibrato : vibrato;
    m.add(t, wrap);
    if (v.partial_level > 0) {
        t.freq = freq * v.partial_ratio;
        t.wave = v.partial_wave;
        t.volume = volume * v.partial_level;
        m.add(t, wrap);
    }
}

void play_drum(Mix& m, const DrumKit& kit, char hit, double at, bool wrap) {
    const Tone* parts[2] = {nullptr, nullptr};
    if (hit == 'k')
        parts[0] = &kit.kick;
    else if (hit == 's')
        parts[0] = &kit.snare, parts[1] = &kit.snare_body;
    else if (hit == 'h')
        parts[0] = &kit.hat;
    for (const Tone* p : parts)
        if (p && p->volume > 0) {
            Tone t = *p;
            t.start = at;
            m.add(t, wrap);
        }
}
