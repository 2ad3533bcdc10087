// Which sound goes to which file of sound/.
#include <string>

#include "music.h"
#include "music_scores.h"
#include "outputs.h"
#include "sound_effects.h"
#include "sound_master.h"
#include "writers.h"

namespace {

struct SoundFile {
    const char* name;
    Mix (*make)();
    Loudness level;
};

// The mix: effects heard every second sit lowest, rare events stand out, and
// the music stays under all of them. Music loops; everything else is a one-shot.
constexpr Loudness FREQUENT{-15, false}, OCCASIONAL{-14, false}, EVENT{-12.5, false},
    JINGLE{-15, false}, MUSIC{-17.5, true}, GENTLE_MUSIC{-18.5, true};

Mix stage1() {
    return render_score(SCORE_STAGE1);
}
Mix stage2() {
    return render_score(SCORE_STAGE2);
}
Mix stage3() {
    return render_score(SCORE_STAGE3);
}
Mix stage4() {
    return render_score(SCORE_STAGE4);
}
Mix mini_game() {
    return render_score(SCORE_MINI_GAME);
}
Mix ending() {
    return render_score(SCORE_ENDING);
}
Mix title() {
    return render_score(SCORE_TITLE);
}
Mix miss() {
    return render_score(SCORE_MISS);
}
Mix clear() {
    return render_score(SCORE_CLEAR);
}
Mix start() {
    return render_score(SCORE_START);
}

const SoundFile SOUNDS[] = {
    {"se_zugyan.mp3", effect_hurt, OCCASIONAL},
    {"kick.wav", effect_kick, FREQUENT},
    {"se_pow_1.mp3", effect_jump, FREQUENT},
    {"se_coinget_1.mp3", effect_coin, FREQUENT},
    {"kazekiri.wav", effect_wind_cut, OCCASIONAL},
    {"jump2.wav", effect_high_jump, OCCASIONAL},
    {"kime.wav", effect_pose, EVENT},
    {"jingle-090401-clear03-mp3.mp3", clear, JINGLE},
    {"jingle_item01.mp3", start, JINGLE},
    {"se_attacksword_4.wav", effect_sword, FREQUENT},
    {"equip_get.wav", effect_pickup, EVENT},
    {"box.wav", effect_block, FREQUENT},
    {"gun.wav", effect_gun, FREQUENT},
    {"timeup.wav", effect_time_up, EVENT},
    {"oneup.wav", effect_one_up, EVENT},
    {"gameover.wav", effect_game_over, EVENT},
    {"gameover2.wav", effect_game_over_low, OCCASIONAL},
    {"cursor.wav", effect_cursor, FREQUENT},
    {"target.wav", effect_target, FREQUENT},
    {"hageshii41-110921-yakouseisystem-mp3.mp3", stage1, MUSIC},
    {"nv36rm2.mp3", stage2, MUSIC},
    {"hageshii33-110124-hyouryuusoldier-mp3.mp3", stage3, MUSIC},
    {"hageshii07-070217-kazegakirisaku-mp3.mp3", stage4, MUSIC},
    {"hageshii09-070421-chikarawodashikire-mp3.mp3", mini_game, MUSIC},
    {"yasashii05-070512-nonbirimarutagoya-mp3.mp3", ending, GENTLE_MUSIC},
    {"tanoshii21-110124-mukautokorotekinashi-mp3.mp3", title, MUSIC},
    {"jingle-100511-surprise04-mp3.mp3", miss, JINGLE},
};

// About the silence LAME adds at 22050 Hz: its delay plus the last frame's fill.
constexpr size_t MP3_PADDING = 1600;
// A one-shot's attack spreads coding noise back over its first granule: at
// 64 kbps the kit's decoder starts with a -27 dB tick; at 160 (the most at
// this rate) it stays under -48 dB. The loops have no such edge.
constexpr int ONE_SHOT_KBPS = 160, MUSIC_KBPS = 64;

} // namespace

bool write_sounds(const std::string& dir) {
    bool ok = true;
    for (const SoundFile& s : SOUNDS) {
        std::string path = dir + "/sound/" + s.name;
        bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
        std::vector<int16_t> pcm = master(s.make(), s.level, mp3 ? MP3_PADDING : 0);
        const int kbps = s.level.loops ? MUSIC_KBPS : ONE_SHOT_KBPS;
        ok =
            (mp3 ? write_mp3(path, pcm, SOUND_RATE, kbps) : write_wav(path, pcm, SOUND_RATE)) && ok;
    }
    return ok;
}
