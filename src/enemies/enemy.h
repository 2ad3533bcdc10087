// Enemies: the record, the kinds, movement, drawing, hits and the spawners.
#pragma once

#include <cstdint>

#include "shell/state_list.h"
#include "world/world.h"

constexpr int8_t TARGET_KIND = 14; // the mini game's target
constexpr int ENEMY_KINDS = 15;

// clang-format off
#define ENEMY_FIELDS(X)                                                                        \
    X(int32_t, x, 0)             /* world x of the sprite box's top-left corner */             \
    X(int32_t, y, 0)             /* world y of that corner */                                  \
    X(double, vx, 0.0)           /* px/frame: magnitude by facing, or signed (kinds 8, 10) */   \
    X(double, vy, 0.0)           /* px/frame, + down */                                        \
    X(int32_t, box_left, 0)      /* hitbox offsets from (x, y), edges inclusive */             \
    X(int32_t, box_top, 0)                                                                     \
    X(int32_t, box_right, 0)                                                                   \
    X(int32_t, box_bottom, 0)                                                                  \
    X(int8_t, kind, 0)           /* 0..14 */                                                   \
    X(int8_t, hp_max, 0)         /* the kind's hit points */                                   \
    X(int8_t, hp, 0)             /* hits still needed */                                       \
    X(bool, active, false)       /* slot in use */                                             \
    X(bool, airborne, false)     /* falling or jumping; gravity applies */                     \
    X(bool, dying, false)        /* defeated; the defeat blink runs */                         \
    X(bool, immune, false)       /* attacks have no effect */                                  \
    X(bool, facing_right, false) /* walks right and is drawn mirrored */                       \
    X(int32_t, anim_counter, 0)  /* walk cycle 0..39 */                                        \
    X(int32_t, stun_timer, 0)    /* frames of the hit blink; frozen meanwhile */               \
    X(int32_t, dying_timer, 0)   /* frames of the defeat blink */                              \
    X(int32_t, action_timer, 0)  /* per-kind jump, turn, flight, offspring timer or dash latch */
// clang-format on

struct Enemy {
    ENEMY_FIELDS(FIELD_DECLARE)
};

extern Enemy enemies[ENEMY_SLOTS];

// Fixed values of one kind (the hitbox, speeds, hit points, immunity).
struct EnemyKind {
    const char* name; // shown in the ending's cast list (UTF-8)
    int box_left, box_top, box_right, box_bottom;
    double vx, vy;
    int8_t hp_max;
    bool immune;
};
extern const EnemyKind enemy_kinds[ENEMY_KINDS];

// Sets a slot up as a fresh enemy of kind standing in map cell (row, column).
void init_enemy(int row, Enemy& enemy, int8_t kind, int column);
// One frame of a live enemy: gate, motion by kind, contact damage. False
// when the gate held it still (stunned, dying or far off).
bool update_enemy(Enemy& enemy);
// Draws the enemy and runs its walk cycle and blinks; frees it after its defeat blink.
void draw_enemy(Enemy& enemy);
// Applies one attack box to one enemy: stun, defeat, score.
void hit_enemy(Enemy& enemy, int origin_x, int origin_y, int left, int top, int right, int bottom);
// Mini game: runs every target and keeps up to six in the field.
void spawn_targets();
// A kind-11 parent whose timer is 1 places an offspring (stages 3 and 4).
// Called only when the parent's update_enemy moved it: a parent frozen with
// its timer at 1 must not place one on every frame it waits.
void spawn_offspring(const Enemy& parent);
// First free enemy slot, or nullptr.
Enemy* free_enemy_slot();
