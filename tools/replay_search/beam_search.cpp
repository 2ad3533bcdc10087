/*
 * Searches by playing the game itself from saved states, so a result is a list of keys that has
 * been played. run is the loop: it restores a node, plays an action, lets judge read the live
 * player and saves the outcome as a child, in that order because the game has one shared state.
 * Nodes stay in one vector and name their parent by index, which lets keys_to trace a result back
 * to the start. Before returning, run restores the state it began with.
 */
#include "beam_search.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "game_driver.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "shell/snapshot.h"
#include "world/tile_sheet.h"

namespace {

// The actions of a step: keys on its first frames and on the rest.
struct Action {
    const char* name;
    uint8_t first; // keys on the first `lead` frames
    int lead;
    uint8_t others; // keys on the rest
};
const Action ACTIONS[] = {
    {"right", HOLD_RIGHT, 1, HOLD_RIGHT},
    {"right-jump", HOLD_RIGHT | HOLD_X, 1, HOLD_RIGHT | HOLD_X},
    {"right-hop", HOLD_RIGHT | HOLD_X, 3, HOLD_RIGHT},
    {"wait", 0, 1, 0},
    {"left", HOLD_LEFT, 1, HOLD_LEFT},
    {"left-jump", HOLD_LEFT | HOLD_X, 1, HOLD_LEFT | HOLD_X},
    {"left-hop", HOLD_LEFT | HOLD_X, 3, HOLD_LEFT},
    {"jump", HOLD_X, 1, HOLD_X},
    {"right-attack", HOLD_RIGHT | HOLD_Z, 1, HOLD_RIGHT},
    {"attack", HOLD_Z, 1, 0},
};
constexpr int ACTION_COUNT = sizeof ACTIONS / sizeof ACTIONS[0];

// frame counts from the start of the step, so with 8 frames right-hop holds X on 0 to 2 and lets
// go on 3 to 7.
uint8_t keys_of(int action, int frame) {
    return frame < ACTIONS[action].lead ? ACTIONS[action].first : ACTIONS[action].others;
}

struct Node {
    int parent = -1;
    int action = -1;
    double score = 0;
    uint64_t hash = 0; // of the player's own state: lines that differ only elsewhere count as one
    int pos_x = 0, pos_y = 0, hp = 0;
    bool cleared = false, lost = false, grounded = false;
    std::unique_ptr<GameSnapshot> state; // kept while the node is in the beam
};

class Searcher {
  public:
    Searcher(const GoalDistance& d, const SearchOptions& o) : distance(d), options(o) {}
    SearchResult run();

  private:
    const GoalDistance& distance;
    const SearchOptions& options;
    std::vector<Node> nodes;
    int start_lives = 0;

    void judge(Node& node, bool ended);
    std::vector<uint8_t> keys_to(int id) const;
    std::string where(const Node& node) const;
};

// Reads the live game, so for a child it has to run after the step's last frame and before the
// next restore.
void Searcher::judge(Node& n, bool ended) {
    // One integer type leaves no padding, so equal values give equal bytes to hash. Velocities are
    // cut to hundredths: 1.234 and 1.239 both become 123.
    int32_t own[11] = {player.pos_x,
                       player.pos_y,
                       static_cast<int32_t>(player.vel_x * 100),
                       static_cast<int32_t>(player.vel_y * 100),
                       player.hp,
                       player.weapon,
                       player.hurt_timer,
                       player.star_timer,
                       player.airborne,
                       player.jumping,
                       player.attacking};
    n.hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(&own), sizeof own));
    n.pos_x = player.pos_x;
    n.pos_y = player.pos_y;
    n.hp = player.hp;
    n.cleared = player.stage_clear;
    n.grounded = !player.airborne && !player.jumping;
    n.lost =
        ended || player.life_lost || player.give_up || player.lives < start_lives || player.hp <= 0;
    // Ten steps away with 3 health at y 200 scores -10000 + 6000 - 2 = -4002; at y 100 it is -4001
    // and ranks higher. 1e18 puts a taken goal above such scores.
    const int steps = player_goal_distance(distance, n.pos_x, n.pos_y);
    // Each point of health is worth two tiles of way; higher up breaks ties.
    n.score = n.cleared ? 1e18 : -1000.0 * steps + 2000.0 * n.hp - 0.01 * n.pos_y;
}

// The walk collects actions from last to first, hence the reversal, and stops at the root, whose
// action is -1. Each action expands to 8 keys, so three steps give 24 entries.
std::vector<uint8_t> Searcher::keys_to(int id) const {
    std::vector<int> path;
    for (int at = id; at >= 0 && nodes[at].action >= 0; at = nodes[at].parent)
        path.push_back(nodes[at].action);
    std::reverse(path.begin(), path.end());
    std::vector<uint8_t> keys;
    for (int a : path)
        for (int f = 0; f < STEP_FRAMES; ++f)
            keys.push_back(keys_of(a, f));
    return keys;
}

std::string Searcher::where(const Node& n) const {
    return "x " + std::to_string(n.pos_x) + " y " + std::to_string(n.pos_y) + " (tile column " +
           std::to_string((n.pos_x + 15) / TILE_SIZE) + ", row " +
           std::to_string((n.pos_y + 43) / TILE_SIZE) + "), " +
           std::to_string(player_goal_distance(distance, n.pos_x, n.pos_y)) +
           " steps from the goal";
}

SearchResult Searcher::run() {
    SearchResult result;
    start_lives = player.lives;
    GameSnapshot start;
    save_snapshot(start);
    nodes.emplace_back();
    // A copy of its own, since the root's snapshot is freed after the first step while start is
    // needed at the end.
    nodes[0].state = std::make_unique<GameSnapshot>(start);
    judge(nodes[0], false);

    std::vector<int> beam{0};
    int best = 0, stalled = 0;
    for (int step = 1; step * STEP_FRAMES <= options.max_frames; ++step) {
        std::vector<int> children;
        for (int id : beam) {
            for (int a = 0; a < ACTION_COUNT; ++a) {
                restore_snapshot(*nodes[id].state);
                bool ended = false;
                for (int f = 0; f < STEP_FRAMES && !ended; ++f)
                    ended = !play_frame(keys_of(a, f));
                Node child;
                child.parent = id;
                child.action = a;
                judge(child, ended);
                if (child.lost) continue;
                child.state = std::make_unique<GameSnapshot>();
                save_snapshot(*child.state);
                children.push_back(static_cast<int>(nodes.size()));
                nodes.push_back(std::move(child));
            }
            // The actions have all been played from this state, so its snapshot can go; the node
            // itself stays for keys_to.
            nodes[id].state.reset();
        }
        std::stable_sort(children.begin(), children.end(),
                         [&](int a, int b) { return nodes[a].score > nodes[b].score; });
        // Equal states once; no more than an eighth of the beam in one tile,
        // which keeps it from piling up in front of a wall; and half of it
        // for lines standing on something, so that a beam full of hopeful
        // leaps over a pit still has someone left to wait for the platform.
        std::set<uint64_t> seen;
        std::map<std::pair<int, int>, int> crowd;
        std::set<int> chosen;
        beam.clear();
        auto choose = [&](bool grounded_only, int up_to) {
            for (int id : children) {
                if (static_cast<int>(beam.size()) >= up_to) return;
                Node& n = nodes[id];
                if ((grounded_only && !n.grounded) || chosen.count(id)) continue;
                int& in_tile = crowd[{(n.pos_x + 15) / TILE_SIZE, (n.pos_y + 43) / TILE_SIZE}];
                // The children are sorted, so the best of equal states is the one kept. A full
                // tile is tested first, and what it turns away is not entered in seen. At width 64
                // a tile takes 8.
                if (in_tile >= std::max(2, options.beam_width / 8) || !seen.insert(n.hash).second)
                    continue;
                ++in_tile;
                chosen.insert(id);
                beam.push_back(id);
            }
        };
        // With a width of 64: the best 32 of either kind, then standing lines up to 64, then the
        // others if too few stand.
        choose(false, options.beam_width / 2);
        choose(true, options.beam_width);
        choose(false, options.beam_width);
        // The passes append out of order, and beam[0] must be the best for the tests below.
        std::stable_sort(beam.begin(), beam.end(),
                         [&](int a, int b) { return nodes[a].score > nodes[b].score; });
        for (int id : children)
            if (!chosen.count(id)) nodes[id].state.reset();
        if (beam.empty()) {
            result.report = "every line lost a life by frame " +
                            std::to_string(step * STEP_FRAMES) + "; the best reached " +
                            where(nodes[best]);
            break;
        }
        const Node& lead = nodes[beam[0]];
        if (lead.cleared) {
            result.cleared = true;
            result.keys = keys_to(beam[0]);
            result.report = "goal taken at frame " + std::to_string(step * STEP_FRAMES);
            break;
        }
        // A gain of 500 or less, half a step of way, does not reset the count, so small changes in
        // height do not pass for progress. With stall_steps 200, the 201st step in a row without a
        // gain ends the search and reports 1608 frames.
        if (lead.score > nodes[best].score + 500) {
            best = beam[0];
            stalled = 0;
        } else if (++stalled > options.stall_steps) {
            result.report = "no nearer for " + std::to_string(stalled * STEP_FRAMES) +
                            " frames; the best reached " + where(nodes[best]);
            result.keys = keys_to(best);
            break;
        }
        // Written anew at each step, so it is what remains when the frames run out; keys stay
        // empty then.
        result.report = "out of time; the best reached " + where(nodes[best]);
        if (options.verbose && step % 50 == 0)
            std::fprintf(stderr, "  frame %d: lead at %s, hp %d\n", step * STEP_FRAMES,
                         where(lead).c_str(), lead.hp);
    }
    restore_snapshot(start);
    return result;
}

} // namespace

SearchResult search_stage_clear(const GoalDistance& distance, const SearchOptions& options) {
    Searcher searcher(distance, options);
    return searcher.run();
}
