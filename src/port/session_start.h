// The state a session starts with, kept right after start_session and before
// any frame. A run recorded from a fresh session (hiscore.replay) can then be
// played again from its first frame in the middle of another run, whatever
// the live game has played since, without opening the kit again.
#pragma once

#include "shell/session.h"

// Right after start_session.
void keep_session_start();

// Puts the state a fresh session with these options (their seed and start-up
// settings) begins with into the game. False when no start was kept.
bool enter_session_start(const SessionOptions& options);
