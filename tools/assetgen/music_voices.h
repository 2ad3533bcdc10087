// The instruments and drum kits the scores choose from by name, so that every
// track can have its own colour while the notes stay in the score.
#pragma once

#include <string>

#include "sound_synth.h"

struct Voice {
    const char* name;
    Wave wave;
    double duty;
    double attack, decay, sustain, release;
    double lowpass; // 0: off
    double vibrato; // semitones on every note; 0: only long lead notes waver
    // a second partial at a frequency ratio (2: an octave up; near 1: a chorus)
    double partial_ratio, partial_level;
    Wave partial_wave;
};

struct DrumKit {
    const char* name;
    Tone kick, snare, snare_body, hat; // a body of volume 0 is left out
};

// Stops the generator with a message naming the unknown voice or kit.
const Voice& voice_named(const std::string& name);
const DrumKit& kit_named(const std::string& name);

// One note of a voice at a volume; length is from the start to the release.
void play_note(Mix& m, const Voice& v, double start, double length, double freq, double volume,
               bool wrap, double vibrato = 0);
// One drum step: k kick, s snare, h hat; anything else is a rest.
void play_drum(Mix& m, const DrumKit& kit, char hit, double at, bool wrap);
