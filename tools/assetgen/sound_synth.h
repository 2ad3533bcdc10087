// A small synthesiser: square, triangle, sine, saw and noise voices with
// envelopes and pitch slides, mixed into a float buffer.
#pragma once

#include <cstdint>
#include <vector>

constexpr int SOUND_RATE = 22050;

enum class Wave { Square, Triangle, Sine, Saw, Noise };

struct Tone {
    double start = 0;    // seconds
    double length = 0.1; // seconds from the start to the release
    double freq = 440;   // Hz at the start
    double freq_end = 0; // Hz at the release (0: no slide)
    Wave wave = Wave::Square;
    double volume = 0.3;
    double duty = 0.5; // square pulse width
    double attack = 0.004, decay = 0.08, sustain = 0.7, release = 0.05;
    double vibrato = 0; // depth in semitones, at 6 Hz
    double lowpass = 0; // 0: off; else the one-pole filter's coefficient 0..1
};

struct Mix {
    std::vector<float> samples;
    // Adds a tone; with wrap set, whatever runs past the end is folded back
    // onto the start so the buffer loops without a seam.
    void add(const Tone& tone, bool wrap = false);
    double seconds() const { return double(samples.size()) / SOUND_RATE; }
};

Mix silence(double seconds);
// Frequency of a note name such as "C5", "F#3", "Bb4"; 0 for an unknown name.
double note_freq(const char* name);
