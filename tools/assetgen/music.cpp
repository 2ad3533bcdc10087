#include "music.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Section {
    std::vector<std::string> chords, melody;
    std::string drums;
};

struct Score {
    double tempo = 120;
    bool loop = true;
    Wave lead = Wave::Square;
    double duty = 0.25;
    std::vector<std::string> order;
    std::map<std::string, Section> sections;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        if (w != "|") out.push_back(w);
    return out;
}

Wave wave_named(const std::string& name) {
    if (name == "triangle") return Wave::Triangle;
    if (name == "sine") return Wave::Sine;
    if (name == "saw") return Wave::Saw;
    return Wave::Square;
}

Score parse(const char* text) {
    Score s;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        auto colon = line.find(':');
        auto dot = line.find('.');
        if (colon != std::string::npos && dot != std::string::npos && dot < colon) {
            std::string name = words(line.substr(0, dot)).at(0),
                        part = line.substr(dot + 1, colon - dot - 1);
            Section& sec = s.sections[name];
            std::string body = line.substr(colon + 1);
            if (part == "chords")
                sec.chords = words(body);
            else if (part == "melody")
                sec.melody = words(body);
            else if (part == "drums")
                sec.drums = words(body).empty() ? "" : words(body)[0];
            continue;
        }
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "tempo")
            s.tempo = std::stod(w.at(1));
        else if (w[0] == "loop")
            s.loop = w.at(1) == "yes";
        else if (w[0] == "lead") {
            s.lead = wave_named(w.at(1));
            s.duty = w.size() > 2 ? std::stod(w[2]) : 0.5;
        } else if (w[0] == "order")
            s.order.assign(w.begin() + 1, w.end());
    }
    return s;
}

// The chord's tones as frequencies of octave 3: root, third, fifth (and seventh).
std::vector<double> chord_tones(const std::string& chord) {
    std::string root =
        chord.substr(0, chord.size() > 1 && (chord[1] == '#' || chord[1] == 'b') ? 2 : 1);
    std::string kind = chord.substr(root.size());
    double f = note_freq((root + "3").c_str());
    auto up = [f](int semis) { return f * std::pow(2.0, semis / 12.0); };
    bool minor = !kind.empty() && kind[0] == 'm';
    std::vector<double> tones = {f, up(minor ? 3 : 4), up(7)};
    if (kind.find('7') != std::string::npos) tones.push_back(up(10));
    return tones;
}

void drum(Mix& m, char hit, double at, bool wrap) {
    Tone t;
    t.start = at;
    if (hit == 'k') {
        t.wave = Wave::Sine;
        t.freq = 140;
        t.freq_end = 45;
        t.length = 0.12;
        t.volume = 0.55;
        t.decay = 0.1;
        t.sustain = 0.3;
        t.release = 0.04;
    } else if (hit == 's') {
        t.wave = Wave::Noise;
        t.freq = 6000;
        t.length = 0.09;
        t.volume = 0.22;
        t.decay = 0.08;
        t.sustain = 0.2;
        t.release = 0.05;
        t.lowpass = 0.5;
        Tone body = t;
        body.wave = Wave::Triangle;
        body.freq = 190;
        body.freq_end = 140;
        body.volume = 0.2;
        body.lowpass = 0;
        m.add(body, wrap);
    } else if (hit == 'h') {
        t.wave = Wave::Noise;
        t.freq = 11000;
        t.length = 0.02;
        t.volume = 0.08;
        t.decay = 0.02;
        t.sustain = 0.1;
        t.release = 0.02;
    } else {
        return;
    }
    m.add(t, wrap);
}

} // namespace

Mix render_score(const char* text) {
    Score s = parse(text);
    double step = 30.0 / s.tempo; // an eighth note in seconds
    int total_steps = 0;
    for (const std::string& name : s.order)
        total_steps += int(s.sections[name].chords.size()) * 8;
    Mix m = silence(total_steps * step + (s.loop ? 0 : 1.5));
    int at = 0;
    for (const std::string& name : s.order) {
        const Section& sec = s.sections[name];
        // bass and a soft arpeggio follow the chords
        for (size_t bar = 0; bar < sec.chords.size(); ++bar) {
            std::vector<double> tones = chord_tones(sec.chords[bar]);
            for (int k = 0; k < 8; ++k) {
                double t0 = (at + int(bar) * 8 + k) * step;
                if (k % 2 == 0) {
                    Tone bass;
                    bass.start = t0;
                    bass.wave = Wave::Triangle;
                    bass.length = step * 1.6;
                    bass.freq = (k == 4 ? tones[2] : tones[0]) / 2;
                    bass.volume = 0.32;
                    bass.decay = 0.15;
                    bass.sustain = 0.6;
                    bass.release = 0.04;
                    m.add(bass, s.loop);
                }
                Tone arp;
                arp.start = t0;
                arp.wave = Wave::Square;
                arp.duty = 0.125;
                arp.length = step * 0.7;
                arp.freq = tones[size_t(k) % tones.size()] * 2;
                arp.volume = 0.05;
                arp.decay = 0.06;
                arp.sustain = 0.4;
                arp.release = 0.03;
                m.add(arp, s.loop);
            }
            if (!sec.drums.empty())
                for (int k = 0; k < 8; ++k)
                    drum(m, sec.drums[size_t(k) % sec.drums.size()], (at + int(bar) * 8 + k) * step,
                         s.loop);
        }
        int pos = at;
        for (const std::string& token : sec.melody) {
            auto colon = token.find(':');
            int len = colon == std::string::npos ? 1 : std::stoi(token.substr(colon + 1));
            std::string note = token.substr(0, colon);
            if (note != "r") {
                Tone lead;
                lead.start = pos * step;
                lead.wave = s.lead;
                lead.duty = s.duty;
                lead.freq = note_freq(note.c_str());
                lead.length = len * step * 0.85;
                lead.volume = 0.2;
                lead.decay = 0.12;
                lead.sustain = 0.65;
                lead.release = 0.06;
                lead.vibrato = len >= 4 ? 0.15 : 0;
                m.add(lead, s.loop);
            }
            pos += len;
        }
        at += int(sec.chords.size()) * 8;
    }
    return m;
}
