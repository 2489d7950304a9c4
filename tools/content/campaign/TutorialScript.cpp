/*
 * Flattens tutorials into a list of parts, one for each step, in the order in which they are
 * written. The parts of a tutorial are numbered from 1, and the first part also carries what
 * starts the tutorial and its checklist.
 */
#include "content/campaign/TutorialScript.h"

#include "content/campaign/TextBook.h"
#include "core/util/DataError.h"
#include "core/util/Text.h"

#include <array>

namespace Content {
namespace {

using Record = Model::TutorialDefinition::JsonData;

// Only the first colon divides, so "OwnResource:Wood,40" gives the kind OwnResource and the data
// "Wood,40". Without a colon the whole condition is the kind, and an empty condition leaves both
// empty.
void splitCondition(const std::string& condition, std::string& kind, std::string& data) {
    const size_t colon = condition.find(':');
    kind = condition.substr(0, colon);
    data = colon == std::string::npos ? "" : condition.substr(colon + 1);
}

void addChecklist(const TutorialScript& script, Record& part) {
    const std::array lines{std::pair{&part.Req1Type, &part.Req1Data}, std::pair{&part.Req2Type, &part.Req2Data},
        std::pair{&part.Req3Type, &part.Req3Data}, std::pair{&part.Req4Type, &part.Req4Data}};
    // Checked before the loop, which indexes the fixed slots by the position in the checklist.
    if (script.Checklist.size() > lines.size())
        throw DataError("the checklist of tutorial " + script.Id + " is too long");
    for (size_t i = 0; i < script.Checklist.size(); ++i)
        splitCondition(script.Checklist[i], *lines[i].first, *lines[i].second);
}

} // namespace

std::vector<Record> ExpandTutorials(const std::vector<TutorialScript>& scripts, const TextBook& texts) {
    std::vector<Record> parts;
    std::string previousId;
    for (const TutorialScript& script : scripts) {
        int number = 0;
        for (const TutorialScript::Step& step : script.Steps) {
            Record part{.Id = script.Id, .Part = ++number, .RestoreAction = step.OnResume, .Highlight = step.Point};
            splitCondition(step.Until, part.AdvanceType1, part.AdvanceData1);
            splitCondition(step.Or, part.AdvanceType2, part.AdvanceData2);

            const std::string key = Text::Format("Tutorial {0}-{1}", script.Id, number);
            // The record holds the key of the text, not the text itself, and stays empty if there
            // is none.
            part.Text = texts.Has(key) ? key : "";
            part.Title = texts.Has(key + " Title") ? key + " Title" : "";
            if (number == 1) {
                // No earlier id means that this is the first tutorial.
                part.TriggerType = previousId.empty() ? "StartGame" : "FinishTutorial";
                part.TriggerData = previousId;
                addChecklist(script, part);
            }
            parts.push_back(std::move(part));
        }
        previousId = script.Id;
    }
    return parts;
}

} // namespace Content
