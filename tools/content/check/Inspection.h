#pragma once

#include "core/util/Text.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// Gathers the faults of some content, each as a sentence about the thing last named with About.
class Inspection {
public:
    const std::filesystem::path ContentDir;
    std::vector<std::string> Problems;

    explicit Inspection(std::filesystem::path contentDir) : ContentDir(std::move(contentDir)) {}

    // Learns which pictures there are.
    void ReadAtlases();

    Inspection& About(std::string thing);

    // Reports the complaint, a format for the values, unless the condition holds; returns the condition.
    template <class... Values>
    bool Expect(bool holds, std::string_view complaint, const Values&... values) {
        if (!holds)
            report(Text::Format(complaint, values...));
        return holds;
    }

    // The text must exist and need no more values than its reader fills in.
    void ExpectText(const std::string& key, size_t values = 0);
    struct Look {
        // The shape fills the box around it.
        bool IsBlock = false;
        // Nearly all of it is one colour.
        bool IsFlat = false;
    };
    // How the player sees a picture: in colour, by its shape alone (as a relic not yet found), or as the stand-in for
    // missing ones.
    enum class Seen { InColour, AsShape, AsStandIn };
    // The picture must exist and, unless it is the stand-in, say more than a plain block.
    void ExpectPicture(const std::string& path, Seen seen = Seen::InColour);
    void ExpectResource(const std::string& id);
    void ExpectStructure(const std::string& id);
    void ExpectResearch(const std::string& id);
    void ExpectItem(const std::string& id);
    void ExpectLootPool(int lootPoolRuntimeEnum);

private:
    void report(const std::string& complaint);

    std::string subject;
    std::map<std::string, Look> pictures;
};

} // namespace Content
