#include "enemies/enemy.h"
#include "player/attack_boxes.h"
#include "player/player_sequences.h"
#include "player/player_state.h"
#include "shell/assets.h"

namespace {

enum Weapon { KICK = 0, SWORD = 1, GUN = 2 };

// Tiles of player2_tiles by attack frame; the last row's end is the attack's last frame.
constexpr FrameRange KICK_FRAMES[] = {{0, 2, 4}, {3, 8, 5}, {9, 11, 4}};
constexpr FrameRange SWORD_FRAMES[] = {{0, 3, 0}, {4, 8, 6}, {9, 12, 12}, {13, 24, 7}, {25, 29, 6}};
constexpr FrameRange GUN_FRAMES[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}, {12, 21, 3}, {22, 37, 2}};
// The slash grows and shrinks: effect tiles 0, 1, 2, 1, 0, two frames each.
constexpr FrameRange SLASH_FRAMES[] = {
    {9, 10, 0}, {11, 12, 1}, {13, 14, 2}, {15, 16, 1}, {17, 18, 0}};

constexpr int KICK_SOUND_FRAME = 3, KICK_HITS_FROM = 3, KICK_HITS_TO = 10;
constexpr int SWORD_SOUND_FRAME = 8, SLASH_FROM = 9, SLASH_TO = 18;
constexpr int GUN_SOUND_FRAME = 20, SHOT_PLACED_FRAME = 21, SHOT_FROM = 22, SHOT_TO = 32;
constexpr int SHOT_STEP = 30; // px per frame
constexpr int SHOT_TILE = 3;  // of effect_tiles

template <int N> constexpr int last_frame(const FrameRange (&table)[N]) {
    return table[N - 1].last;
}

void draw_player_sprite(int tile, int sx, int sy) {
    draw_facing(sx, sy, sx - 32, player.player2_tiles[tile]);
}

// A sprite for every frame: past the end of a table (a weapon switched
// mid-attack) the table's last sprite stays.
template <int N> int sprite_at(const FrameRange (&table)[N], int f) {
    const int tile = tile_for_frame(table, f);
    return tile >= 0 ? tile : table[N - 1].tile;
}

// The attack ends on its table's last frame, or at once when already past it.
template <int N> void advance_or_end(const FrameRange (&table)[N], int f) {
    if (f >= last_frame(table))
        player.attacking = false;
    else
        player.action_frame = f + 1;
}

void kick_frame(int f, int sx, int sy, bool hits) {
    if (hits && f == KICK_SOUND_FRAME) play_once(se_kick);
    draw_player_sprite(sprite_at(KICK_FRAMES, f), sx, sy);
    if (hits && f >= KICK_HITS_FROM && f <= KICK_HITS_TO) attack_enemies(player);
    advance_or_end(KICK_FRAMES, f);
}

void sword_frame(int f, int sx, int sy) {
    if (f == SWORD_SOUND_FRAME) play_once(se_attacksword);
    if (f >= SLASH_FROM && f <= SLASH_TO) {
        const int image = effect_tiles[tile_for_frame(SLASH_FRAMES, f)];
        const int y = sy + 5 * (13 - f);
        draw_facing(sx + 5 * (f - 8), y, sx + 5 * (8 - f) - player.hit_left - player.hit_right,
                    image);
        attack_enemies(player);
    }
    draw_player_sprite(sprite_at(SWORD_FRAMES, f), sx, sy);
    advance_or_end(SWORD_FRAMES, f);
}

void gun_frame(int f, int sx, int sy) {
    if (f == GUN_SOUND_FRAME) play_once(se_gun);
    if (f == SHOT_PLACED_FRAME) {
        player.shot_y = player.pos_y;
        player.shot_x = player.facing_right ? player.pos_x + 5
                                            : player.pos_x - player.hit_left - player.hit_right - 5;
    }
    if (f >= SHOT_FROM && f <= SHOT_TO) {
        const int x = screen_x_of(player.shot_x);
        draw_facing(x, screen_y_of(player.shot_y), x, effect_tiles[SHOT_TILE]);
        player.shot_x += player.facing_right ? SHOT_STEP : -SHOT_STEP;
        attack_enemies(player); // the shot flies through walls and targets alike
    }
    draw_player_sprite(sprite_at(GUN_FRAMES, f), sx, sy);
    advance_or_end(GUN_FRAMES, f);
}

} // namespace

void update_attack(int sx, int sy) {
    const int f = player.action_frame;
    switch (player.weapon) {
    case KICK:
        kick_frame(f, sx, sy, true);
        break;
    case SWORD:
        sword_frame(f, sx, sy);
        break;
    case GUN:
        gun_frame(f, sx, sy);
        break;
    default:
        kick_frame(f, sx, sy, false);
        break; // no table: a harmless kick
    }
}

void attack_enemies(const PlayerState& p) {
    AttackBox box;
    switch (p.weapon) {
    case KICK:
        box = KICK_BOX;
        break;
    case SWORD:
        box = SWORD_BOX;
        break;
    case GUN:
        box = {p.shot_x + SHOT_BOX.left, p.shot_y + SHOT_BOX.top, p.shot_x + SHOT_BOX.right,
               p.shot_y + SHOT_BOX.bottom};
        break;
    default:
        return; // an empty box hits nothing
    }
    if (p.weapon != GUN && !p.facing_right)
        box = {32 - box.right, box.top, 32 - box.left, box.bottom};
    for (Enemy& enemy : enemies)
        if (enemy.active)
            hit_enemy(enemy, p.pos_x, p.pos_y, box.left, box.top, box.right, box.bottom);
}
