// The short effects, each a handful of synthesised tones.
#include "sound_effects.h"

namespace {

// Sets five fields and leaves the rest at Tone's defaults, such as a 0.05 s release. The helpers
// below take a tone by value and return the changed copy, so they nest in any order.
Tone tone(double start, double length, double freq, Wave wave, double volume) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.wave = wave;
    t.volume = volume;
    return t;
}

Mix of(std::initializer_list<Tone> tones) {
    Mix m;
    for (const Tone& t : tones)
        m.add(t);
    return m;
}

// The target must be above zero, since Mix::add reads a freq_end of 0 as no slide. The pitch
// arrives when length runs out and stays there through the release.
Tone slide(Tone t, double to) {
    t.freq_end = to;
    return t;
}

// If attack and decay together outlast length, the release sets in before the sustain level is
// reached.
Tone shaped(Tone t, double attack, double decay, double sustain, double release) {
    t.attack = attack;
    t.decay = decay;
    t.sustain = sustain;
    t.release = release;
    return t;
}

Tone filtered(Tone t, double lowpass) {
    t.lowpass = lowpass;
    return t;
}

} // namespace

// For a noise tone freq is no pitch but the number of fresh random values per second, here 4000.
Mix effect_hurt() {
    return of(
        {slide(tone(0, 0.3, 700, Wave::Square, 0.4), 90),
         shaped(filtered(tone(0, 0.12, 4000, Wave::Noise, 0.35), 0.4), 0.001, 0.1, 0.3, 0.1)});
}

Mix effect_kick() {
    return of(
        {shaped(slide(tone(0, 0.1, 180, Wave::Sine, 0.8), 50), 0.001, 0.08, 0.4, 0.04),
         shaped(filtered(tone(0, 0.03, 8000, Wave::Noise, 0.3), 0.6), 0.001, 0.03, 0.1, 0.02)});
}

Mix effect_jump() {
    return of({slide(tone(0, 0.14, 280, Wave::Square, 0.35), 880)});
}

// The second note starts at 0.06 s, just as the first one's length ends, so the first fades out
// beneath it.
Mix effect_coin() {
    return of({tone(0, 0.06, 988, Wave::Square, 0.3),
               shaped(tone(0.06, 0.3, 1319, Wave::Square, 0.3), 0.002, 0.3, 0.2, 0.1)});
}

Mix effect_wind_cut() {
    // The 0.12 s attack makes the noise swell instead of strike, and the low filter coefficient of
    // 0.08 dulls it.
    Tone whoosh =
        shaped(filtered(tone(0, 0.3, 9000, Wave::Noise, 0.5), 0.08), 0.12, 0.15, 0.4, 0.12);
    return of(
        {whoosh, slide(shaped(tone(0.05, 0.25, 500, Wave::Sine, 0.08), 0.1, 0.1, 0.3, 0.1), 1400)});
}

// Both slides rise by the same ratio (1300 / 220 = 650 / 110), so the triangle stays an octave
// below the square all the way.
Mix effect_high_jump() {
    return of({slide(tone(0, 0.28, 220, Wave::Square, 0.28), 1300),
               slide(tone(0, 0.28, 110, Wave::Triangle, 0.3), 650)});
}

Mix effect_pose() {
    Mix m;
    const double notes[] = {1047, 1319, 1568, 2093};
    // Each note starts 0.06 s later and is that much shorter, so all four release together at 0.5
    // s: the last runs 0.18 + 0.32.
    for (int i = 0; i < 4; ++i)
        m.add(shaped(tone(i * 0.06, 0.5 - i * 0.06, notes[i], Wave::Square, 0.18), 0.002, 0.2, 0.4,
                     0.3));
    m.add(shaped(tone(0, 0.1, 10000, Wave::Noise, 0.08), 0.001, 0.1, 0.2, 0.2));
    return m;
}

Mix effect_sword() {
    Tone swish = shaped(filtered(tone(0, 0.16, 9000, Wave::Noise, 0.5), 0.2), 0.03, 0.1, 0.3, 0.08);
    Tone ring = shaped(tone(0.04, 0.2, 2200, Wave::Sine, 0.15), 0.002, 0.2, 0.2, 0.15);
    return of({swish, ring, slide(tone(0, 0.12, 900, Wave::Triangle, 0.1), 300)});
}

Mix effect_pickup() {
    Mix m;
    const double notes[] = {784, 988, 1175, 1568};
    for (int i = 0; i < 4; ++i)
        m.add(tone(i * 0.07, 0.07, notes[i], Wave::Square, 0.25));
    // Takes over at 4 x 0.07 = 0.28 s, where the run ends, and holds its last pitch.
    m.add(shaped(tone(0.28, 0.25, 1568, Wave::Triangle, 0.25), 0.002, 0.2, 0.3, 0.1));
    return m;
}

Mix effect_block() {
    return of({shaped(slide(tone(0, 0.1, 320, Wave::Square, 0.35), 120), 0.001, 0.08, 0.4, 0.05),
               shaped(tone(0, 0.08, 90, Wave::Triangle, 0.5), 0.001, 0.06, 0.4, 0.04)});
}

Mix effect_gun() {
    return of(
        {slide(tone(0, 0.18, 1800, Wave::Square, 0.3), 250),
         shaped(filtered(tone(0, 0.05, 6000, Wave::Noise, 0.2), 0.5), 0.001, 0.05, 0.1, 0.03)});
}

Mix effect_time_up() {
    Mix m;
    // The default release carries each 0.14 s beep to 0.19 s, just past the 0.18 s step, so no
    // silence falls between them.
    for (int i = 0; i < 6; ++i)
        m.add(tone(i * 0.18, 0.14, i % 2 ? 660 : 880, Wave::Square, 0.3));
    return m;
}

Mix effect_one_up() {
    Mix m;
    const double notes[] = {659, 784, 1319, 1047, 1175, 1568};
    for (int i = 0; i < 6; ++i)
        m.add(tone(i * 0.09, 0.09, notes[i], Wave::Square, 0.26));
    return m;
}

Mix effect_game_over() {
    Mix m;
    const double notes[] = {392, 370, 349};
    for (int i = 0; i < 3; ++i)
        m.add(tone(i * 0.3, 0.26, notes[i], Wave::Square, 0.3));
    Tone last = shaped(tone(0.9, 0.9, 330, Wave::Square, 0.3), 0.01, 0.3, 0.6, 0.3);
    // No helper sets vibrato, so it is set by hand, and before add, which renders the tone at
    // once.
    last.vibrato = 0.4;
    m.add(last);
    return m;
}

Mix effect_game_over_low() {
    Mix m;
    // Release comes on top of length, so the chord lasts 1.6 + 0.6 = 2.2 s.
    for (double f : {130.8, 155.6, 196.0})
        m.add(shaped(tone(0, 1.6, f, Wave::Triangle, 0.3), 0.05, 1.0, 0.4, 0.6));
    return m;
}

Mix effect_cursor() {
    return of({shaped(tone(0, 0.03, 1200, Wave::Square, 0.3), 0.001, 0.03, 0.5, 0.02)});
}

Mix effect_target() {
    return of({shaped(filtered(tone(0, 0.12, 5000, Wave::Noise, 0.4), 0.35), 0.001, 0.1, 0.3, 0.1),
               shaped(tone(0, 0.2, 1760, Wave::Square, 0.2), 0.001, 0.2, 0.2, 0.1),
               shaped(tone(0.08, 0.2, 2637, Wave::Square, 0.15), 0.001, 0.2, 0.2, 0.1)});
}
