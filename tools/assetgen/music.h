// Music from short text scores. A score is a few lines:
//
//   tempo 140            beats per minute; one step is an eighth note
//   loop yes             yes: tails wrap round so the track loops seamlessly
//   lead square 0.25     the melody's voice (square with its duty, triangle, sine, saw)
//   order A A B A        the sections in playing order
//   A.chords: C G Am F   one chord per bar (C, Cm, C7, F#m ...): bass and arpeggio
//   A.melody: E5:2 G5 r C6:4 | ...   notes with lengths in steps, r a rest, | bar lines
//   A.drums: k.h.s.h.    one bar of drum steps (k kick, s snare, h hat, . none), repeated
#pragma once

#include "sound_synth.h"

Mix render_score(const char* score);
