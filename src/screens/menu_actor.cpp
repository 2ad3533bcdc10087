// The small figures of the interlude: the queue on the stage card and the
// cursor figure of the game-over menu.
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"

namespace {

constexpr int SLIDE_STEP = 30; // px a sliding figure moves per frame
constexpr int WALK_STEP = 4;   // px a walking figure moves per frame
constexpr int SLIDE_LEFT_STOP = 118;
constexpr int SLIDE_RIGHT_STOP = 487;
constexpr int ANIM_CYCLE = 40;

// Walk cycle: frames 0, 1, 2, 1, five draws each.
int walk_frame(int anim_count) {
    const int phase = anim_count % 20 / 5;
    return phase == 3 ? 1 : phase;
}

// Idle cycle: frames 9, 8, 9, 10, ten draws each.
int idle_frame(int anim_count) {
    static constexpr int frames[4] = {9, 8, 9, 10};
    return frames[anim_count / 10 % 4];
}

// Three fading copies trail the figure, the faintest furthest away; then the
// figure itself, opaque. direction is -1 for a slide to the left.
void draw_sliding(const MenuActor& actor, int image, int direction) {
    static constexpr int offsets[3] = {30, 20, 10};
    static constexpr int opacities[3] = {64, 128, 192};
    for (int i = 0; i < 3; ++i) {
        kit_set_blend(1, opacities[i]);
        kit_draw_image(actor.x - direction * offsets[i], actor.y, image, 1);
    }
    kit_set_blend(1, 255);
    kit_draw_image(actor.x, actor.y, image, 1);
}

} // namespace

void draw_menu_actor(MenuActor& actor) {
    int frame;
    switch (actor.state) {
    case ACTOR_WALK:
        frame = walk_frame(actor.anim_count);
        break;
    case ACTOR_SLIDE_LEFT:
        frame = 1;
        actor.x -= SLIDE_STEP;
        if (actor.x < SLIDE_LEFT_STOP) {
            actor.x = SLIDE_LEFT_STOP;
            actor.state = ACTOR_IDLE;
        }
        break;
    case ACTOR_SLIDE_RIGHT:
        frame = 1;
        actor.x += SLIDE_STEP;
        if (actor.x > SLIDE_RIGHT_STOP) {
            actor.x = SLIDE_RIGHT_STOP;
            actor.state = ACTOR_IDLE;
        }
        break;
    default:
        frame = idle_frame(actor.anim_count);
        break;
    }

    if (++actor.anim_count >= ANIM_CYCLE) actor.anim_count = 0;

    // The 80 x 80 queue-end figure shares the bottom edge and centre of the
    // 32 x 48 box, hence the offset.
    switch (actor.state) {
    case ACTOR_IDLE:
        kit_draw_image(actor.x, actor.y, player.player_tiles[frame], 1);
        break;
    case ACTOR_QUEUE_END:
        kit_draw_image(actor.x - 24, actor.y - 32, queue_end_tiles[frame - 8], 1);
        break;
    case ACTOR_QUEUE_END_STILL:
        kit_draw_image(actor.x - 24, actor.y - 32, queue_end_tiles[3], 1);
        break;
    case ACTOR_WALK:
        actor.x += WALK_STEP;
        kit_draw_image(actor.x, actor.y, player.player_tiles[frame], 1);
        break;
    case ACTOR_SLIDE_LEFT:
        draw_sliding(actor, player.player_tiles[frame], -1);
        break;
    case ACTOR_SLIDE_RIGHT:
        draw_sliding(actor, player.player_tiles[frame], 1);
        break;
    default:
        break;
    }
}
