#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content {

enum class ScoreKind { Song, Effect, Ambience };

struct Note {
    int Key = 0;      // MIDI key number
    double Start = 0; // in seconds
    double Length = 0;
};

// One instrument and all that it plays.
struct Voice {
    int Program = 0; // General MIDI program from 0; Drums for the drum kit
    int Velocity = 0;
    int Pan = 0; // -64 (left) to 63
    std::vector<Note> Notes;

    static constexpr int Drums = 128;
};

// Filtered noise that rises and falls: surf, wind, leaves.
struct Breath {
    double Level = 0;
    double Cutoff = 0; // in hertz
    int Swells = 0;    // in one loop
};

// A bird that calls now and then, each syllable gliding from one pitch to another.
struct Bird {
    double Level = 0;
    int Calls = 0; // in one loop
    int Syllables = 0;
    double SyllableLength = 0;
    double FromHertz = 0, ToHertz = 0;
};

// A song, an effect or a loop of ambience. docs/art.md describes the notation.
struct Score {
    ScoreKind Kind = ScoreKind::Song;
    std::string Name;
    double Peak = 1;    // the loudest sample, from 0 to 1
    double Ringing = 0; // seconds recorded after the last note; for ambience, the length of the loop
    std::vector<Voice> Voices;
    std::vector<Breath> Breaths;
    std::vector<Bird> Birds;
};

// A faulty line throws a DataError that names it.
std::vector<Score> ReadScores(const std::string& fileName, std::string_view text);

} // namespace Content
