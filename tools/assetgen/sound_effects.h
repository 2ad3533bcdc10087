// Each effect as a mix, named by what it sounds like.
#pragma once

#include "sound_synth.h"

Mix effect_hurt();
Mix effect_kick();
Mix effect_jump();
Mix effect_coin();
Mix effect_wind_cut();
Mix effect_high_jump();
Mix effect_pose();
Mix effect_sword();
Mix effect_pickup();
Mix effect_block();
Mix effect_gun();
Mix effect_time_up();
Mix effect_one_up();
Mix effect_game_over();
Mix effect_game_over_low();
Mix effect_cursor();
Mix effect_target();
