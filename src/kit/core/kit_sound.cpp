// Sound through SDL_mixer. The window decodes the short sounds fully (effects
// must start without delay) and streams the long ones, the music, from their
// files as they play, which keeps minutes of decoded samples out of memory; a
// stream starts at once and loops without a gap. It opens the sound card
// (kit/sdl/kit_sound_device.cpp) and reads every file on the worker thread
// while the game starts, so a sound is accepted by its header there.
// Headless opens no device and decodes only each file's header and first
// frames to decide whether it loads.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "kit/core/kit_internal.h"

namespace {
constexpr int MIXER_CHANNELS = 64;
constexpr int PLAYS_PER_SOUND = 3;
constexpr int PROBE_RATE = 44100;
// Sounds longer than this are streamed. The longest effect lasts a few
// seconds; the shortest music track half a minute.
constexpr double STREAM_FROM_S = 10.0;

struct Sound {
    std::string file;
    Mix_Chunk* chunk;  // a short sound, decoded; null headless
    Mix_Music* stream; // a long one, read from its file as it plays
    long job = 0;      // until the worker has run it, the sound is the worker's to fill
};

std::deque<Sound> sounds; // a sound stays in place while the worker decodes it
bool mixer_open = false;
int channel_sound[MIXER_CHANNELS]; // which sound each channel plays, -1 none
uint64_t channel_started[MIXER_CHANNELS];
bool channel_music[MIXER_CHANNELS]; // looped plays are the music
uint64_t plays_started = 0;
// SDL_mixer has one stream: the sound that holds it and whether it is looped.
int stream_sound = -1;
bool stream_is_music = false;

Sound* find_sound(int handle) {
    if (handle < 0 || handle >= static_cast<int>(sounds.size())) return nullptr;
    return &sounds[handle];
}

void wait_for_device() {
    background_wait(sound_device_job);
}

// A sound once the worker has read it.
Sound& ready(Sound& sound) {
    background_wait(sound.job);
    return sound;
}

// The file of a sound as a JSON value; null for an invalid handle.
std::string json_file(const Sound* sound) {
    return sound ? json_string(sound->file.c_str()) : "null";
}

bool channel_plays(int channel, int handle) {
    return channel_sound[channel] == handle && Mix_Playing(channel);
}

bool stream_plays(int handle) {
    return stream_sound == handle && Mix_PlayingMusic();
}

void halt_stream() {
    Mix_HaltMusic();
    stream_sound = -1;
}

void close_mixer() {
    if (!mixer_open) return;
    Mix_HaltChannel(-1);
    halt_stream();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_open = false;
}

// Headless: whether SDL_mixer recognises the file, from its header and first
// frames (a full decode of every music track would cost each run seconds).
bool sound_file_recognised(const char* path) {
    if (!open_mixer(false)) return false;
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music) return false;
    Mix_FreeMusic(music);
    return true;
}

// A channel for a new play of handle: a silent one, or else the one holding
// the oldest play of this sound once it already has its three plays.
int channel_for_new_play(int handle) {
    int playing = 0, oldest = -1, free_channel = -1;
    for (int c = 0; c < MIXER_CHANNELS; ++c) {
        if (channel_plays(c, handle)) {
            ++playing;
            if (oldest < 0 || channel_started[c] < channel_started[oldest]) oldest = c;
        } else if (free_channel < 0 && !Mix_Playing(c)) {
            free_channel = c;
        }
    }
    if (playing >= PLAYS_PER_SOUND) {
        Mix_HaltChannel(oldest);
        return oldest;
    }
    return free_channel;
}

// On the worker: the file as a stream when it lasts long enough to be music,
// else decoded (as is one of unknown length). A file SDL_mixer does not
// recognise stays silent, as does every sound when neither the sound card nor
// the dummy device opened (the game's thread reads mixer_open meanwhile).
// The game's thread can move it ahead of the sound card, so it waits for it.
void read_sound(Sound& sound, long device) {
    background_wait(device);
    if (!mixer_open) return;
    Mix_Music* music = Mix_LoadMUS(sound.file.c_str());
    if (music && Mix_MusicDuration(music) > STREAM_FROM_S) {
        sound.stream = music;
        return;
    }
    if (music) Mix_FreeMusic(music);
    sound.chunk = Mix_LoadWAV(sound.file.c_str());
}

// A play of a streamed sound takes the one stream: it replaces what the
// stream played, and without a restart a play of the same sound goes on.
int play_stream(int handle, Mix_Music* stream, int mode, int from_start) {
    if (!from_start && stream_plays(handle)) return 0;
    stream_is_music = mode == 3;
    Mix_VolumeMusic(mixer_volume(stream_is_music));
    if (Mix_PlayMusic(stream, stream_is_music ? -1 : 0) != 0) {
        stream_sound = -1;
        return -1;
    }
    stream_sound = handle;
    return 0;
}

int16_t loudest_sample(const Mix_Chunk* chunk) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    int peak = 0;
    for (Uint32 i = 0; i < chunk->alen / 2; ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return static_cast<int16_t>(std::min(peak, 32767));
}

KitSoundLevels levels_of(const Mix_Chunk* chunk, int rate) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t count = chunk->alen / 2, edge = std::min<size_t>(count, size_t(rate) / 1000);
    double sum = 0, squares = 0, loudest_edge = 0;
    for (size_t i = 0; i < count; ++i) {
        double v = samples[i] / 32768.0;
        sum += v;
        squares += v * v;
        if (i < edge || i >= count - edge) loudest_edge = std::max(loudest_edge, std::fabs(v));
    }
    KitSoundLevels l;
    if (count == 0) return l;
    l.rms = std::sqrt(squares / double(count));
    l.mean = sum / double(count);
    l.edge = loudest_edge;
    return l;
}

KitMusic music; // kit_music

} // namespace

long sound_device_job = 0;

bool open_mixer(bool real_device) {
    if (mixer_open) return true;
    // The dummy driver takes the place of a sound card: SDL_mixer's decoders
    // only work with an open device.
    if (!real_device) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!real_device) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(PROBE_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    std::fill(channel_sound, channel_sound + MIXER_CHANNELS, -1);
    mixer_open = true;
    return true;
}

bool mixer_ready() {
    wait_for_device();
    return mixer_open;
}

void release_sounds() {
    wait_for_device();
    music = KitMusic{};
    if (mixer_open) {
        Mix_HaltChannel(-1);
        halt_stream();
    }
    for (Sound& sound : sounds) {
        Mix_FreeChunk(sound.chunk);
        if (sound.stream) Mix_FreeMusic(sound.stream);
    }
    sounds.clear();
    close_mixer();
}

int kit_load_sound(const char* path, int, int) {
    bool ok = sound_header_sane(path);
    if (ok && kit.options.headless) ok = sound_file_recognised(path);
    if (trace_on())
        trace_add("{\"op\":\"load_sound\",\"file\":" + json_string(path) +
                  ",\"ok\":" + json_bool(ok) + "}");
    if (!ok) return -1;
    sounds.push_back({path, nullptr, nullptr});
    Sound* sound = &sounds.back();
    if (!kit.options.headless)
        sound->job =
            background_run([sound, device = sound_device_job] { read_sound(*sound, device); });
    return static_cast<int>(sounds.size()) - 1;
}

namespace {

// A play the game asked for, after its trace.
int start_play(int handle, int mode, int from_start) {
    Sound* sound = find_sound(handle);
    if (sound && !kit.sounds_held && mode == 3) music.playing = handle;
    if (!sound || !mixer_open) return sound ? 0 : -1;
    if (kit.sounds_held) return 0;
    ready(*sound);
    if (sound->stream) return play_stream(handle, sound->stream, mode, from_start);
    Mix_Chunk* chunk = sound->chunk;
    if (!chunk) return 0;
    if (!from_start) {
        // Without a restart a sound already playing simply goes on.
        for (int c = 0; c < MIXER_CHANNELS; ++c)
            if (channel_plays(c, handle)) return 0;
    }
    const int channel = channel_for_new_play(handle);
    if (channel < 0) return -1;
    const int loops = mode == 3 ? -1 : 0;
    channel_music[channel] = mode == 3;
    Mix_Volume(channel, mixer_volume(mode == 3));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return -1;
    channel_sound[channel] = handle;
    channel_started[channel] = ++plays_started;
    return 0;
}

void stop_play(int handle) {
    const Sound* sound = find_sound(handle);
    if (!kit.sounds_held && handle == music.playing) music.playing = -1;
    if (!sound || !mixer_open || kit.sounds_held) return;
    if (stream_sound == handle) halt_stream();
    for (int c = 0; c < MIXER_CHANNELS; ++c)
        if (channel_plays(c, handle)) Mix_HaltChannel(c);
}

} // namespace

int kit_play_sound(int handle, int mode, int from_start) {
    if (mode == 3) music.wanted = handle;
    if (kit.quiet) return find_sound(handle) ? 0 : -1;
    wait_for_device();
    if (trace_on())
        trace_add("{\"op\":\"play\",\"file\":" + json_file(find_sound(handle)) + ",\"mode\":" +
                  std::to_string(mode) + ",\"from_start\":" + std::to_string(from_start) + "}");
    return start_play(handle, mode, from_start);
}

int kit_stop_sound(int handle) {
    if (handle == music.wanted) music.wanted = -1;
    if (kit.quiet) return 0;
    wait_for_device();
    if (trace_on()) trace_add("{\"op\":\"stop\",\"file\":" + json_file(find_sound(handle)) + "}");
    stop_play(handle);
    return 0;
}

KitMusic kit_music() {
    return music;
}

void kit_want_music(int sound) {
    music.wanted = sound;
}

void kit_sync_music() {
    if (music.playing == music.wanted || kit.quiet) return;
    wait_for_device();
    if (music.playing >= 0) stop_play(music.playing);
    music.playing = -1;
    if (music.wanted >= 0) start_play(music.wanted, 3, 1);
}

int mixer_volume(bool music) {
    const KitPrefs& p = kit.prefs;
    if (p.mute) return 0;
    const int part = music ? p.music_volume : p.effect_volume;
    return MIX_MAX_VOLUME * p.master_volume * part / (100 * 100);
}

void kit_hold_sounds(bool held) {
    kit.sounds_held = held;
}

void sound_apply_volumes() {
    wait_for_device();
    if (!mixer_open) return;
    for (int c = 0; c < MIXER_CHANNELS; ++c)
        Mix_Volume(c, mixer_volume(channel_music[c]));
    Mix_VolumeMusic(mixer_volume(stream_is_music));
}

bool kit_probe_sound(const char* path, int64_t* frames, int* peak, KitSoundLevels* levels) {
    wait_for_device();
    if (!sound_header_sane(path)) return false;
    const bool opened_here = !mixer_open;
    if (!open_mixer(false)) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    int rate = PROBE_RATE, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    if (chunk) {
        const int64_t device_frames = chunk->alen / (2 * std::max(channels, 1));
        if (frames) *frames = device_frames * PROBE_RATE / std::max(rate, 1);
        if (peak) *peak = loudest_sample(chunk);
        if (levels) *levels = levels_of(chunk, rate);
        Mix_FreeChunk(chunk);
    }
    if (opened_here) close_mixer();
    return chunk != nullptr;
}
