/*
 * Turns scores into finished sound files, or stops early when the workshop reports that nothing
 * has changed. Scores are gathered into one list, played and encoded in parallel into memory, then
 * written one after another in list order. The workshop is used before and after the parallel
 * part, not within it.
 */
#include "content/sound/Sounds.h"

#include "content/Workshop.h"
#include "content/sound/Recording.h"
#include "content/sound/Score.h"
#include "content/sound/Studio.h"

namespace Content {
namespace {

// Raise this when the code plays the same scores differently.
constexpr int Revision = 1;

std::string produce(const Score& score) {
    Recording recording = score.Kind == ScoreKind::Ambience ? RecordNature(score) : RecordInstruments(score);
    recording.Normalise(score.Peak);
    return score.Kind == ScoreKind::Effect ? recording.ToWav() : recording.ToOgg();
}

} // namespace

void BuildSounds(const std::filesystem::path& sourceDir, const std::filesystem::path& contentDir) {
    Workshop workshop("sound", Revision, sourceDir, contentDir);
    if (workshop.IsUpToDate())
        return;

    std::vector<Score> scores;
    for (const auto& [fileName, text] : workshop.Sources())
        for (Score& score : ReadScores(fileName, text))
            scores.push_back(std::move(score));
    std::vector<std::string> files(scores.size());
    // Each task fills just its own slot of files, which already has its full size, so the tasks
    // need no lock.
    InParallel(scores.size(), [&](size_t i) { files[i] = produce(scores[i]); });

    for (size_t i = 0; i < scores.size(); ++i) {
        switch (scores[i].Kind) {
        case ScoreKind::Song: workshop.WriteContent("Android/music/" + scores[i].Name + ".qmb", files[i]); break;
        case ScoreKind::Effect: workshop.WriteAsset("sounds/" + scores[i].Name + ".wav", files[i]); break;
        case ScoreKind::Ambience: workshop.WriteAsset("sounds/" + scores[i].Name + ".ogg", files[i]); break;
        }
    }
    workshop.Finish();
}

} // namespace Content
