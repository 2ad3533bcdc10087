// The kick, the sword and the gun: sprites, sounds, live frames and boxes.
#include <gtest/gtest.h>

#include <map>

#include "enemies/enemy.h"
#include "play_support.h"
#include "player/attack_boxes.h"
#include "player/player_state.h"

namespace {

// What one attack frame did.
struct AttackFrame {
    int f = 0;
    int tile = -1; // player2 sprite, -1 when none
    int sprite_x = 0;
    bool mirrored = false;
    bool hit = false;
    KitCalls calls;
};

class PlayerAttack : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        load_play_assets();
        player.pos_x = player.screen_x = 200;
        player.pos_y = player.screen_y = 200;
    }
    // An enemy whose hitbox covers the whole map, so every live box hits it.
    static Enemy& everywhere(int slot) {
        Enemy& e = place_enemy(slot, KIND_RICE_COOKER, 5, 5);
        e.box_left = e.box_top = -5000;
        e.box_right = e.box_bottom = 5000;
        return e;
    }
    // Runs the attack from frame 0 until it ends, one record per frame.
    static std::vector<AttackFrame> run_attack(int weapon, int facing_right = 1) {
        player.weapon = weapon;
        player.facing_right = facing_right;
        player.attacking = true;
        player.action_frame = 0;
        std::vector<AttackFrame> frames;
        while (player.attacking && frames.size() < 100) {
            Enemy& target = everywhere(0);
            AttackFrame frame;
            frame.f = player.action_frame;
            update_attack(player.screen_x, player.screen_y);
            frame.calls = take_calls();
            const std::vector<Draw> sprites = draws_from(frame.calls, PLAYER2_FILE);
            if (sprites.size() == 1) {
                frame.tile = sprites[0].tile;
                frame.sprite_x = sprites[0].x;
                frame.mirrored = sprites[0].mirrored;
            }
            frame.hit = target.stun_timer == 45;
            frames.push_back(frame);
        }
        return frames;
    }
};

struct WeaponCase {
    int weapon;
    int last;               // the frame the attack ends on
    int hits_from, hits_to; // frames whose box is live
    const char* sound;
    int sound_frame;
    std::map<int, int> tiles; // first frame of each sprite run -> tile
};

const WeaponCase WEAPONS[] = {
    {0, 11, 3, 10, "kick", 3, {{0, 4}, {3, 5}, {9, 4}}},
    {1, 29, 9, 18, "attacksword", 8, {{0, 0}, {4, 6}, {9, 12}, {13, 7}, {25, 6}}},
    {2, 37, 22, 32, "gun", 20, {{0, 0}, {4, 1}, {8, 2}, {12, 3}, {22, 2}}},
};

TEST_F(PlayerAttack, EachWeaponsSpritesSoundLiveFramesAndEnd) {
    for (const WeaponCase& w : WEAPONS) {
        SCOPED_TRACE(w.weapon);
        const std::vector<AttackFrame> frames = run_attack(w.weapon);
        ASSERT_EQ(static_cast<int>(frames.size()), w.last + 1);
        EXPECT_FALSE(player.attacking);
        EXPECT_EQ(player.action_frame, w.last); // not advanced on the last frame
        int tile = -1;
        for (const AttackFrame& frame : frames) {
            if (w.tiles.count(frame.f)) tile = w.tiles.at(frame.f);
            EXPECT_EQ(frame.tile, tile) << frame.f;
            EXPECT_EQ(frame.sprite_x, 200);
            EXPECT_FALSE(frame.mirrored);
            EXPECT_EQ(frame.hit, frame.f >= w.hits_from && frame.f <= w.hits_to) << frame.f;
            EXPECT_EQ(plays_named(frame.calls, w.sound), frame.f == w.sound_frame ? 1 : 0)
                << frame.f;
        }
    }
}

TEST_F(PlayerAttack, FacingLeftMirrorsTheSpriteOneTileLeft) {
    for (const WeaponCase& w : WEAPONS) {
        const std::vector<AttackFrame> frames = run_attack(w.weapon, 0);
        for (const AttackFrame& frame : frames) {
            EXPECT_TRUE(frame.mirrored);
            EXPECT_EQ(frame.sprite_x, 200 - 32);
        }
    }
}

TEST_F(PlayerAttack, KickAndSwordBoxesMirrorAboutTheSprite) {
    // Box x edges in world coordinates, player at x 200; facing left, the box
    // turns about the middle of the sprite box x 200..231.
    const struct {
        int weapon, facing_right, left, right;
    } cases[] = {
        {0, 1, 200 + KICK_BOX.left, 200 + KICK_BOX.right},
        {0, 0, 232 - KICK_BOX.right, 232 - KICK_BOX.left},
        {1, 1, 200 + SWORD_BOX.left, 200 + SWORD_BOX.right},
        {1, 0, 232 - SWORD_BOX.right, 232 - SWORD_BOX.left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << "/" << c.facing_right);
        player.weapon = c.weapon;
        player.facing_right = c.facing_right;
        // A one-pixel-wide column just inside and just outside each edge.
        const struct {
            int x;
            bool hit;
        } probes[] = {{c.left, true}, {c.left - 1, false}, {c.right, true}, {c.right + 1, false}};
        for (const auto& p : probes) {
            Enemy& e = place_enemy(0, KIND_RICE_COOKER, 5, 5);
            e.x = p.x;
            e.box_left = e.box_right = 0;
            // the kick's middle row, which the sword's box covers too
            e.y = 200 + (KICK_BOX.top + KICK_BOX.bottom) / 2 - e.box_top;
            attack_enemies(player);
            EXPECT_EQ(e.stun_timer == 45, p.hit) << p.x;
        }
    }
}

TEST_F(PlayerAttack, SlashEffectGrowsAndShrinksBesideThePlayer) {
    const std::map<int, int> effect = {{9, 0},  {10, 0}, {11, 1}, {12, 1}, {13, 2},
                                       {14, 2}, {15, 1}, {16, 1}, {17, 0}, {18, 0}};
    for (int facing : {1, 0}) {
        const std::vector<AttackFrame> frames = run_attack(1, facing);
        for (const AttackFrame& frame : frames) {
            const std::vector<Draw> slash = draws_from(frame.calls, EFFECT_FILE);
            if (!effect.count(frame.f)) {
                EXPECT_TRUE(slash.empty()) << frame.f;
                continue;
            }
            ASSERT_EQ(slash.size(), 1u) << frame.f;
            EXPECT_EQ(slash[0].tile, effect.at(frame.f));
            const int x = facing ? 200 + 5 * (frame.f - 8) : 200 + 5 * (8 - frame.f) - 31;
            EXPECT_EQ(slash[0].x, x);
            EXPECT_EQ(slash[0].y, 200 + 5 * (13 - frame.f));
            EXPECT_EQ(slash[0].mirrored, facing == 0);
        }
    }
}

TEST_F(PlayerAttack, GunShotIsPlacedAtFrame21AndFlies330Pixels) {
    for (int facing : {1, 0}) {
        SCOPED_TRACE(facing);
        const int step = facing ? 30 : -30;
        const int start = facing ? 205 : 200 - 31 - 5;
        player.weapon = 2;
        player.facing_right = facing;
        player.attacking = true;
        player.action_frame = 0;
        for (int f = 0; f <= 37; ++f) {
            if (f == 22) player.pos_x += 7; // the player slides; the shot does not care
            update_attack(player.screen_x, player.screen_y);
            const std::vector<Draw> shot = draws_from(take_calls(), EFFECT_FILE);
            if (f < 22 || f > 32) {
                EXPECT_TRUE(shot.empty()) << f;
                continue;
            }
            ASSERT_EQ(shot.size(), 1u) << f;
            EXPECT_EQ(shot[0].tile, 3);
            EXPECT_EQ(shot[0].x, start + step * (f - 22) - player.pos_x + 200) << f;
            EXPECT_EQ(shot[0].y, 200);
            EXPECT_EQ(player.shot_x, start + step * (f - 21));
        }
        EXPECT_EQ(player.shot_x, start + 11 * step);
        EXPECT_EQ(player.shot_y, 200);
        player.pos_x = 200;
    }
}

TEST_F(PlayerAttack, ShotHitsAtItsOwnHeightInWorldCoordinates) {
    player.weapon = 2;
    player.shot_x = 500;
    player.shot_y = 100; // the box goes with the shot, whatever the player's position
    player.pos_x = 3000;
    const int box_top = player.shot_y + SHOT_BOX.top;
    const int box_bottom = player.shot_y + SHOT_BOX.bottom;
    const EnemyKind& target = enemy_kinds[KIND_TARGET];
    const int centre = (target.box_top + target.box_bottom) / 2; // below the target's y
    const struct {
        int y;
        bool hit;
        int score;
    } cases[] = {
        // hitbox bottom on the box's top edge; the centre far above
        {box_top - target.box_bottom, true, 100},
        // the centre just below the shot's top edge
        {box_top + 1 - centre, true, 1000},
        // hitbox top one pixel below the box
        {box_bottom + 1 - target.box_top, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        player.score = 0;
        Enemy& e = place_enemy(0, KIND_TARGET, 0, 0);
        e.x = player.shot_x - target.box_left; // the hitbox starts where the shot flies from
        e.y = c.y;
        attack_enemies(player);
        EXPECT_EQ(e.dying, c.hit);
        EXPECT_EQ(player.score, c.score);
    }
}

TEST_F(PlayerAttack, WeaponsWithoutATableKickHarmlesslyAndSilently) {
    for (int weapon : {3, 16, 120}) {
        SCOPED_TRACE(weapon);
        const std::vector<AttackFrame> frames = run_attack(weapon);
        ASSERT_EQ(frames.size(), 12u); // ends as the kick does, on frame 11
        for (const AttackFrame& frame : frames) {
            EXPECT_EQ(frame.tile, frame.f >= 3 && frame.f <= 8 ? 5 : 4);
            EXPECT_FALSE(frame.hit);
            EXPECT_TRUE(calls_of(frame.calls, "play").empty());
        }
        EXPECT_EQ(player.action_frame, 11);
    }
}

TEST_F(PlayerAttack, AWeaponSwitchedPastItsLastFrameEndsTheAttackAtOnce) {
    player.weapon = 1; // the sword ends on 29; a gun attack at 30 was switched
    player.attacking = true;
    player.action_frame = 30;
    update_attack(200, 200);
    EXPECT_FALSE(player.attacking);
    EXPECT_EQ(player.action_frame, 30);
    const std::vector<Draw> sprite = draws_from(take_calls(), PLAYER2_FILE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(sprite[0].tile, 6); // the sword's closing pose
}

TEST_F(PlayerAttack, AWeaponSwitchedWithinTheNewTableGoesOnFromThatFrame) {
    player.weapon = 1;
    player.attacking = true;
    player.action_frame = 20;
    int frames = 0;
    while (player.attacking && frames < 50) {
        update_attack(200, 200);
        ++frames;
    }
    EXPECT_EQ(frames, 10); // frames 20..29
}

} // namespace
