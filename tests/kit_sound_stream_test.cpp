// The window keeps short sounds decoded and streams long ones (the music)
// from their files. Both kinds must follow the same handle rules, and a
// looped stream must repeat its samples with nothing between the end and the
// start, as a looped decoded sound does.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"

namespace {

namespace fs = std::filesystem;

constexpr int RATE = 44100; // the mixer's own rate: nothing is resampled

// A mono 16-bit WAV of the given length: a ramp that is never zero.
void write_wav(const std::string& path, double seconds) {
    const uint32_t samples = static_cast<uint32_t>(seconds * RATE), bytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(1000 + (i * 7) % 20000));
}

// What the mixer plays now, over all channels and the stream.
int plays_heard() {
    return Mix_Playing(-1) + Mix_PlayingMusic();
}

// The volume of the loudest play heard, -1 when silent.
int volume_heard() {
    int volume = -1;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) volume = std::max(volume, Mix_Volume(c, -1));
    if (Mix_PlayingMusic()) volume = std::max(volume, Mix_VolumeMusic(-1));
    return volume;
}

// A window on SDL's dummy drivers: the kit's sound as the player gets it,
// without a display or a sound card. `audio` names the audio driver.
class WindowSound : public ::testing::Test {
  protected:
    void start(const char* audio) {
        kit_end();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio, 1);
        KitOptions options;
        options.headless = false;
        kit_configure(options);
        kit_set_prefs(KitPrefs{});
        ASSERT_EQ(kit_init(), 0) << kit_init_error();
    }
    void TearDown() override {
        kit_end();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        fs::remove_all(dir);
    }
    const std::string dir = make_temp_dir();
};

TEST_F(WindowSound, DecodedAndStreamedSoundsFollowTheSameHandleRules) {
    start("dummy");
    struct Case {
        const char* name;
        double seconds;
        bool streamed;
        int most_plays; // the stream is one: a new play restarts it
    } cases[] = {{"short.wav", 1, false, 3}, {"long.wav", 11, true, 1}};
    EXPECT_EQ(kit_play_sound(-1, 1, 1), -1);
    EXPECT_EQ(kit_stop_sound(-1), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        write_wav(path, c.seconds);
        const int sound = kit_load_sound(path.c_str(), 3, -1);
        ASSERT_GE(sound, 0);

        // Once, from the start, at the effects' volume.
        kit_set_prefs(KitPrefs{.effect_volume = 50});
        EXPECT_EQ(kit_play_sound(sound, 1, 1), 0);
        EXPECT_EQ(plays_heard(), 1);
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.streamed);
        EXPECT_EQ(volume_heard(), MIX_MAX_VOLUME / 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(kit_play_sound(sound, 1, 1), 0);
        EXPECT_EQ(plays_heard(), c.most_plays);
        // Stopping is harmless a second time.
        EXPECT_EQ(kit_stop_sound(sound), 0);
        EXPECT_EQ(plays_heard(), 0);
        EXPECT_EQ(kit_stop_sound(sound), 0);

        // Looped, at the music's volume; without a restart a play goes on.
        kit_set_prefs(KitPrefs{.master_volume = 50, .music_volume = 50});
        EXPECT_EQ(kit_play_sound(sound, 3, 1), 0);
        EXPECT_EQ(kit_play_sound(sound, 3, 0), 0);
        EXPECT_EQ(plays_heard(), 1);
        EXPECT_EQ(volume_heard(), MIX_MAX_VOLUME / 4);
        // Volumes and mute reach a play already heard.
        kit_set_prefs(KitPrefs{.mute = true});
        EXPECT_EQ(volume_heard(), 0);
        kit_set_prefs(KitPrefs{.music_volume = 25});
        EXPECT_EQ(volume_heard(), MIX_MAX_VOLUME / 4);
        EXPECT_EQ(kit_stop_sound(sound), 0);
        EXPECT_EQ(plays_heard(), 0);
    }
}

// SDL's disk driver writes what the mixer plays to a file, as fast as it is
// made when asked for no delay.
TEST_F(WindowSound, AStreamedTrackLoopsWithoutAGap) {
    const std::string recording = dir + "/heard.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    start("disk");
    // The shortest of the game's own tracks, as the game plays it.
    const std::string track =
        std::string(NUPURIKA_DATA_DIR) + "/sound/tanoshii21-110124-mukautokorotekinashi-mp3.mp3";
    const int sound = kit_load_sound(track.c_str(), 3, -1);
    ASSERT_GE(sound, 0);
    // At once: the driver writes silence as fast as it can until then.
    ASSERT_EQ(kit_play_sound(sound, 3, 1), 0);
    // The track starts within the driver's next buffer, so all written so
    // far is the silence before it; under load that can be many seconds.
    const uintmax_t silence_before = fs::file_size(recording);
    // What the track decodes to, as the whole-file decoder gives it.
    Mix_Chunk* decoded = Mix_LoadWAV(track.c_str());
    ASSERT_NE(decoded, nullptr);
    const size_t length = decoded->alen / 2; // samples, both channels
    std::vector<int16_t> once(length);
    std::memcpy(once.data(), decoded->abuf, length * 2);
    Mix_FreeChunk(decoded);
    const size_t first_sound =
        std::find_if(once.begin(), once.end(), [](int16_t s) { return s != 0; }) - once.begin();
    ASSERT_LT(first_sound, length);
    // Two times round and a margin for the driver's buffers.
    const uintmax_t wanted = silence_before + (2 * length + 2 * 4096) * 2 + (1u << 20);
    for (int i = 0; i < 20000 && fs::file_size(recording) < wanted; ++i)
        SDL_Delay(1);
    kit_end();

    std::vector<int16_t> heard(fs::file_size(recording) / 2);
    std::ifstream(recording, std::ios::binary)
        .read(reinterpret_cast<char*>(heard.data()), std::streamsize(heard.size() * 2));
    const size_t heard_first =
        std::find_if(heard.begin(), heard.end(), [](int16_t s) { return s != 0; }) - heard.begin();
    ASSERT_GE(heard_first, first_sound);
    const size_t start = heard_first - first_sound;
    ASSERT_GE(heard.size(), start + 2 * length + 2 * 4096);
    // The first time round is the track sample for sample.
    size_t differ = 0;
    for (size_t i = 0; i < length; ++i)
        differ += heard[start + i] != once[i];
    EXPECT_EQ(differ, 0u);
    // The stream then starts again. The whole-file decoder holds back the
    // last few milliseconds of the track in its resampler, which the stream
    // plays, so the period is the decoded length or a little more. The first
    // few samples differ a little: the first time the resampler started from
    // silence, the second time it goes on from the track's end.
    auto repeats_after = [&](size_t period) {
        for (size_t i = 64; i < length; i += 7)
            if (std::abs(heard[start + period + i] - heard[start + i]) > 2) return false;
        return true;
    };
    size_t period = length;
    while (period < length + 4096 && !repeats_after(period))
        period += 2;
    EXPECT_LT(period, length + 4096) << "the second time round is not the track again";
    // No silence at the seam: the mixer fills a gap with exact zeros.
    size_t run = 0, longest = 0;
    for (size_t i = start + length - 4096; i < start + period + 4096; ++i) {
        run = heard[i] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 16u);
}

} // namespace
