#include "enemies/enemy.h"
#include "player/player_state.h"
#include "shell/assets.h"

namespace {

constexpr int BLINK_FRAMES = 45; // both the stun and the defeat blink
constexpr int GUN = 2;
constexpr int PLAIN_DEFEAT_SCORE = 100;

// The higher on the target the shot lands, the more it pays; depth is how far
// the shot's top edge lies below the enemy's centre.
int shot_score(int depth) {
    if (depth <= 2) return 1000;
    if (depth <= 9) return 500;
    if (depth <= 14) return 250;
    return 100;
}

} // namespace

void hit_enemy(Enemy& enemy, int origin_x, int origin_y, int left, int top, int right, int bottom) {
    if (enemy.stun_timer != 0 || enemy.dying || enemy.immune) return;
    if (player.weapon != GUN) {
        left += origin_x;
        right += origin_x;
        top += origin_y;
        bottom += origin_y;
    }
    if (enemy.x + enemy.box_left > right || enemy.y + enemy.box_top > bottom ||
        enemy.x + enemy.box_right < left || enemy.y + enemy.box_bottom < top)
        return;
    --enemy.hp;
    if (enemy.hp > 0) {
        enemy.stun_timer = BLINK_FRAMES;
        return;
    }
    enemy.dying = true;
    enemy.dying_timer = BLINK_FRAMES;
    if (player.weapon == GUN) {
        play_once(se_target);
        const int centre = (2 * enemy.y + enemy.box_top + enemy.box_bottom) / 2;
        player.score += shot_score(top - centre);
    } else {
        player.score += PLAIN_DEFEAT_SCORE;
    }
}
