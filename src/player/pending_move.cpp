// PLACEHOLDER until player movement lands; delete with the real move_player.
#include "player/player_state.h"

void move_player() {}
