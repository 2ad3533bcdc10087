// Item blocks and pickups: blocks release their item when struck from below;
// pickups take effect when the player touches them.
#include <cstdlib>

#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "world/pool.h"
#include "world/world.h"

namespace {

constexpr int STAR_FRAMES = 600;

struct Box {
    int left, top, right, bottom;
};

// Every kind without a box of its own is collected like a one-up.
Box collection_box(int kind) {
    switch (kind) {
    case PICKUP_COIN:
        return {10, 8, 22, 24};
    case PICKUP_GOAL:
        return {4, 11, 27, 22};
    case PICKUP_HEART:
        return {9, 2, 23, 32};
    default:
        return {4, 4, 27, 27};
    }
}

void take_goal(PlayerState& p) {
    p.score += 1000;
    p.stage_clear = true;
    p.action_frame = 0;
    p.airborne = true;
    p.jumping = false;
    p.clock_stopped = true;
    play_once(se_equip_get);
}

void apply_pickup(int kind, PlayerState& p) {
    switch (kind) {
    case PICKUP_COIN:
        p.score += 50;
        play_once(se_coinget);
        break;
    case PICKUP_GOAL:
        take_goal(p);
        break;
    case PICKUP_HEART:
        if (++p.hp > p.hp_max) p.hp = p.hp_max;
        p.score += 300;
        play_once(se_oneup);
        break;
    case PICKUP_ONE_UP:
        if (++p.lives > MAX_LIVES) p.lives = MAX_LIVES;
        p.score += 400;
        play_once(se_oneup);
        break;
    case PICKUP_STAR:
        p.score += 500;
        p.star_timer = STAR_FRAMES;
        break;
    case PICKUP_NOTHING:
        break;
    default: // every other kind is a weapon, equipped at once
        p.weapon = kind;
        p.score += 600;
        play_once(se_equip_get);
        break;
    }
}

bool touches_player(const Pickup& pickup, const PlayerState& p) {
    return pickup.x + pickup.box_left <= p.pos_x + p.hit_right &&
           pickup.y + pickup.box_top <= p.pos_y + p.hit_bottom &&
           pickup.x + pickup.box_right >= p.pos_x + p.hit_left &&
           pickup.y + pickup.box_bottom >= p.pos_y + p.hit_top;
}

} // namespace

void init_pickup(Pickup& pickup, int kind, int x, int y) {
    pickup.x = x;
    pickup.active = true;
    pickup.y = y;
    pickup.kind = kind;
    const Box box = collection_box(kind);
    pickup.box_left = box.left;
    pickup.box_top = box.top;
    pickup.box_right = box.right;
    pickup.box_bottom = box.bottom;
}

void draw_pickup(const Pickup& pickup) {
    // Map pickups use the image of their map code; block items that of their block.
    const int image = pickup.kind >= PICKUP_COIN ? pickup.kind - PICKUP_KIND_OFFSET
                                                 : pickup.kind + BLOCK_KIND_OFFSET;
    if (image < 0 || image >= TILE_IMAGES) return;
    kit_draw_image(screen_x_of(pickup.x), screen_y_of(pickup.y), mapchip_tiles[image], 1);
}

void reveal_hidden_block() {
    const PlayerState& p = player;
    if (p.vel_y >= 0.0) return;
    const int head_row = (p.pos_y + p.hit_top) / TILE_SIZE;
    const int left_col = (p.pos_x + p.hit_left) / TILE_SIZE;
    const int right_col = (p.pos_x + p.hit_right) / TILE_SIZE;
    // One block a frame: the left one first.
    if (tile_at(head_row, left_col) == TILE_HIDDEN_BLOCK)
        set_tile(head_row, left_col, TILE_USED_BLOCK);
    else if (tile_at(head_row, right_col) == TILE_HIDDEN_BLOCK)
        set_tile(head_row, right_col, TILE_USED_BLOCK);
}

// Every fresh block within reach of the head releases its item in the same
// frame, so a head under the seam of two blocks opens both.
void bump_item_blocks() {
    const PlayerState& p = player;
    const int head = p.pos_y + p.hit_top;
    const int centre = p.pos_x + (p.hit_left + p.hit_right) / 2;
    for (ItemBlock& block : item_blocks) {
        if (!block.active || block.used) continue;
        if (head < block.y || head > block.y + TILE_SIZE) continue;
        if (std::abs(block.x + TILE_SIZE / 2 - centre) > TILE_SIZE) continue;
        block.used = true;
        Pickup* slot = first_free_slot(pickups);
        if (!slot) continue; // nothing to release into: the block keeps its look
        play_once(se_box);
        init_pickup(*slot, block.kind, block.x, block.y - TILE_SIZE);
        set_tile(block.y / TILE_SIZE, block.x / TILE_SIZE, TILE_USED_BLOCK);
    }
}

void collect_pickups() {
    for (Pickup& pickup : pickups) {
        if (!pickup.active || !touches_player(pickup, player)) continue;
        apply_pickup(pickup.kind, player);
        pickup.active = false;
    }
}
