// The window under a real X server (Xvfb, 1920 x 1080, with openbox) and
// real key events from xdotool: hotkeys seen from the quickest tap and kept
// from the game, the screenshot key, settings written when they change,
// pause by key and by losing focus with the clock standing still, a
// recording that replays, the picture as the X server shows it, and the
// options screen by the keyboard alone (options_pad_test.cpp works it by a pad).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "cli_support.h"
#include "kit/kit_hotkeys.h"
#include "port/input_script.h"
#include "rgb_png.h"

namespace {

bool on_path(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t spawn(const std::vector<std::string>& argv, const std::string& out_path) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::freopen(out_path.c_str(), "w", stdout);
    std::freopen((out_path + ".err").c_str(), "w", stderr);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Asks the program to end; one that has not ended after ten seconds is killed,
// so a test never hangs on it.
int stop(pid_t pid) {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    int status = 0;
    for (int tenths = 0; waitpid(pid, &status, WNOHANG) == 0; ++tenths) {
        if (tenths == 100) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits up to seconds for the condition (a loaded machine can be slow to start X programs).
template <typename Condition> bool eventually(Condition holds, double seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return holds();
}

void pause_for(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The X server's screen as 0xRRGGBB pixels, read from the XWD file that
// Xvfb -fbdir keeps (a 32-bit TrueColor screen).
struct XScreen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool read_xvfb_screen(const std::string& path, XScreen& screen) {
    const std::string file = read_file(path);
    const auto field = [&](int index) { // the header's big-endian 32-bit words
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | static_cast<uint8_t>(file[index * 4 + i]);
        return v;
    };
    if (file.size() < 100 || field(11) != 32) return false; // bits per pixel
    const uint32_t header = field(0), byte_order = field(7), per_line = field(12);
    const uint32_t colours = field(19);
    screen.width = static_cast<int>(field(4));
    screen.height = static_cast<int>(field(5));
    const size_t start = header + size_t{colours} * 12;
    if (file.size() < start + size_t{per_line} * screen.height) return false;
    screen.pixels.resize(static_cast<size_t>(screen.width) * screen.height);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const auto* b =
                reinterpret_cast<const uint8_t*>(file.data() + start + y * per_line + x * 4);
            const uint32_t v = byte_order == 0 ? b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24
                                               : b[3] | b[2] << 8 | b[1] << 16 | b[0] << 24;
            screen.pixels[static_cast<size_t>(y) * screen.width + x] = v & 0xFFFFFF;
        }
    return true;
}

uint32_t game_pixel(const RgbImage& picture, int x, int y) {
    const uint8_t* rgb = &picture.rgb[(static_cast<size_t>(y) * 640 + x) * 3];
    return uint32_t{rgb[0]} << 16 | rgb[1] << 8 | rgb[2];
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xmessage", "xprop"})
            if (!on_path(tool))
                GTEST_SKIP() << tool << " is missing (scripts/setup.sh installs it)";
        dir = make_temp_dir();
        // The display number comes back through a pipe once the server is ready.
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        xvfb = spawn({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                      "1920x1080x24", "-nolisten", "tcp", "-fbdir", dir},
                     dir + "/xvfb.log");
        close(pipe_fds[1]);
        char number[16] = {};
        const ssize_t got = read(pipe_fds[0], number, sizeof number - 1);
        close(pipe_fds[0]);
        ASSERT_GT(got, 0) << read_file(dir + "/xvfb.log.err");
        display = ":" + std::to_string(std::strtol(number, nullptr, 10));
        setenv("DISPLAY", display.c_str(), 1);
        window_manager = spawn({"openbox"}, dir + "/openbox.log");
        // Fullscreen and focus need the window manager at work before the game starts.
        ASSERT_TRUE(eventually(
            [&] {
                return std::system(
                           "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x'") ==
                       0;
            },
            60))
            << "openbox " << (waitpid(window_manager, nullptr, WNOHANG) == 0 ? "runs" : "has ended")
            << " on " << display << "\n"
            << read_file(dir + "/openbox.log") << read_file(dir + "/openbox.log.err");
    }
    void TearDown() override {
        stop_game(); // a test that failed half-way leaves no game running
        stop(window_manager);
        stop(xvfb);
        unsetenv("DISPLAY");
        if (!dir.empty()) std::system(("rm -rf '" + dir + "'").c_str());
    }

    // Watching stage 1's replay.
    void start_watch() {
        start_game({"--watch", std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt"},
                   false);
    }
    // Starts the game with its own settings and picture folders, as a player
    // who has started it before (a settings.ini there) unless first_start.
    void launch_game(const std::vector<std::string>& extra, bool first_start = false) {
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (dir + "/pictures").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!first_start && settings().empty())
            std::system(("mkdir -p '" + dir + "/config/nupurika' && touch '" + dir +
                         "/config/nupurika/settings.ini'")
                            .c_str());
        std::vector<std::string> argv = {NUPURIKA_BIN, "--data-dir", NUPURIKA_DATA_DIR, "--trace",
                                         dir + "/trace.jsonl"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        game = spawn(argv, dir + "/out");
    }
    // Launches the game and finds its X window; a traced game is waited for
    // until it has played 30 frames.
    void start_game(const std::vector<std::string>& extra, bool traced = true,
                    bool first_start = false) {
        launch_game(extra, first_start);
        // The id is kept from the search that found it: a window going
        // fullscreen as it opens is briefly unmapped, so a second search
        // can come back empty.
        // A loaded machine (the tests run side by side, sanitized builds
        // start slowly) can take many seconds to open the window.
        ASSERT_TRUE(eventually(
            [&] {
                window = xdo("search --onlyvisible --class nupurika");
                return !window.empty();
            },
            60))
            << why_no_window();
        window = window.substr(0, window.find('\n'));
        xdo("windowactivate --sync " + window);
        if (traced) {
            ASSERT_TRUE(eventually([&] { return frames() > 30; }));
        }
    }
    // What a missing window leaves to go on: whether the game still runs,
    // how far it got, and whether its window exists unmapped.
    std::string why_no_window() {
        int status = 0;
        const pid_t ended = waitpid(game, &status, WNOHANG);
        std::string why =
            ended == 0 ? "the game runs" : "the game has ended, status " + std::to_string(status);
        if (ended == game) game = -1; // reaped: stop_game must not wait for it
        return why + ", " + std::to_string(frames()) + " frames traced, windows of its class: '" +
               xdo("search --class nupurika") + "'\n" + read_file(dir + "/out.err");
    }
    int stop_game() {
        const int status = stop(game);
        game = -1;
        return status;
    }

    // Runs xdotool with the arguments; its standard output.
    std::string xdo(const std::string& arguments) {
        const std::string out = dir + "/xdo.out";
        std::system(("xdotool " + arguments + " >'" + out + "' 2>/dev/null").c_str());
        return read_file(out);
    }
    long frames() { return static_cast<long>(read_lines(dir + "/trace.jsonl").size()); }
    // Waits for the fullscreen window, then reads the X screen and, just
    // after, the game's own picture by F12 (the title barely moves between).
    void fullscreen_and_picture(XScreen& screen, RgbImage& picture) {
        ASSERT_TRUE(eventually(
            [&] {
                return xdo("getwindowgeometry " + window).find("Geometry: 1920x1080") !=
                       std::string::npos;
            },
            60))
            << xdo("getwindowgeometry " + window) << window;
        pause_for(0.5); // a few frames at the final size
        ASSERT_TRUE(read_xvfb_screen(dir + "/Xvfb_screen0", screen));
        ASSERT_EQ(screen.width, 1920);
        ASSERT_EQ(screen.height, 1080);
        xdo("key F12");
        ASSERT_TRUE(eventually(
            [&] { return read_file(dir + "/out").find(".png\n") != std::string::npos; }));
        const std::string out = read_file(dir + "/out");
        std::string error;
        ASSERT_TRUE(read_rgb_png(out.substr(0, out.find('\n')), picture, error)) << error;
    }
    std::string settings() { return read_file(dir + "/config/nupurika/settings.ini"); }

    std::string dir, display, window;
    pid_t xvfb = -1, window_manager = -1, game = -1;
};

TEST_F(WindowTest, HotkeysActOnTapsAndNeverReachTheGame) {
    ASSERT_NO_FATAL_FAILURE(start_game({"--record", dir + "/keys.txt"}));
    // F12: the picture as a 640 x 480 PNG, its path on standard output.
    xdo("key F12");
    ASSERT_TRUE(
        eventually([&] { return read_file(dir + "/out").find(".png\n") != std::string::npos; }));
    const std::string shot = read_file(dir + "/out").substr(0, read_file(dir + "/out").find('\n'));
    EXPECT_EQ(shot.rfind(dir + "/pictures/nupurika/nupurika-", 0), 0u) << shot;
    const std::string png = read_file(shot);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8)); // 640 x 480

    // M and the volume keys change the settings file at once.
    xdo("key m");
    ASSERT_TRUE(eventually([&] { return settings().find("mute = yes") != std::string::npos; }))
        << settings();
    xdo("key minus");
    ASSERT_TRUE(eventually([&] { return settings().find("master = 90") != std::string::npos; }));
    EXPECT_NE(settings().find("mute = no"), std::string::npos);
    // Held over many frames, a hotkey still never shows in the game's keys.
    xdo("keydown equal sleep 0.3 keyup equal");
    ASSERT_TRUE(eventually([&] { return settings().find("master = 100") != std::string::npos; }));
    xdo("keydown F3 sleep 0.3 keyup F3"); // the frame-time graph, over the picture only
    xdo("keydown x sleep 0.3 keyup x");   // a game key does show
    pause_for(0.2);
    EXPECT_EQ(stop_game(), 0);

    const std::string keys = read_file(dir + "/keys.txt");
    EXPECT_NE(keys.find(" X\n"), std::string::npos) << keys;
    for (const KitHotkey& hotkey : KIT_HOTKEYS) {
        if (hotkey.with_alt) continue; // the key alone is the game's
        const std::string recorded = " " + key_name(hotkey.code);
        EXPECT_EQ(keys.find(recorded), std::string::npos) << hotkey.name << " in\n" << keys;
    }
    // A recording made without --seed replays with the seed it wrote, and
    // holds every checkpoint to its end: reading the keys and timing the
    // hotkeys' notices are none of the game's clock readings, which the
    // replay's must line up with.
    EXPECT_EQ(keys.rfind("# seed ", 0), 0u);
    InputScript recording;
    std::string error;
    ASSERT_TRUE(load_input_script(dir + "/keys.txt", recording, error)) << error;
    ASSERT_FALSE(recording.checkpoints.empty()) << keys;
    const long last_frame = recording.checkpoints.back().frame;
    EXPECT_GT(last_frame, 60) << keys;
    const RunResult replay =
        run_nupurika({"--headless", "--no-render", "--frames", std::to_string(last_frame),
                      "--input", dir + "/keys.txt"});
    EXPECT_EQ(replay.status, 0) << replay.err;
}

TEST_F(WindowTest, PauseByKeyAndByFocusStopsFramesAndTheClock) {
    ASSERT_NO_FATAL_FAILURE(start_game({}));
    xdo("key p");
    pause_for(0.3);
    const long paused_at = frames();
    pause_for(1.5);
    EXPECT_EQ(frames(), paused_at);
    xdo("key p");
    ASSERT_TRUE(eventually([&] { return frames() > paused_at + 20; }));

    // Another window takes the focus: paused until ours has it back.
    const pid_t other = spawn({"xmessage", "-center", "another window"}, dir + "/xmessage.log");
    ASSERT_TRUE(eventually([&] { return !xdo("search --onlyvisible --class xmessage").empty(); }));
    std::string other_window = xdo("search --onlyvisible --class xmessage");
    xdo("windowactivate --sync " + other_window.substr(0, other_window.find('\n')));
    pause_for(0.3);
    const long unfocused_at = frames();
    pause_for(1.5);
    EXPECT_EQ(frames(), unfocused_at);
    xdo("windowactivate --sync " + window);
    EXPECT_TRUE(eventually([&] { return frames() > unfocused_at + 20; }));
    stop(other);
    EXPECT_EQ(stop_game(), 0);

    // The kit's clock stood still through both pauses: no frame's reading
    // is far from the one before it.
    long previous = -1, widest = 0;
    for (const std::string& line : read_lines(dir + "/trace.jsonl")) {
        const long clock = std::stol(json_member(line, "clock_ms"));
        if (previous >= 0) widest = std::max(widest, clock - previous);
        previous = clock;
    }
    EXPECT_LT(widest, 1000);
}

TEST_F(WindowTest, OpensAtTwiceThePictureAndF11CoversTheScreen) {
    ASSERT_NO_FATAL_FAILURE(start_game({}));
    const auto geometry = [&] { return xdo("getwindowgeometry " + window); };
    EXPECT_NE(geometry().find("Geometry: 1280x960"), std::string::npos) << geometry();
    xdo("key F11");
    EXPECT_TRUE(eventually([&] {
        return geometry().find("Geometry: 1920x1080") != std::string::npos;
    })) << geometry();
    EXPECT_TRUE(eventually([&] {
        return settings().find("fullscreen = yes") != std::string::npos;
    })) << settings()
        << read_file(dir + "/out.err");
    xdo("key F11");
    EXPECT_TRUE(eventually([&] {
        return geometry().find("Geometry: 1280x960") != std::string::npos;
    })) << geometry();
    EXPECT_EQ(stop_game(), 0);
}

// 1280 x 960 at (320, 60): each game pixel one even 2 x 2 block, black around.
void expect_two_by_two_blocks(const XScreen& screen, const RgbImage& picture) {
    constexpr int LEFT = 320, TOP = 60;
    long uneven = 0, lit_outside = 0, same_as_game = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            const bool inside = x >= LEFT && x < LEFT + 1280 && y >= TOP && y < TOP + 960;
            if (!inside) {
                lit_outside += screen.at(x, y) != 0;
                continue;
            }
            const int gx = (x - LEFT) / 2, gy = (y - TOP) / 2;
            const uint32_t block = screen.at(LEFT + gx * 2, TOP + gy * 2);
            uneven += screen.at(x, y) != block;
            if ((x - LEFT) % 2 || (y - TOP) % 2) continue;
            same_as_game += block == game_pixel(picture, gx, gy);
        }
    EXPECT_EQ(uneven, 0);
    EXPECT_EQ(lit_outside, 0);
    // The blinking prompt may differ between the two moments; the rest may not.
    EXPECT_GT(same_as_game, 640 * 480 * 9 / 10);
}

// Drawn by the processor into the window's surface (what a virtual X server
// gets by itself) and by SDL's OpenGL renderer (what a GPU gets).
TEST_F(WindowTest, IntegerScaleShowsEveryGamePixelAsATwoByTwoBlockCentred) {
    for (const char* renderer : {"", "opengl"}) {
        SCOPED_TRACE(std::string("renderer '") + renderer + "'");
        setenv("SDL_RENDER_DRIVER", renderer, 1);
        std::remove((dir + "/trace.jsonl").c_str());
        ASSERT_NO_FATAL_FAILURE(start_game({"--scale", "integer", "--fullscreen"}));
        XScreen screen;
        RgbImage picture;
        ASSERT_NO_FATAL_FAILURE(fullscreen_and_picture(screen, picture));
        EXPECT_EQ(stop_game(), 0);
        expect_two_by_two_blocks(screen, picture);
    }
    unsetenv("SDL_RENDER_DRIVER");
}

// Sharp scaling at 1920 x 1080: 1440 x 1080 at x 240, every game pixel
// unblended at the centre of its 2.25-pixel span, black bars; F3's graph is
// drawn over the picture's top-left corner (from 8 pixels in) and nowhere else.
TEST_F(WindowTest, SharpScaleBetweenWholeFactorsKeepsEveryGamePixelInPlace) {
    ASSERT_NO_FATAL_FAILURE(start_game({"--fullscreen"}));
    XScreen screen;
    RgbImage picture;
    ASSERT_NO_FATAL_FAILURE(fullscreen_and_picture(screen, picture));
    constexpr int LEFT = 240;
    const auto centre = [](int game) { return (game * 9 + 4) / 4; }; // (game + 0.5) * 2.25
    long lit_bars = 0, same_as_game = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < LEFT; ++x)
            lit_bars += (screen.at(x, y) != 0) + (screen.at(1919 - x, y) != 0);
    for (int gy = 0; gy < 480; ++gy)
        for (int gx = 0; gx < 640; ++gx)
            same_as_game += screen.at(LEFT + centre(gx), centre(gy)) == game_pixel(picture, gx, gy);
    EXPECT_EQ(lit_bars, 0);
    EXPECT_GT(same_as_game, 640 * 480 * 9 / 10);

    xdo("key F3");
    pause_for(0.5);
    XScreen graphed;
    ASSERT_TRUE(read_xvfb_screen(dir + "/Xvfb_screen0", graphed));
    EXPECT_EQ(stop_game(), 0);
    long changed_in_corner = 0, changed_elsewhere = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = LEFT; x < LEFT + 1440; ++x) {
            const bool changed = graphed.at(x, y) != screen.at(x, y);
            const bool in_corner = x >= LEFT + 8 && x < LEFT + 208 && y >= 8 && y < 158;
            (in_corner ? changed_in_corner : changed_elsewhere) += changed;
        }
    EXPECT_GT(changed_in_corner, 200 * 150 * 9 / 10);
    EXPECT_LT(changed_elsewhere, 1440 * 1080 / 10);
}

// Practice in the window: "PRACTICE" and the timer over the picture's top
// right corner and never in it; Backspace held runs the game backwards (the
// clock falls frame after frame), F5 and F9 save and load (the clock jumps
// back to the save), and none of the three reaches the game's keys.
TEST_F(WindowTest, PracticeShowsItsTimerRewindsSavesAndLoads) {
    ASSERT_NO_FATAL_FAILURE(
        start_game({"--practice", "1", "--fullscreen", "--record", dir + "/keys.txt"}));
    const auto in_play = [&] {
        const std::vector<std::string> lines = read_lines(dir + "/trace.jsonl");
        return !lines.empty() && json_number(lines.back(), "scene") == 2;
    };
    ASSERT_TRUE(eventually(in_play, 60));
    XScreen screen;
    RgbImage picture;
    ASSERT_NO_FATAL_FAILURE(fullscreen_and_picture(screen, picture));
    constexpr int LEFT = 240;
    const auto centre = [](int game) { return (game * 9 + 4) / 4; };
    long differ_in_corner = 0, differ_elsewhere = 0;
    for (int gy = 0; gy < 480; ++gy)
        for (int gx = 0; gx < 640; ++gx) {
            const bool differ =
                screen.at(LEFT + centre(gx), centre(gy)) != game_pixel(picture, gx, gy);
            const bool in_corner = gx >= 480 && gy < 40;
            (in_corner ? differ_in_corner : differ_elsewhere) += differ;
        }
    EXPECT_GT(differ_in_corner, 160 * 40 / 4) << "no corner line over the picture";
    EXPECT_LT(differ_elsewhere, 640 * 480 / 10);

    xdo("keydown Right sleep 1.5 keyup Right");
    xdo("keydown BackSpace sleep 1.0 keyup BackSpace");
    // Held a few frames: the keys are read once a frame.
    xdo("keydown F5 sleep 0.1 keyup F5 sleep 1.2 keydown F9 sleep 0.1 keyup F9 sleep 0.5");
    EXPECT_EQ(stop_game(), 0);

    long previous = -1, falling = 0, longest_fall = 0, widest_drop = 0;
    for (const std::string& line : read_lines(dir + "/trace.jsonl")) {
        const long clock = std::stol(json_member(line, "clock_ms"));
        falling = previous >= 0 && clock < previous ? falling + 1 : 0;
        longest_fall = std::max(longest_fall, falling);
        if (previous >= 0) widest_drop = std::max(widest_drop, previous - clock);
        previous = clock;
    }
    EXPECT_GT(longest_fall, 30) << "Backspace held did not run the clock backwards";
    EXPECT_GT(widest_drop, 800) << "F9 did not go back to the state F5 saved";
    const std::string keys = read_file(dir + "/keys.txt");
    EXPECT_NE(keys.find(" RIGHT\n"), std::string::npos) << keys;
    for (const char* practice_key : {" 0x0E", " 0x3F", " 0x43"})
        EXPECT_EQ(keys.find(practice_key), std::string::npos) << practice_key << " in\n" << keys;
}

// The frames of the "watch: frame F ..." lines printed so far.
std::vector<long> watch_positions(const std::string& out) {
    std::vector<long> frames;
    for (const std::string& line : read_lines(out))
        if (line.rfind("watch: frame ", 0) == 0) frames.push_back(std::atol(line.c_str() + 13));
    return frames;
}

// Watching in the window: the recording plays on its own clock readings, so
// its checkpoints hold; Right seeks five seconds on, Up doubles the speed,
// PageUp goes back to the stage's start, and Escape ends the watch.
TEST_F(WindowTest, WatchPlaysARecordingSeeksAndStops) {
    ASSERT_NO_FATAL_FAILURE(start_watch());
    const auto positions = [&] { return watch_positions(dir + "/out"); };
    pause_for(1.0);
    xdo("keydown Right sleep 0.3 keyup Right");
    ASSERT_TRUE(eventually([&] { return positions().size() == 1; }));
    EXPECT_GE(positions()[0], 312) << "five seconds on from the start";
    xdo("keydown Up sleep 0.3 keyup Up");
    ASSERT_TRUE(eventually([&] { return positions().size() >= 2; }, 30))
        << "frame 625 is never reached";
    xdo("keydown Prior sleep 0.3 keyup Prior");
    ASSERT_TRUE(eventually([&] { return positions().size() >= 3; }));
    const long stage_start = positions().back();
    EXPECT_GT(stage_start, 100);
    EXPECT_LT(stage_start, 312) << "the first frame of play comes within five seconds";
    xdo("keydown Escape sleep 0.3 keyup Escape");
    EXPECT_EQ(stop_game(), 0);
    EXPECT_EQ(read_file(dir + "/out.err").find("checkpoint"), std::string::npos)
        << read_file(dir + "/out.err");
}

// Backspace held while watching runs the watch backwards a frame at a time,
// paused or not: five seconds on from a paused frame, then a second of
// rewinding, lands the next seek that many frames short of ten seconds on.
TEST_F(WindowTest, WatchRewindsWhileBackspaceIsHeld) {
    ASSERT_NO_FATAL_FAILURE(start_watch());
    const auto positions = [&] { return watch_positions(dir + "/out"); };
    pause_for(1.0);
    xdo("keydown space sleep 0.3 keyup space");
    xdo("keydown Right sleep 0.3 keyup Right");
    ASSERT_TRUE(eventually([&] { return positions().size() == 1; }));
    const long before = positions()[0];
    xdo("keydown BackSpace sleep 1.0 keyup BackSpace");
    pause_for(0.3);
    xdo("keydown Right sleep 0.3 keyup Right");
    ASSERT_TRUE(eventually([&] { return positions().size() == 2; }));
    const long rewound = before + 312 - positions()[1];
    EXPECT_GT(rewound, 10) << "Backspace held did not go back";
    EXPECT_LT(rewound, 200) << "more than a frame a tick";
    xdo("keydown Escape sleep 0.3 keyup Escape");
    EXPECT_EQ(stop_game(), 0);
    EXPECT_EQ(read_file(dir + "/out.err").find("checkpoint"), std::string::npos)
        << read_file(dir + "/out.err");
}

// The first pass runs in what each tick leaves: paused near the start, the
// bar's fainter part (the furthest frame played) soon reaches its end.
TEST_F(WindowTest, WatchPlaysItsFirstPassWhilePaused) {
    ASSERT_NO_FATAL_FAILURE(start_watch());
    xdo("keydown space sleep 0.1 keyup space");
    pause_for(1.5);
    XScreen screen;
    ASSERT_TRUE(read_xvfb_screen(dir + "/Xvfb_screen0", screen));
    constexpr uint32_t PLAYED = 0xF0C83C, REACHED = 0x8282A0, AHEAD = 0x5A5A5A;
    long played = 0, reached = 0, ahead = 0;
    for (int y = 0; y < screen.height; ++y) { // the track's rows
        long row[3] = {0, 0, 0};
        for (int x = 0; x < screen.width; ++x) {
            const uint32_t pixel = screen.at(x, y);
            row[0] += pixel == PLAYED;
            row[1] += pixel == REACHED;
            row[2] += pixel == AHEAD;
        }
        // The title has grey rows of its own higher up.
        if (row[0] + row[1] + row[2] < 100 || y < screen.height * 3 / 4) continue;
        played += row[0];
        reached += row[1];
        ahead += row[2];
    }
    ASSERT_GT(played + reached + ahead, 0) << "no watch bar on the screen";
    EXPECT_GT(reached, 10 * played + 100) << "the pass did not run on while paused";
    EXPECT_EQ(ahead, 0) << "part of the run was never played";
    xdo("keydown Escape sleep 0.3 keyup Escape");
    EXPECT_EQ(stop_game(), 0);
}

} // namespace

// The first start in a window names the options key and pad button along
// the picture's bottom edge (over the picture, never in it) and writes
// settings.ini; the second start leaves the picture there as the game drew it.
TEST_F(WindowTest, FirstStartNamesTheOptionsKeyAndButtonOnce) {
    long differ_in_band[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        std::remove((dir + "/trace.jsonl").c_str());
        ASSERT_NO_FATAL_FAILURE(start_game({"--fullscreen"}, true, run == 0));
        XScreen screen;
        RgbImage picture;
        ASSERT_NO_FATAL_FAILURE(fullscreen_and_picture(screen, picture));
        EXPECT_EQ(stop_game(), 0);
        EXPECT_FALSE(settings().empty());
        constexpr int LEFT = 240;
        const auto centre = [](int game) { return (game * 9 + 4) / 4; };
        for (int gy = 456; gy < 480; ++gy)
            for (int gx = 0; gx < 640; ++gx)
                differ_in_band[run] +=
                    screen.at(LEFT + centre(gx), centre(gy)) != game_pixel(picture, gx, gy);
    }
    EXPECT_GT(differ_in_band[0], 640 * 24 / 20) << "no notice on the first start";
    EXPECT_LT(differ_in_band[1], 640 * 24 / 100) << "a notice on the second start";
}

// F1 on the title opens the options screen: two rows down and one step left
// set the effects' volume, written at once, while no frame of the game runs;
// X (back) closes it and the game goes on. From a pause F1 opens it too;
// Escape closes it, and the game waits until Escape is let go. The game's
// clock stood still throughout.
TEST_F(WindowTest, OptionsByTheKeyboardAloneChangeASettingWhileTheGameWaits) {
    ASSERT_NO_FATAL_FAILURE(start_game({}));
    xdo("key F1");
    pause_for(0.3);
    const long opened_at = frames();
    for (const char* key : {"Down", "Down", "Left"})
        xdo(std::string("key ") + key);
    ASSERT_TRUE(eventually([&] { return settings().find("effects = 90\n") != std::string::npos; }))
        << settings();
    pause_for(1.0);
    EXPECT_EQ(frames(), opened_at) << "a frame of the game ran under the options";
    xdo("key x");
    ASSERT_TRUE(eventually([&] { return frames() > opened_at + 20; }));

    xdo("key p");
    pause_for(0.3);
    const long paused_at = frames();
    xdo("key F1");
    pause_for(0.3);
    for (const char* key : {"Down", "Left"})
        xdo(std::string("key ") + key);
    ASSERT_TRUE(eventually([&] { return settings().find("music = 90\n") != std::string::npos; }))
        << settings();
    EXPECT_EQ(frames(), paused_at);
    // Escape closes it too, but the game waits for it to be let go: held
    // on, it would quit the game.
    xdo("keydown Escape");
    pause_for(0.5);
    EXPECT_EQ(frames(), paused_at);
    xdo("keyup Escape");
    // Closed, it gives back the pause it opened over; P goes on.
    pause_for(0.5);
    EXPECT_EQ(frames(), paused_at) << "closing the options did not give back the pause";
    xdo("key p");
    ASSERT_TRUE(eventually([&] { return frames() > paused_at + 20; }));
    EXPECT_EQ(stop_game(), 0);
    EXPECT_NE(settings().find("effects = 90\n"), std::string::npos) << settings();

    long previous = -1, widest = 0;
    for (const std::string& line : read_lines(dir + "/trace.jsonl")) {
        const long clock = std::stol(json_member(line, "clock_ms"));
        if (previous >= 0) widest = std::max(widest, clock - previous);
        previous = clock;
    }
    EXPECT_LT(widest, 1000) << "the clock ran while the options were open";
}

// A Wayland display named but not there: one line says so and the window
// opens under X11 instead.
TEST_F(WindowTest, WithoutAWorkingWaylandDisplayTheWindowOpensUnderX11) {
    ASSERT_EQ(std::system(("mkdir -m 700 '" + dir + "/runtime'").c_str()), 0);
    setenv("XDG_RUNTIME_DIR", (dir + "/runtime").c_str(), 1);
    setenv("WAYLAND_DISPLAY", "nupurika-nowhere", 1);
    ASSERT_NO_FATAL_FAILURE(start_game({}));
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(stop_game(), 0);
    const std::string err = read_file(dir + "/out.err");
    EXPECT_EQ(err.rfind("nupurika: no Wayland window (", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A native Wayland window under a real compositor: weston, in a window of
// the X server, its output scaled by 1 or 2. Key presses go to weston's X
// window and from there to the game, which has no X window of its own.
class WaylandTest : public WindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        if (!on_path("weston")) GTEST_SKIP() << "weston is missing (scripts/setup.sh installs it)";
        WindowTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        const std::string runtime = dir + "/runtime";
        ASSERT_EQ(std::system(("mkdir -m 700 '" + runtime + "'").c_str()), 0);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // Now and then, in a full run of the tests, weston's X window is never
        // shown though weston runs on (the X server's own trouble, before the
        // game is started): a second weston is then given its chance.
        for (int attempt = 1; compositor_window.empty(); ++attempt) {
            ASSERT_NO_FATAL_FAILURE(start_compositor(runtime));
            if (eventually(
                    [&] {
                        compositor_window = xdo("search --onlyvisible --class weston");
                        return !compositor_window.empty();
                    },
                    10))
                break;
            ASSERT_LT(attempt, 2) << "weston's window never shows\n"
                                  << read_file(dir + "/weston.log.err");
            stop(compositor);
            std::system(("rm -f '" + runtime + "/nupurika-test'*").c_str());
        }
        compositor_window = compositor_window.substr(0, compositor_window.find('\n'));
        xdo("windowactivate --sync " + compositor_window);
        setenv("WAYLAND_DISPLAY", "nupurika-test", 1);
        const std::string info = dir + "/xwininfo.out";
        std::system(("xwininfo -id " + compositor_window + " >'" + info + "'").c_str());
        for (const std::string& line : read_lines(info)) {
            if (line.find("Absolute upper-left X:") != std::string::npos)
                output_x = std::atoi(line.c_str() + line.find(':') + 1);
            if (line.find("Absolute upper-left Y:") != std::string::npos)
                output_y = std::atoi(line.c_str() + line.find(':') + 1);
        }
    }
    void TearDown() override {
        stop_game();
        stop(compositor);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");
        WindowTest::TearDown();
    }
    // 1600 x 960 pixels fit within openbox's frame on the 1920 x 1080 screen.
    void start_compositor(const std::string& runtime) {
        const int scale = GetParam();
        compositor = spawn({"weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                            "--socket=nupurika-test", "--scale=" + std::to_string(scale),
                            "--width=" + std::to_string(OUTPUT_W / scale),
                            "--height=" + std::to_string(OUTPUT_H / scale)},
                           dir + "/weston.log");
        ASSERT_TRUE(eventually([&] {
            return std::system(("test -S '" + runtime + "/nupurika-test'").c_str()) == 0;
        })) << read_file(dir + "/weston.log.err");
    }
    static constexpr int OUTPUT_W = 1600, OUTPUT_H = 960; // in pixels
    pid_t compositor = -1;
    std::string compositor_window;
    int output_x = 0, output_y = 0; // weston's output on the X screen
};

TEST_P(WaylandTest, OpensNativelyGoesFullscreenShowsWholeBlocksAndPausesWithoutFocus) {
    launch_game({"--scale", "integer"});
    ASSERT_TRUE(eventually([&] { return frames() > 30; }))
        << read_file(dir + "/out.err") << read_file(dir + "/weston.log.err");
    EXPECT_EQ(read_file(dir + "/out.err"), "") << "fell back to X11";
    EXPECT_EQ(xdo("search --class nupurika"), "") << "an X window, not a Wayland one";

    xdo("key F11");
    ASSERT_TRUE(eventually([&] {
        return settings().find("fullscreen = yes") != std::string::npos;
    })) << settings()
        << read_file(dir + "/out.err");
    pause_for(1.0); // a few frames at the final size
    XScreen screen;
    ASSERT_TRUE(read_xvfb_screen(dir + "/Xvfb_screen0", screen));
    ASSERT_EQ(screen.width, 1920);
    xdo("key F12");
    ASSERT_TRUE(
        eventually([&] { return read_file(dir + "/out").find(".png\n") != std::string::npos; }));
    const std::string out = read_file(dir + "/out");
    RgbImage picture;
    std::string error;
    ASSERT_TRUE(read_rgb_png(out.substr(0, out.find('\n')), picture, error)) << error;
    // 1600 x 960 pixels at either scale: the picture twice over at (160, 0),
    // each game pixel one even 2 x 2 block, drawn at the output's real pixel
    // size (at scale 2 the window is 800 x 480 in the desktop's units).
    long uneven = 0, lit_outside = 0, same_as_game = 0;
    for (int y = 0; y < OUTPUT_H; ++y)
        for (int x = 0; x < OUTPUT_W; ++x) {
            const uint32_t at = screen.at(output_x + x, output_y + y);
            if (x < 160 || x >= 160 + 1280) {
                lit_outside += at != 0;
                continue;
            }
            const int gx = (x - 160) / 2, gy = y / 2;
            const uint32_t block = screen.at(output_x + 160 + gx * 2, output_y + gy * 2);
            uneven += at != block;
            if ((x - 160) % 2 == 0 && y % 2 == 0)
                same_as_game += block == game_pixel(picture, gx, gy);
        }
    EXPECT_EQ(uneven, 0);
    EXPECT_EQ(lit_outside, 0);
    // The title's backdrop scrolls, and the compositor shows a frame a little
    // later than the game drew it: most, not all, of the picture agrees.
    EXPECT_GT(same_as_game, 640 * 480 / 2);

    // The overlay is drawn at the real pixels too: the screenshot's notice
    // along the bottom has edges finer than a game pixel's block, which a
    // window drawn at the desktop's units and doubled by weston could not have.
    pause_for(0.3);
    XScreen noticed;
    ASSERT_TRUE(read_xvfb_screen(dir + "/Xvfb_screen0", noticed));
    long finer = 0;
    for (int y = OUTPUT_H - 80; y < OUTPUT_H; y += 2)
        for (int x = 160; x < 160 + 1280; x += 2) {
            const uint32_t block = noticed.at(output_x + x, output_y + y);
            finer += noticed.at(output_x + x + 1, output_y + y) != block ||
                     noticed.at(output_x + x, output_y + y + 1) != block;
        }
    EXPECT_GT(finer, 100) << "the notice is drawn in whole blocks";

    // Another client takes the focus: paused until it ends and weston gives
    // the focus back.
    const pid_t other = spawn({"weston-flower"}, dir + "/flower.log");
    pause_for(1.5);
    const long unfocused_at = frames();
    pause_for(1.5);
    EXPECT_EQ(frames(), unfocused_at) << "still running without the focus";
    stop(other);
    EXPECT_TRUE(eventually([&] { return frames() > unfocused_at + 20; }));
    EXPECT_EQ(stop_game(), 0);
}

// SDL_VIDEODRIVER still chooses, with weston there and working.
TEST_P(WaylandTest, TheVideoDriverNamedInTheEnvironmentWins) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_NO_FATAL_FAILURE(start_game({}));
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(stop_game(), 0);
    EXPECT_EQ(read_file(dir + "/out.err"), "");
}

INSTANTIATE_TEST_SUITE_P(OutputScale, WaylandTest, ::testing::Values(1, 2));
