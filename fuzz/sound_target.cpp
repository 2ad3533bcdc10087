// Sounds: any bytes as a WAV or MP3 file, loaded the way the game loads its
// effects and music, played and stopped, and decoded in full. A sound that
// does not load must give an invalid handle that plays nothing.
#include "fuzz_support.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"

namespace {

void load_and_play(const std::string& path) {
    const int sound = kit_load_sound(path.c_str(), 3, -1);
    fuzz_check(sound >= -1, "a sound handle below -1");
    kit_play_sound(sound, 1, 1);
    kit_play_sound(sound, 3, 0);
    kit_stop_sound(sound);
}

void decode(const std::string& path) {
    int64_t frames = -1;
    int peak = -1;
    if (kit_probe_sound(path.c_str(), &frames, &peak))
        fuzz_check(frames >= 0 && peak >= 0 && peak <= 32767, "a decoded sound out of range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    // Each load keeps its handle until the kit ends; end it now and then.
    if (runs++ % 256 == 0) start_fuzz_kit(false);
    // The loader picks its decoder by the file's name, so the bytes go in
    // under both; the full decode goes by the bytes alone, so once is enough.
    load_and_play(write_fuzz_file("sound.wav", data, size));
    const std::string mp3 = write_fuzz_file("sound.mp3", data, size);
    load_and_play(mp3);
    decode(mp3);
    return 0;
}
