#pragma once

#include "model/goals/TutorialDefinition.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Content {

class TextBook;

// One tutorial as it is written. A condition is its kind and its data, as in "OwnResource:Wood,40".
struct TutorialScript {
    struct Step {
        std::string Until;
        // A second way on, for a player who is already past what the step asks.
        std::string Or;
        std::string Point;
        std::string OnResume;
        BOOST_DESCRIBE_CLASS(Step, (), (Until, Or, Point, OnResume), (), ())
    };

    std::string Id;
    std::vector<std::string> Checklist;
    std::vector<Step> Steps;
    BOOST_DESCRIBE_CLASS(TutorialScript, (), (Id, Checklist, Steps), (), ())
};

// The first tutorial starts with the game and each of the others when the one before it ends. A step has a message
// and a title if the texts have them.
std::vector<Model::TutorialDefinition::JsonData> ExpandTutorials(
    const std::vector<TutorialScript>& scripts, const TextBook& texts);

} // namespace Content
