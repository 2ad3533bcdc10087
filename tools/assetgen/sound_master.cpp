#include "sound_master.h"

#include <algorithm>
#include <cmath>

namespace {

// Peaks stop here, a little under -1 dBFS, so that MP3 coding and the player's
// resampling cannot push them over.
constexpr double CEILING = 0.79; // -2 dBFS
constexpr double KNEE = 0.5;     // below this level samples pass untouched

double soft_limit(double v) {
    double a = std::fabs(v);
    if (a <= KNEE) return v;
    double room = CEILING - KNEE;
    return std::copysign(KNEE + room * std::tanh((a - KNEE) / room), v);
}

double rms(const std::vector<double>& s, size_t padding) {
    double sum = 0;
    for (double v : s)
        sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size() + padding));
}

// Curved ramps at both ends and silence after: a one-shot that starts or
// stops mid-wave clicks, and an MP3 spreads its coding noise over a whole
// frame (52 ms here), so the last sound must end a frame before the file
// does. The cubes keep the first and last millisecond below -40 dB and still
// let an attack through within a few milliseconds.
void fade_ends(std::vector<double>& s) {
    const size_t in = SOUND_RATE * 6 / 1000;
    const size_t out = SOUND_RATE * 15 / 1000;
    for (size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= std::pow(double(i) / double(in), 3);
    for (size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *= std::pow(double(i) / double(out), 3);
    s.resize(s.size() + SOUND_RATE * 60 / 1000, 0.0);
}

} // namespace

std::vector<int16_t> master(const Mix& mix, Loudness loudness, size_t padding) {
    std::vector<double> dry(mix.samples.begin(), mix.samples.end());
    double mean = 0;
    for (double v : dry)
        mean += v;
    mean /= std::max<size_t>(1, dry.size());
    for (double& v : dry)
        v -= mean;
    if (!loudness.loops) fade_ends(dry);
    // The limiter takes away some level, so the gain is found by a few rounds
    // of measuring what comes out.
    const double target = std::pow(10.0, loudness.rms_db / 20);
    double level = rms(dry, padding), gain = level > 0 ? target / level : 0;
    std::vector<double> wet(dry.size());
    for (int round = 0; round < 8; ++round) {
        for (size_t i = 0; i < dry.size(); ++i)
            wet[i] = soft_limit(dry[i] * gain);
        double got = rms(wet, padding);
        if (got <= 0 || std::fabs(20 * std::log10(got / target)) < 0.05) break;
        gain *= target / got;
    }
    std::vector<int16_t> out(wet.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(wet[i], -1.0, 1.0) * 32767));
    return out;
}
