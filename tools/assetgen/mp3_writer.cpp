/*
 * Encodes mono 16-bit samples to a constant bitrate MP3 in memory and only then opens the output,
 * so a failed encode leaves an existing file alone.
 */
#include <lame/lame.h>

#include <cstdio>

#include "writers.h"

bool write_mp3(const std::string& path, const std::vector<int16_t>& samples, int rate, int kbps) {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    // The LAME tag frame records encoder delay and padding for gapless players.
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        std::fprintf(stderr, "%s: LAME rejected the parameters\n", path.c_str());
        return false;
    }
    // LAME's worst case for one encode call is 1.25 times the sample count plus 7200 bytes; the
    // other 16384 leave room for the flush.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer(lame, samples.data(), nullptr, int(samples.size()), out.data(),
                               int(out.size()));
    if (n < 0) {
        lame_close(lame);
        std::fprintf(stderr, "%s: LAME encoding failed (%d)\n", path.c_str(), n);
        return false;
    }
    int tail = lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    out.resize(size_t(n + (tail > 0 ? tail : 0)));
    // Opened for reading too, because lame_mp3_tags_fid goes back to the start of the file. It
    // needs the encoder still open and the audio already written.
    FILE* f = std::fopen(path.c_str(), "wb+");
    if (!f) {
        lame_close(lame);
        std::perror(path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    lame_mp3_tags_fid(lame, f); // rewrites the first frame with the final tag
    lame_close(lame);
    return std::fclose(f) == 0 && ok;
}
