// The scores of every music track and jingle (format in music.h).
#include "music_scores.h"

// Stage 1: a bright walk over the hills.
const char* const SCORE_STAGE1 = R"(
tempo 144
loop yes
lead marimba 0.3
bass pluck_bass 0.34
comp arp triangle 0.08
kit wood
order A A B A C B
A.chords: C Am F G
A.melody: E5:2 G5:2 C6:2 G5:2 | A5:3 G5 E5:2 C5:2 | F5:2 A5:2 C6:2 A5:2 | G5:3 F5 E5:2 D5:2
A.drums: khshkksh
B.chords: F G Em Am
B.melody: A5:2 A5 G5 F5:2 E5:2 | D5:2 E5 F5 G5:4 | E5:2 E5 D5 C5:2 B4:2 | A4:2 C5:2 E5:4
B.drums: khshkksh
C.chords: F G C C
C.melody: C6:2 B5 A5 G5:2 F5:2 | E5:2 F5:2 G5:4 | C6:2 G5:2 E5:2 G5:2 | C6:8
C.drums: khshkhsh
)";

// Stage 2: down in the caves, in A minor.
const char* const SCORE_STAGE2 = R"(
tempo 120
loop yes
lead triangle 0.22
bass sub_bass 0.4
comp pad string_pad 0.035
kit taiko
echo 0.35
order A B A B C A
A.chords: Am Am F E
A.melody: A4:2 C5:2 E5:3 D5 | C5:2 B4:2 A4:4 | F4:2 A4:2 C5:3 B4 | G#4:6 r:2
A.drums: k.h.s.h.
B.chords: Dm Am E Am
B.melody: D5:3 E5 F5:2 E5:2 | C5:3 B4 A4:4 | G#4:2 B4:2 E5:4 | A4:6 r:2
B.drums: k.h.s.hh
C.chords: F G Em Am
C.melody: A5:4 G5:2 F5:2 | G5:4 F5:2 E5:2 | E5:2 D5:2 C5:2 B4:2 | A4:8
C.drums: k.hks.h.
)";

// Stage 3: a busy afternoon in town.
const char* const SCORE_STAGE3 = R"(
tempo 152
loop yes
lead organ 0.16
bass saw_bass 0.3
comp stab chip50 0.04
kit rock
order A A B C A B
A.chords: F Dm Bb C
A.melody: F5 r A5 r C6:2 A5:2 | D6:2 C6 A5 F5:4 | D5 r F5 r Bb5:2 A5:2 | G5:6 r:2
A.drums: khshkhsh
B.chords: Bb C Am Dm
B.melody: D6:2 C6:2 Bb5:2 A5:2 | G5:2 A5:2 C6:4 | C6:2 Bb5:2 A5:2 G5:2 | F5:2 A5:2 D5:4
B.drums: khshkhsh
C.chords: Gm C F F
C.melody: G5 A5 Bb5 G5 D6:4 | C6:2 Bb5:2 A5:2 G5:2 | F5:2 A5:2 C6:2 F6:2 | F6:8
C.drums: kkshkhsh
)";

// Stage 4: the last night, quick and minor.
const char* const SCORE_STAGE4 = R"(
tempo 164
loop yes
lead brass 0.17
bass saw_bass 0.32
comp arp chip25 0.05
kit electro
order A A B B A C C
A.chords: Dm Bb C Dm
A.melody: D5 D5 F5 D5 A5:2 G5:2 | F5 F5 G5 F5 E5:2 D5:2 | E5 E5 G5 E5 C6:2 Bb5:2 | A5:6 r:2
A.drums: kkshkksh
B.chords: Gm Dm A A7
B.melody: Bb5:2 A5:2 G5:2 F5:2 | A5:2 F5:2 D5:4 | E5:2 F5:2 G5:2 A5:2 | C#6:6 r:2
B.drums: kkshkksh
C.chords: Bb C Dm Dm
C.melody: D6:3 C6 Bb5:2 A5:2 | C6:3 Bb5 A5:2 G5:2 | A5:2 F5:2 D5:2 F5:2 | D5:8
C.drums: khshkhss
)";

// The mini game's shooting gallery.
const char* const SCORE_MINI_GAME = R"(
tempo 150
loop yes
lead chip12 0.2
bass pluck_bass 0.34
comp stab glass 0.05
kit march
order A B A B C A
A.chords: G Em C D
A.melody: G5:2 B5:2 D6:2 B5:2 | E6:2 D6:2 B5:4 | C6:2 E6:2 D6:2 C6:2 | A5:6 r:2
A.drums: khshkhsh
B.chords: C D G Em
B.melody: E6 D6 C6 B5 A5:4 | F#5 G5 A5 B5 C6:4 | B5:2 D6:2 G6:4 | E6:6 r:2
B.drums: khshkksh
C.chords: Am D G G
C.melody: A5:2 C6:2 E6:2 C6:2 | D6:2 C6:2 A5:2 F#5:2 | G5:2 B5:2 D6:2 B5:2 | G5:8
C.drums: khshkhsh
)";

// The ending: gentle, for reading the cast list.
const char* const SCORE_ENDING = R"(
tempo 88
loop yes
lead flute 0.24
bass sub_bass 0.36
comp harp glass 0.06
kit brush
order A B A C
A.chords: F C Dm Bb
A.melody: A5:4 G5:2 F5:2 | E5:4 C5:4 | F5:3 G5 A5:2 D6:2 | C6:8
A.drums: h...h...
B.chords: Bb F Gm C
B.melody: D6:4 C6:2 Bb5:2 | A5:4 F5:4 | G5:3 A5 Bb5:2 G5:2 | C6:6 r:2
B.drums: h...h...
C.chords: Bb C F F
C.melody: D6:2 C6:2 Bb5:2 A5:2 | G5:2 A5:2 Bb5:4 | A5:2 G5:2 F5:2 G5:2 | F5:8
C.drums: h...h...
)";

// The title: cheerful, in G.
const char* const SCORE_TITLE = R"(
tempo 132
loop yes
lead chip25 0.2
bass round_bass 0.32
comp arp thin_arp 0.05
kit rock
order A A B C A
A.chords: G C D G
A.melody: D5 G5 B5 D6 B5:2 G5:2 | E5 G5 C6 E6 C6:2 A5:2 | F#5 A5 D6 F#6 D6:2 A5:2 | G5:6 r:2
A.drums: khshkhsh
B.chords: Em C Am D
B.melody: E6:2 B5:2 G5:2 B5:2 | C6:2 G5:2 E5:4 | A5:2 C6:2 E6:2 D6:2 | D6:6 r:2
B.drums: khshkhsh
C.chords: C D Bm Em
C.melody: E6 D6 C6 D6 E6:2 G6:2 | F#6 E6 D6 E6 F#6:4 | D6:2 B5:2 F#5:2 B5:2 | E5:6 r:2
C.drums: khshkksh
)";

// A life is lost: a short slide down.
const char* const SCORE_MISS = R"(
tempo 110
loop no
lead chip50 0.2
order A
A.chords: C Cm
A.melody: G5 F#5 F5 E5 D#5:2 D5:2 | C5:6 r:2
)";

// The stage card's fanfare.
const char* const SCORE_CLEAR = R"(
tempo 160
loop no
lead chip25 0.2
order A
A.chords: G C
A.melody: G5 A5 B5 D6 F6:2 D6:2 | E6:6 r:2
A.drums: k.s.k.ss
)";

// Off we go: the game starts.
const char* const SCORE_START = R"(
tempo 180
loop no
lead chip25 0.2
order A
A.chords: C
A.melody: C6 E6 G6 C7:4 r
)";
