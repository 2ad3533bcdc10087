// PLACEHOLDER until attacks, sequences and the status bar land; delete each
// function as its real one is written, and this file when it is empty.
#include "player/player_state.h"

void update_player() {}
void update_attack(int, int) {}
void attack_enemies(const PlayerState&) {}
void draw_status_bar() {}
int remaining_seconds() { return player.time_limit - player.elapsed_ms / 1000; }
