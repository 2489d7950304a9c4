/*
 * Reads the line notation of songs, effects and ambiences into Score values. The first word of a
 * line decides what it does, and what it adds goes to the latest score and its latest voice, so
 * the order of lines matters. Phrases, tempo, figure and the current beat are kept in the reader
 * between lines. Beats become seconds as each note is added, so a tempo line affects the notes
 * played after it and not those before.
 */
#include "content/sound/Score.h"

#include "content/Workshop.h"
#include "core/util/DataError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <map>

namespace Content {
namespace {

using Words = std::vector<std::string>;

const std::map<std::string, ScoreKind> Kinds{
    {"song", ScoreKind::Song}, {"effect", ScoreKind::Effect}, {"ambience", ScoreKind::Ambience}};

// "C4" is middle C; "F#3" and "Bb5" take accidentals. A bare number is a key number, as for drums.
int readKey(std::string_view name) {
    // A letter's position is its number of semitones above C; the dots stand for the black keys.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    if (const auto number = Text::TryParse<int32_t>(name))
        return *number;
    const size_t step = name.size() < 2 ? std::string_view::npos : Octave.find(name[0]);
    if (step == std::string_view::npos)
        throw DataError("'" + std::string(name) + "' is neither a note nor a phrase");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // C4 gives 12 * 5 + 0 = 60, F#3 gives 12 * 4 + 5 + 1 = 54 and Bb5 gives 12 * 6 + 11 - 1 = 82.
    return 12 * (Text::Parse<int32_t>(name.substr(accidental == 0 ? 1 : 2)) + 1) + static_cast<int>(step) + accidental;
}

class ScoreReader {
public:
    std::vector<Score> Scores;

    void ReadLine(const Words& line) {
        words = line;
        if (const auto kind = Kinds.find(words[0]); kind != Kinds.end()) {
            Scores.push_back({.Kind = kind->second, .Name = word(1), .Peak = number(2), .Ringing = number(3)});
            // Phrases belong to one score. The tempo is not reset here and holds until the next
            // tempo line.
            phrases.clear();
        } else if (Scores.empty()) {
            throw DataError("expected a song, an effect or an ambience");
        } else if (words[0] == "tempo") {
            secondsPerBeat = 60 / number(1);
        } else if (words[0] == "phrase") {
            const std::string name = word(1);
            // Expanded before it is stored, so a phrase may use those defined above it, and a
            // later change to them does not reach it. A second line with the same name continues
            // the phrase.
            const Words notes = expand(2);
            phrases[name].insert(phrases[name].end(), notes.begin(), notes.end());
        } else if (words[0] == "voice") {
            Scores.back().Voices.push_back({integer(1), integer(2), integer(3), {}});
            // Each voice starts again at the beginning of the score, so that the voices sound
            // together, and without the figure of the one before.
            beat = 0;
            figure.clear();
        } else if (words[0] == "figure") {
            // A figure line with a step but no picks leaves the figure empty, and chords sound
            // whole again.
            figureStep = number(1);
            figure.clear();
            for (size_t i = 2; i < words.size(); ++i)
                figure.push_back(static_cast<size_t>(integer(i)));
        } else if (words[0] == "play" && !Scores.back().Voices.empty()) {
            // A play line before the first voice of its score falls through to the error below, so
            // sound always has a voice to add to.
            for (const std::string& note : expand(1))
                play(note);
        } else if (words[0] == "breath") {
            Scores.back().Breaths.push_back({number(1), number(2), integer(3)});
        } else if (words[0] == "bird") {
            Scores.back().Birds.push_back({number(1), integer(2), integer(3), number(4), number(5), number(6)});
        } else {
            throw DataError("'" + words[0] + "' does not belong here");
        }
    }

private:
    [[nodiscard]] const std::string& word(size_t index) const {
        if (index >= words.size())
            throw DataError("too few values after '" + words[0] + "'");
        return words[index];
    }
    [[nodiscard]] double number(size_t index) const { return Text::Parse<double>(word(index)); }
    [[nodiscard]] int integer(size_t index) const { return Text::Parse<int32_t>(word(index)); }

    // The rest of the line, with phrases written out and bar lines dropped.
    [[nodiscard]] Words expand(size_t first) const {
        Words notes;
        for (size_t i = first; i < words.size(); ++i) {
            // Phrases are looked up first, so a phrase named like a note hides that note.
            if (const auto phrase = phrases.find(words[i]); phrase != phrases.end())
                notes.insert(notes.end(), phrase->second.begin(), phrase->second.end());
            else if (words[i] != "|")
                notes.push_back(words[i]);
        }
        return notes;
    }

    // "E4:2" lasts two beats and "E4" one; "C3+G3" is a chord and "-" a rest.
    void play(const std::string& written) {
        // "C3+G3:2" becomes keys 48 and 55 for two beats.
        const Words pieces = Text::Split(written, ':');
        const double beats = pieces.size() > 1 ? Text::Parse<double>(pieces[1]) : 1;
        std::vector<int> keys;
        // A rest leaves the keys empty but still moves the beat on.
        if (pieces[0] != "-")
            for (const std::string& name : Text::Split(pieces[0], '+'))
                keys.push_back(readKey(name));

        // The test of the step also keeps breakChord from looping forever, as its time would not
        // advance.
        if (figure.empty() || figureStep <= 0) {
            for (const int key : keys)
                sound(key, beat, beats);
        } else {
            breakChord(keys, beats);
        }
        beat += beats;
    }

    // Picks the chord's notes in the order of the figure (0 is a rest), and lets them ring until the chord ends.
    void breakChord(const std::vector<int>& keys, double beats) {
        // Starts at 0 for every chord, so the figure begins anew with each. With figure 1 2 3 2, a
        // step of 0.5 and three keys over two beats, the keys start at 0, 0.5, 1 and 1.5 and last
        // 2, 1.5, 1 and 0.5 beats. A pick beyond the chord's size is silent but takes up its step.
        size_t step = 0;
        for (double at = 0; at < beats; at += figureStep)
            if (const size_t pick = figure[step++ % figure.size()]; pick >= 1 && pick <= keys.size())
                sound(keys[pick - 1], beat + at, beats - at);
    }

    void sound(int key, double start, double beats) {
        Scores.back().Voices.back().Notes.push_back({key, start * secondsPerBeat, beats * secondsPerBeat});
    }

    Words words;
    std::map<std::string, Words> phrases;
    std::vector<size_t> figure;
    double figureStep = 1;
    double secondsPerBeat = 1;
    double beat = 0;
};

} // namespace

std::vector<Score> ReadScores(const std::string& fileName, std::string_view text) {
    ScoreReader reader;
    int lineNumber = 0;
    for (const std::string& line : Text::Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the text.
        ++lineNumber;
        try {
            if (const Words words = SplitWords(line); !words.empty() && !words[0].starts_with('#'))
                reader.ReadLine(words);
        } catch (const DataError& error) {
            throw DataError(Text::Format("{0}:{1}: {2}", fileName, lineNumber, error.what()));
        }
    }
    return std::move(reader.Scores);
}

} // namespace Content
