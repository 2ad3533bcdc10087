// Which sound goes to which file of sound/.
#include <string>

#include "music.h"
#include "music_scores.h"
#include "outputs.h"
#include "sound_effects.h"
#include "writers.h"

namespace {

struct SoundFile {
    const char* name;
    Mix (*make)();
};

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
    {"se_zugyan.mp3", effect_hurt},
    {"kick.wav", effect_kick},
    {"se_pow_1.mp3", effect_jump},
    {"se_coinget_1.mp3", effect_coin},
    {"kazekiri.wav", effect_wind_cut},
    {"jump2.wav", effect_high_jump},
    {"kime.wav", effect_pose},
    {"jingle-090401-clear03-mp3.mp3", clear},
    {"jingle_item01.mp3", start},
    {"se_attacksword_4.wav", effect_sword},
    {"equip_get.wav", effect_pickup},
    {"box.wav", effect_block},
    {"gun.wav", effect_gun},
    {"timeup.wav", effect_time_up},
    {"oneup.wav", effect_one_up},
    {"gameover.wav", effect_game_over},
    {"gameover2.wav", effect_game_over_low},
    {"cursor.wav", effect_cursor},
    {"target.wav", effect_target},
    {"hageshii41-110921-yakouseisystem-mp3.mp3", stage1},
    {"nv36rm2.mp3", stage2},
    {"hageshii33-110124-hyouryuusoldier-mp3.mp3", stage3},
    {"hageshii07-070217-kazegakirisaku-mp3.mp3", stage4},
    {"hageshii09-070421-chikarawodashikire-mp3.mp3", mini_game},
    {"yasashii05-070512-nonbirimarutagoya-mp3.mp3", ending},
    {"tanoshii21-110124-mukautokorotekinashi-mp3.mp3", title},
    {"jingle-100511-surprise04-mp3.mp3", miss},
};

} // namespace

bool write_sounds(const std::string& dir) {
    bool ok = true;
    for (const SoundFile& s : SOUNDS) {
        std::string path = dir + "/sound/" + s.name;
        std::vector<int16_t> pcm = to_pcm(s.make());
        bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
        ok = (mp3 ? write_mp3(path, pcm, SOUND_RATE, 64) : write_wav(path, pcm, SOUND_RATE)) && ok;
    }
    return ok;
}
