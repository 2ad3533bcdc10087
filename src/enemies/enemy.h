// Enemies: the record, the kinds, movement, drawing, hits and the spawners.
#pragma once

#include <cstdint>

#include "shell/state_list.h"
#include "world/world.h"

// The kinds, named for what they are; a map places kind k with the code 129 + k.
enum EnemyKindId : int8_t {
    KIND_FLOWER = 0,         // walks; turns at ledges and walls
    KIND_ISLAND = 1,         // walks; also turns at random
    KIND_FACE = 2,           // walks off ledges
    KIND_JUMP_WIRE = 3,      // jumps from rest on a timer
    KIND_CAPACITOR = 4,      // hops towards the player, travels only in the air
    KIND_AMMONITE = 5,       // walks towards the player, off ledges
    KIND_METAL_ALPACA = 6,   // walks; cannot be hurt
    KIND_LONG_NECK = 7,      // jumps when the player jumps
    KIND_FAKE_FISH = 8,      // hovers, then dashes at a close player
    KIND_SPIKE = 9,          // stands still; cannot be hurt
    KIND_CLOTH = 10,         // flies at random through walls
    KIND_RICE_COOKER = 11,   // stands still; buds offspring
    KIND_EUGLENA = 12,       // homes in on the player through walls
    KIND_ONE_EYED_BOMB = 13, // walks; also turns at random
    KIND_TARGET = 14,        // the mini game's target
};
constexpr int ENEMY_KINDS = 15;
// Kinds from here on have 64 x 64 sprites; those before, 32 x 48.
constexpr int FIRST_LARGE_KIND = KIND_CLOTH;

// How a kind moves outside the mini game.
enum EnemyMotion : uint8_t {
    MOTION_WALK, // gravity, floors and walls, with the kind's own habits
    MOTION_FLY,  // random flights through walls
    MOTION_HOME, // straight at the player through walls
};

// clang-format off
#define ENEMY_FIELDS(X)                                                                        \
    X(int32_t, x, 0)             /* world x of the sprite box's top-left corner */             \
    X(int32_t, y, 0)             /* world y of that corner */                                  \
    X(double, vx, 0.0)           /* px/frame: magnitude by facing, or signed (fish, cloth) */  \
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

// Fixed values of one kind (the hitbox, speeds, hit points, immunity) and
// its way of moving.
struct EnemyKind {
    const char* name; // shown in the ending's cast list (UTF-8)
    int box_left, box_top, box_right, box_bottom;
    double vx, vy;
    int8_t hp_max;
    bool immune;        // attacks have no effect
    EnemyMotion motion; // outside the mini game
    bool buds;          // places offspring on the stages that have them
};
extern const EnemyKind enemy_kinds[ENEMY_KINDS];

// Codes past the last kind never fill a slot; these still read them safely.
inline bool known_kind(int kind) {
    return kind >= 0 && kind < ENEMY_KINDS;
}
inline EnemyMotion motion_of(const Enemy& enemy) {
    return known_kind(enemy.kind) ? enemy_kinds[enemy.kind].motion : MOTION_WALK;
}
inline bool buds_offspring(const Enemy& enemy) {
    return known_kind(enemy.kind) && enemy_kinds[enemy.kind].buds;
}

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
// A budding parent whose timer is 1 places an offspring (stages 3 and 4).
// Called only when the parent's update_enemy moved it: a parent frozen with
// its timer at 1 must not place one on every frame it waits.
void spawn_offspring(const Enemy& parent);
