/*
 * Turns a score written as text into a finished mix. parse reads the settings and named sections
 * into a Score, and render_score walks the sections in the given order, placing notes on a grid of
 * eighth steps. Each chord fills one bar of eight steps and drives the bass, comping and drums,
 * while the melody keeps its own position in the same grid.
 */
#include "music.h"

#include "music_voices.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One chord per bar; melody tokens carry their own lengths; drums hold one character per step.
struct Section {
    std::vector<std::string> chords, melody;
    std::string drums;
};

// A voice at a volume; the score line reads "lead flute 0.25".
struct Part {
    std::string voice;
    double volume;
};

// The initial values stand for whatever settings the text leaves out.
struct Score {
    double tempo = 120;
    bool loop = true;
    Part lead{"chip25", 0.2}, bass{"round_bass", 0.32}, comp{"thin_arp", 0.05};
    std::string comp_style = "arp"; // arp, harp, stab, pad or none
    std::string kit = "rock";
    double echo = 0; // the lead again three steps later at this share of its volume
    std::vector<std::string> order;
    std::map<std::string, Section> sections;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    // Bar strokes standing alone are there for the reader and are dropped.
    for (std::string w; in >> w;)
        if (w != "|") out.push_back(w);
    return out;
}

// Without a third word the volume passed in is kept; a line with no voice name throws.
Part part(const std::vector<std::string>& w, double volume) {
    return {w.at(1), w.size() > 2 ? std::stod(w[2]) : volume};
}

Score parse(const char* text) {
    Score s;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        auto colon = line.find(':');
        auto dot = line.find('.');
        // A dot before a colon marks a section line, as in "A.chords: C G". "lead flute 0.25" has
        // a dot but no colon and so counts as a setting.
        if (colon != std::string::npos && dot != std::string::npos && dot < colon) {
            std::string name = words(line.substr(0, dot)).at(0),
                        part = line.substr(dot + 1, colon - dot - 1);
            Section& sec = s.sections[name];
            std::string body = line.substr(colon + 1);
            // Chords and melody keep all their words, drums only the first, so a pattern must be
            // written without spaces.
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
        else if (w[0] == "lead")
            s.lead = part(w, s.lead.volume);
        else if (w[0] == "bass")
            s.bass = part(w, s.bass.volume);
        else if (w[0] == "comp") {
            // The style comes before the voice here, so the words sit one place later than part
            // expects.
            s.comp_style = w.at(1);
            s.comp = {w.at(2), w.size() > 3 ? std::stod(w[3]) : s.comp.volume};
        } else if (w[0] == "kit")
            s.kit = w.at(1);
        else if (w[0] == "echo")
            s.echo = std::stod(w.at(1));
        else if (w[0] == "order")
            s.order.assign(w.begin() + 1, w.end());
    }
    return s;
}

// The chord's tones as frequencies of octave 3: root, third, fifth (and seventh).
std::vector<double> chord_tones(const std::string& chord) {
    // An accidental belongs to the root: "F#m7" splits into "F#" and "m7", giving semitones 0, 3,
    // 7 and 10.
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

// The chord under one step of a bar, in the score's comping style.
void comp_step(Mix& m, const Score& s, const std::vector<double>& tones, int k, double t0,
               double step) {
    const Voice& v = voice_named(s.comp.voice);
    const double vol = s.comp.volume;
    const std::string& style = s.comp_style;
    size_t n = tones.size();
    // Doubling a frequency lifts it an octave. The arpeggio cycles through the tones, so step 3 of
    // a triad is the root again; the harp climbs another octave in the second half of the bar.
    // Stabs fall on odd steps, a pad only on the first. Any other style, such as "none", stays
    // silent.
    if (style == "arp") {
        play_note(m, v, t0, step * 0.7, tones[size_t(k) % n] * 2, vol, s.loop);
    } else if (style == "harp") {
        double f = tones[size_t(k) % n] * (k >= 4 ? 4 : 2);
        play_note(m, v, t0, step * 1.5, f, vol, s.loop);
    } else if (style == "stab" && k % 2 == 1) {
        for (double f : tones)
            play_note(m, v, t0, step * 0.45, f * 2, vol, s.loop);
    } else if (style == "pad" && k == 0) {
        for (double f : tones)
            play_note(m, v, t0, step * 7.6, f * 2, vol, s.loop);
    }
}

} // namespace

Mix render_score(const char* text) {
    Score s = parse(text);
    const Voice &lead_voice = voice_named(s.lead.voice), &bass_voice = voice_named(s.bass.voice);
    const DrumKit& kit = kit_named(s.kit);
    double step = 30.0 / s.tempo; // an eighth note in seconds
    // Only chords count towards the length: four of them at tempo 120 make 32 steps of 0.25 s, or
    // 8 s. A name in the order with no section adds nothing. A piece that does not loop gets 1.5 s
    // more at the end.
    int total_steps = 0;
    for (const std::string& name : s.order)
        total_steps += int(s.sections[name].chords.size()) * 8;
    Mix m = silence(total_steps * step + (s.loop ? 0 : 1.5));
    int at = 0;
    for (const std::string& name : s.order) {
        const Section& sec = s.sections[name];
        // bass and comping follow the chords
        for (size_t bar = 0; bar < sec.chords.size(); ++bar) {
            std::vector<double> tones = chord_tones(sec.chords[bar]);
            for (int k = 0; k < 8; ++k) {
                double t0 = (at + int(bar) * 8 + k) * step;
                // The bass plays on even steps an octave down: the root, but the fifth on step 4.
                if (k % 2 == 0)
                    play_note(m, bass_voice, t0, step * 1.6, (k == 4 ? tones[2] : tones[0]) / 2,
                              s.bass.volume, s.loop);
                comp_step(m, s, tones, k, t0, step);
            }
            // The pattern starts afresh in each bar; a shorter one repeats, and characters past
            // the eighth are not reached.
            if (!sec.drums.empty())
                for (int k = 0; k < 8; ++k)
                    play_drum(m, kit, sec.drums[size_t(k) % sec.drums.size()],
                              (at + int(bar) * 8 + k) * step, s.loop);
        }
        int pos = at;
        for (const std::string& token : sec.melody) {
            auto colon = token.find(':');
            // "c4:3" lasts three steps and a bare "c4" one. A rest, "r", only moves pos on.
            int len = colon == std::string::npos ? 1 : std::stoi(token.substr(colon + 1));
            std::string note = token.substr(0, colon);
            if (note != "r") {
                double f = note_freq(note.c_str()), vibrato = len >= 4 ? 0.15 : 0;
                play_note(m, lead_voice, pos * step, len * step * 0.85, f, s.lead.volume, s.loop,
                          vibrato);
                if (s.echo > 0)
                    play_note(m, lead_voice, (pos + 3) * step, len * step * 0.85, f,
                              s.lead.volume * s.echo, s.loop, vibrato);
            }
            pos += len;
        }
        // The next section starts where the chords end, whatever pos has reached, so a longer
        // melody would sound on into it.
        at += int(sec.chords.size()) * 8;
    }
    return m;
}
