// The text scores of the music tracks and jingles.
#pragma once

extern const char* const SCORE_STAGE1;
extern const char* const SCORE_STAGE2;
extern const char* const SCORE_STAGE3;
extern const char* const SCORE_STAGE4;
extern const char* const SCORE_MINI_GAME;
extern const char* const SCORE_ENDING;
extern const char* const SCORE_TITLE;
extern const char* const SCORE_MISS;
extern const char* const SCORE_CLEAR;
extern const char* const SCORE_START;
