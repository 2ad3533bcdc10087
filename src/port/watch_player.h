// A recording watched with seeking. The run is played forward from its
// start once, keeping the whole state every WATCH_SNAPSHOT_EVERY frames;
// a frame already reached is found again by restoring the state kept at or
// before it and playing on from there with the recording's keys and clock
// readings, so a seek lands on exactly the state the run had there. The
// recording's checkpoints are checked as each frame is first reached.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "port/rewind_buffer.h"
#include "port/script_run.h"
#include "shell/snapshot.h"

constexpr long WATCH_SNAPSHOT_EVERY = 50;

struct WatchPlayer {
    ScriptRun run;
    long frame = 0;                       // the state is the one after this frame (0: the start)
    long reached = 0;                     // the furthest frame played
    std::vector<GameSnapshot> snapshots;  // [i]: after frame i * WATCH_SNAPSHOT_EVERY
    std::vector<int> music;               // [i]: the music snapshots[i]'s game wants (kit_music)
    long mismatch = 0;                    // the first checkpoint that did not hold (0: none)
    std::vector<long> stage_starts = {0}; // frames on which play began after another scene
    bool ended = false;                   // the game ended its loop (Escape in the recording)
    bool passed = false;                  // the first pass has reached the run's end
    GameSnapshot view;                    // the viewer's state while a slice of the pass runs
    RewindBuffer back;                    // frames behind the viewer, for stepping back
    long back_newest = -1;                // the frame whose state back holds newest
    long played = 0;                      // frames run, replays included: what moving costs
    bool practice = false; // a kept practice run: lives given back, checkpoints after the frame
    std::chrono::steady_clock::duration slice_time{}; // the last slice of the pass took this long
};

// Reads the recording and starts its session: headless and without pictures
// unless options say otherwise, with the recording's seed (options.stage:
// the --stage it is played with); false with the reason in error.
bool open_watch(WatchPlayer& watch, const std::string& path, SessionOptions options,
                std::string& error);
bool open_watch(WatchPlayer& watch, ScriptRun run, SessionOptions options, std::string& error);

// A kept practice run (practice_recording.h): from the state it started
// from, played as practice plays it, a lost life given back once play has
// begun, its checkpoints taken after the whole frame as practice takes them.
bool open_practice_watch(WatchPlayer& watch, ScriptRun run, const GameSnapshot& start,
                         SessionOptions options, std::string& error);

// Plays the next frame, if the recording has one; false at its end.
bool watch_step(WatchPlayer& watch);

// Puts the game at the state after `frame` (clamped to the recording), its
// frames played quietly: no picture, sound or trace.
void watch_seek(WatchPlayer& watch, long frame);

// Seeks to `frame` and shows that frame's own picture: the frame before it
// is reached quietly and that frame played; then the music the game wants
// there plays (kit_sync_music), since the quiet frames started and stopped
// none.
void watch_show(WatchPlayer& watch, long frame);

// Goes back one frame and shows that frame's own picture: the frame before
// it is put back and that frame played again. A frame not held in `back` is
// found by restoring the kept state at or before it once and playing on from
// there, keeping every frame, so each later step back costs one frame. False
// at the start.
bool watch_step_back(WatchPlayer& watch);

// One slice of the first pass, ahead of the viewer: about `frames` more
// frames are played from the furthest state kept, keeping a state every
// WATCH_SNAPSHOT_EVERY frames, and the game is put back exactly where the
// viewer stands. Once the pass is done, any seek restores a kept state and
// plays fewer than WATCH_SNAPSHOT_EVERY frames. False when the pass is done.
bool watch_pass_slice(WatchPlayer& watch, long frames);

// Slices of the first pass of WATCH_SNAPSHOT_EVERY frames while another
// would end before `until` (as long as the last one took): the window runs
// the pass in the time each tick has left. False when the pass is done.
bool watch_pass_until(WatchPlayer& watch, std::chrono::steady_clock::time_point until);
