// Music from short text scores. A score is a few lines:
//
//   tempo 140            beats per minute; one step is an eighth note
//   loop yes             yes: tails wrap round so the track loops seamlessly
//   lead flute 0.25      the melody's voice and volume (voices in music_voices.cpp)
//   bass sub_bass 0.4    the bass's voice and volume
//   comp harp glass 0.06 how the chords are played (arp, harp, stab, pad, none), voice, volume
//   kit taiko            the drum kit
//   echo 0.3             the melody again three steps later, this much softer
//   order A A B A        the sections in playing order
//   A.chords: C G Am F   one chord per bar (C, Cm, C7, F#m ...): bass and arpeggio
//   A.melody: E5:2 G5 r C6:4 | ...   notes with lengths in steps, r a rest, | bar lines
//   A.drums: k.h.s.h.    one bar of drum steps (k kick, s snare, h hat, . none), repeated
#pragma once

#include "sound_synth.h"

Mix render_score(const char* score);
