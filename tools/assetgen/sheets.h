// Every picture the game loads, one maker per file of the data folder.
#pragma once

#include "image.h"

Image make_player_sheet();    // 8 x 5 tiles of 32 x 48
Image make_player2_sheet();   // 4 x 5 tiles of 64 x 48
Image make_player3_sheet();   // 5 x 5 tiles of 64 x 64
Image make_enemy01_sheet();   // 8 x 5 tiles of 32 x 48, kinds 0..9
Image make_enemy02_sheet();   // 8 x 4 tiles of 64 x 64, kinds 10..14
Image make_mapchip_sheet();   // 16 x 12 tiles of 32 x 32
Image make_effect_sheet();    // 8 x 8 tiles of 64 x 64
Image make_statusbar_sheet(); // 1 x 4 panels of 192 x 64
Image make_number_sheet();    // 10 digits of 32 x 64
Image make_number2_sheet();   // 10 digits of 16 x 24
Image make_queue_end_sheet(); // 4 tiles of 80 x 80
Image make_gate_sheet();      // 2 tiles of 48 x 96
Image make_title_picture();   // 640 x 480
Image make_space_prompt();
Image make_start_prompt();         // the same prompt when a pad was used last
Image make_gameover_picture();     // 640 x 480, transparent around the lettering
Image make_background(int number); // 640 x 480, number 1..20
// The same background at 320 x 240, before its pixels are doubled.
Image paint_background_half(int number);

// One enemy sprite: kind 0..14, frame 0..3, in its 32 x 48 or 64 x 64 box.
Image enemy_sprite(int kind, int frame);
