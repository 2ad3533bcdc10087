// The words the game draws follow the player: the language of the settings,
// the keys and buttons as bound now, and prompts that name the pad's buttons
// when a pad was pressed last (or always, when the command line asks, for
// tests and goldens of a headless run).
#pragma once

// Before each frame of the game.
void follow_player_wording(bool pad_prompts_asked);
