// The program's command line.
#pragma once

#include <string>
#include <vector>

#include "kit/kit_port.h"
#include "port/practice_stage.h"

struct FrameFile {
    long frame;       // after this frame
    std::string path; // absolute, so --data-dir does not move it
};

struct Options {
    bool headless = false;
    bool render = true;
    long frames = 0; // 0: run until closed
    std::string input_path;
    std::string watch_path; // --watch: a recording to watch (watch_program.h)
    std::string record_path;
    bool seed_given = false;
    unsigned long seed = 1;
    std::string trace_path;
    std::string frame_times_path;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> map_dumps;
    bool mini_game = false;
    int stage = 1;
    int lives = 0;  // 0: the start value
    long score = 0; // the score the first game starts with
    std::string data_dir;
    struct {
        long frame = 0; // for tests: this frame takes ms longer in real time
        long ms = 0;
    } slow_frame;
    bool check_best = false; // play hiscore.replay and check the best score
    bool watch_best = false; // watch hiscore.replay (watch_program.h)
    bool practice = false;   // practise practice_stage (practice_run.h)
    PracticeStage practice_stage;
    bool scale_given = false;
    KitScale scale = KitScale::sharp;
    int window_w = 0, window_h = 0; // 0: from the settings or the desktop
    bool fullscreen = false;
    bool vsync = false;
    bool open_options = false; // the options screen over the title
    bool language_given = false;
    KitLanguage language = KitLanguage::ja;
    bool pad_prompts = false; // --prompts pad
    bool reset_settings = false;
    bool help = false;
    bool version = false;
};

// Parses argv into options. On a bad option returns false with a message.
bool parse_options(int argc, char** argv, Options& options, std::string& error);

// The text of --help.
std::string usage_text(); // its keys and hotkeys from port/key_help.h
