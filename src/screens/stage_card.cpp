// The stage card: one small figure per life queues before a gate, the front
// one walks through it, and the stage begins behind the fade.
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

constexpr int QUEUE_X = 300; // the front figure
constexpr int QUEUE_Y = 380;
constexpr int QUEUE_SPACING = 32; // px between figures
constexpr int JINGLE_FRAME = 58;
constexpr int CARD_TEXT_FRAME = 60;
constexpr int WALK_FRAME = 120;
constexpr int SCREEN_WIDTH = 640;

void place_actor(int slot, int x, int32_t state) {
    menu_actors[slot] = MenuActor{x, QUEUE_Y, state, 0, true};
}

// One figure per life; the last one is the animated queue-end figure. A lone
// life still gets a queue end behind it, standing still.
void line_up_queue() {
    for (MenuActor& actor : menu_actors)
        actor.active = false;
    const int lives = player.lives;
    if (lives == 1) {
        place_actor(0, QUEUE_X, ACTOR_IDLE);
        place_actor(1, QUEUE_X - QUEUE_SPACING, ACTOR_QUEUE_END_STILL);
    } else {
        for (int i = 0; i < lives && i < MENU_ACTOR_SLOTS; ++i)
            place_actor(i, QUEUE_X - QUEUE_SPACING * i,
                        i == lives - 1 ? ACTOR_QUEUE_END : ACTOR_IDLE);
    }
    if (font_32 == -1) font_32 = kit_create_font(nullptr, 32, 3, -1, -1, -1, 0, -1);
}

void draw_card() {
    // Figures pass in front of the gate's left half and behind its right half.
    kit_draw_image(450, 332, gate_tiles[0], 1);
    for (MenuActor& actor : menu_actors)
        if (actor.active) draw_menu_actor(actor);
    kit_draw_image(498, 332, gate_tiles[1], 1);

    const KitColour white = kit_colour(255, 255, 255);
    if (interlude_frame >= CARD_TEXT_FRAME) {
        if (mini_game)
            kit_draw_text(100, 100, white, font_32, "MINI GAME");
        else
            kit_draw_text(100, 100, white, font_32, "STAGE: %d", stage);
    }

    if (interlude_frame == WALK_FRAME) {
        menu_actors[0].anim_count = 0;
        menu_actors[0].state = ACTOR_WALK;
        menu_actors[0].active = true;
    }
    // Asked again every frame until the fade-out has run its course.
    if (menu_actors[0].x >= SCREEN_WIDTH) fade_state = FADE_OUT;
}

// The stage is set up while the screen is black. False when its map is
// missing: the kit is already down and the program is ending.
bool start_stage() {
    scene = SCENE_PLAY;
    reset_player(player);
    for (Enemy& enemy : enemies)
        enemy.active = false;
    for (Pickup& pickup : pickups)
        pickup.active = false;
    return load_stage_map();
}

// Each stage has its own track; a stage number without one stays silent.
void start_stage_music() {
    if (mini_game)
        play_looped(bgm[4]);
    else if (stage >= 1 && stage <= 4)
        play_looped(bgm[stage - 1]);
}

} // namespace

void run_stage_card() {
    draw_background(BACKGROUND_STAGE_CARD);
    if (mini_game && player.lives > 1) player.lives = 1;
    if (interlude_frame == JINGLE_FRAME) play_once(se_jingle_clear);

    if (interlude_frame == 0)
        line_up_queue();
    else
        draw_card();

    if (fade_done) {
        if (interlude_frame > 0 && !start_stage()) return;
        start_stage_music();
        fade_in_next_scene();
    }

    ++interlude_frame;
}
