/*
 * Builds the game's content from its sources, checks it and publishes it, mostly to see that
 * mistakes are caught and named. The tests of faults work on a temporary copy: Slipped spoils one
 * place in one file, the build or check must complain in the expected words, and the file is put
 * back before the next case. Other tests show that a build is repeatable and leaves unchanged
 * files alone, and that the texts and pictures named in the program's source exist.
 */
#include "content/Builder.h"
#include "content/ContentFolder.h"
#include "content/Publisher.h"
#include "content/art/Pictures.h"
#include "content/campaign/TextBook.h"
#include "content/check/ContentCheck.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>

namespace Content {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// One slip of the pen in one file, and what must be said about it.
struct Slip {
    // Pattern is a regular expression and Replacement may use its groups, as $1 does in the Quarry
    // case. Complaint is matched as part of the message, so it need not be the whole of it.
    std::string File, Pattern, Replacement, Complaint;
};

// Makes the slip in a folder for as long as it lives.
class Slipped {
public:
    // Members are initialized in the order they are declared, so file must stay above original,
    // which is read through it.
    Slipped(const fs::path& folder, const Slip& slip) : file(folder / slip.File), original(ReadFile(file)) {
        const std::string changed = std::regex_replace(
            original, std::regex(slip.Pattern), slip.Replacement, std::regex_constants::format_first_only);
        // When the content changes and a pattern no longer matches, this says so. Otherwise the
        // case would fail later with no hint that nothing had been spoiled.
        EXPECT_NE(changed, original) << slip.Pattern << " is not in " << slip.File;
        SafeFile::Write(file, changed);
    }
    // Runs on every way out of the scope, so slips do not pile up from one case to the next.
    ~Slipped() { SafeFile::Write(file, original); }

private:
    fs::path file;
    std::string original;
};

TEST(ContentBuild, GivesTheSameBytesAndRewritesNothingThatIsUnchanged) {
    const TempFolder built;
    BuildData(Paths::Source("content"), built.Path);
    // Files are dated an hour back, so one that the second build writes again shows by its newer
    // time, even if its bytes are the same.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> files = ListFiles(built.Path);
    for (const std::string& file : files) {
        EXPECT_TRUE(ReadFile(built / file) == ReadFile(Paths::Build("content/" + file))) << file;
        fs::last_write_time(built / file, longAgo);
    }

    // No source makes this file, so the next build has to remove it for the two lists to match.
    SafeFile::Write(built / "Maps/Island999.qmm", "left over");
    BuildData(Paths::Source("content"), built.Path);
    EXPECT_EQ(ListFiles(built.Path), files);
    for (const std::string& file : files)
        EXPECT_TRUE(fs::last_write_time(built / file) == longAgo) << file;
}

TEST(ContentBuild, NamesTheSourceAtFault) {
    const TempFolder sources, built;
    fs::copy(Paths::Source("content"), sources.Path, fs::copy_options::recursive);
    for (const Slip& slip : std::vector<Slip>{
             {"text/items.json", "Shop FreeGems Name", "Button Okay", "\"Button Okay\" is in both items.json and"},
             {"buildings.json", R"("Price": "Wood:)", R"("Price": "Wood:lots)", "House cannot have the price"},
             {"buildings.json", R"("Output": \[\d+, )", R"("Output": [)", "needs 3 numbers"},
             {"tutorials.json", R"("Steps": \[)", R"("Steps": [7,)", "tutorials.json"},
             {"maps.json", R"("Camps": 1,)", R"("Camps": 40,)", "map 1 (Landfall) has no room"}}) {
        const Slipped slipped(sources.Path, slip);
        EXPECT_THAT([&] { BuildData(sources.Path, built.Path); }, ThrowsMessage<DataError>(HasSubstr(slip.Complaint)));
        // The folder is shared by all the cases and starts empty, so a build that fails must not
        // leave even part of its output behind.
        EXPECT_THAT(ListFiles(built.Path), IsEmpty());
    }
}

TEST(ContentCheck, NamesEachKindOfFault) {
    Log::SetInfoEnabled(false);
    const TempFolder content;
    fs::copy(Paths::Build("content"), content.Path, fs::copy_options::recursive);
    // The copy has to pass before it is spoiled, so that the complaints below can be put down to
    // the slips.
    EXPECT_THAT(CheckContent(content.Path), IsEmpty());

    // The shop cases rest on sums. GemSack adds 5 gems to 10, which is 50%, so 25% is refused.
    // ScholarBundle costs 70 for 95, a saving of 25 / 95 or 26%, so 30% is refused. In the last
    // flood case, the four rectangles cover x 33 to 45 and y 4 to 10 except for the single tile
    // 39,7, where the hall stands. The base therefore survives but has nowhere left to build.
    for (const Slip& slip :
        std::vector<Slip>{
            {"ConfigData/Factories.json", R"("InputRes1":"Wood")", R"("InputRes1":"Wod")", "unknown resource \"Wod\""},
            {"ConfigData/OldStructures.json", "Forest,", "Forrest,", "unknown type \"Forrest\""},
            {"ConfigData/Enemies.json", "WildlifeLoot", "Nowhere", "enemy TutorialWolf names an unknown loot pool"},
            {"ConfigData/Enemies.json", R"("Id": "Fox")", R"("Id": "Crab")", "Enemies"},
            {"ConfigData/Shop.json", "Consumable:TapBoost2", "Consumable:Nap", "offer TapBoost gives an unknown item"},
            {"ConfigData/Shop.json", "Gems:10,ExtraGems:5", "Gems:12,ExtraGems:3",
                "offer GemSack counts its extra on 12 gems, but FreeGems gives 10"},
            {"ConfigData/Shop.json", R"("Bonus": 50)", R"("Bonus": 25)", "GemSack shows 25% extra, but gives 5 extra"},
            {"ConfigData/Shop.json", R"("Bonus": 26)", R"("Bonus": 30)",
                "ScholarBundle shows a saving of 30%, but costs 70 for 95"},
            {"ConfigData/Shop.json", "Consumable:Chest:3", "Consumable:ProductionBoost3:3",
                "ChestBundle saves on something"},
            {"ConfigData/Localization-EN.json", "Enemy Fox Name", "Enemy Fax Name", "no text \"Enemy Fox Name\""},
            {"ConfigData/Localization-EN.json", R"(Scout \{0\})", "Scout {1}", "fills only 1 placeholders"},
            {"ConfigData/Localization-EN.json", "Okay\"\\}", "Ok\xC3\xA9\"}", "not ASCII"},
            {"ConfigData/Resources.json", R"("Icon": "Rope")", R"("Icon": "Nope")", "resource Rope has no picture"},
            {"ConfigData/Upgrades.json", R"("RequiredUpgrade":"Taming1")", R"("RequiredUpgrade":"Diplomacy1")",
                "research Diplomacy1 cannot be reached"},
            {"ConfigData/Factories.json", R"("OutputRes":"Planks")", R"("OutputRes":"Wood")",
                "building Airship1 cannot be reached"},
            {"ConfigData/Tutorials.json", R"("TriggerData":"Wolf")", R"("TriggerData":"Fox")", "does not end with"},
            {"ConfigData/Tutorials.json", R"("AdvanceData1":"Wood,40")", R"("AdvanceData1":"")",
                "Welcome part 2: the condition OwnResource has no data"},
            {"ConfigData/Tutorials.json", "Menu:Build", "Menu", "Welcome part 4: the highlight"},
            {"ConfigData/Tutorials.json", "Menu:Build", "Menu:Bild", "Welcome-4 points at the unknown menu"},
            {"ConfigData/Tutorials.json", "BattleResults", "BattleResult", "Wolf-2 waits for the dialog"},
            {"ConfigData/Tutorials.json", "Gems:15", "", "Workers-4 is a reward that gives nothing"},
            {"ConfigData/IslandMaps.json", R"("Id": 13)", R"("Id": 14)", "island 14 is out of the campaign's order"},
            {"ConfigData/IslandMaps.json", R"("TutorialMaps": "2")", R"("TutorialMaps": "1")", "Island001 has no goal"},
            {"Maps/Island001.qmm", R"("Structures": "\d+,\d+)", R"("Structures": "0,0)", "0,0 is off the island"},
            // Stone is needed before a second hall can be paid for.
            {"ConfigData/Structures.json", R"(("BuildingId":"Quarry","Level":1[^}]*"Terrain":")Mountain,)", "$1",
                "has no ground for Quarry1"},
            {"Maps/Island005.qmm", R"("FloodZones": "\[[^\]]*\]")",
                R"("FloodZones": "[{\"x\":0,\"y\":0,\"width\":12,\"height\":42}]")",
                "is a base whose land the flood does not reach in a day"},
            // Up to the ring around each base's land, and no further.
            {"Maps/Island005.qmm", R"("FloodZones": "\[[^\]]*\]")",
                R"("FloodZones": "[{\"x\":23,\"y\":9,\"width\":3,\"height\":7},)"
                R"({\"x\":33,\"y\":4,\"width\":3,\"height\":7}]")",
                "at 39,7 is a base whose land the flood does not reach in a day"},
            {"Maps/Island005.qmm", R"("FloodZones": "\[[^\]]*\]")",
                R"("FloodZones": "[{\"x\":0,\"y\":0,\"width\":50,\"height\":42}]")", "is a base that the flood takes"},
            // All the land of a base but its hall.
            {"Maps/Island005.qmm", R"("FloodZones": "\[[^\]]*\]")",
                R"("FloodZones": "[{\"x\":33,\"y\":4,\"width\":6,\"height\":7},{\"x\":40,\"y\":4,\"width\":6,)"
                R"(\"height\":7},{\"x\":39,\"y\":4,\"width\":1,\"height\":3},{\"x\":39,\"y\":8,\"width\":1,)"
                R"(\"height\":3}]")",
                "at 39,7 has no ground for Forager1 that the flood leaves"}}) {
        const Slipped slipped(content.Path, slip);
        // One slip can raise several complaints, so the expected one only has to be among them.
        EXPECT_THAT(CheckContent(content.Path), Contains(HasSubstr(slip.Complaint)));
    }
}

// A relic not yet found shows its shape alone, and anything else its colours too.
TEST(ContentCheck, RefusesAPlainBlockForAPicture) {
    Log::SetInfoEnabled(false);
    const TempFolder sources, built;
    fs::copy(Paths::Source("content"), sources.Path, fs::copy_options::recursive);
    // Pictures also write the program's assets beside the content.
    const fs::path content = built / "content";
    fs::copy(Paths::Build("content"), content, fs::copy_options::recursive);
    // The letter has several colours, but its outline is close to a plain rectangle, and for a
    // relic the outline is what counts.
    const Slipped shape(sources.Path, {"art/icons.art", "Relics/Envoy-3 = .*", "Relics/Envoy-3 = 💌"});
    // Spoils the same file as shape, so it reads and later restores a text that already has the
    // first slip. Destruction runs in reverse order, so shape then brings back the true original.
    const Slipped colour(
        sources.Path, {"art/icons.art", "ResourceIcons/Fish = .*", "ResourceIcons/Fish = rect 9AA0A6 0 0 80 60"});
    // Redoes the pictures alone. The rest of the content stays as copied, so the two slips are the
    // only source of complaints, and the list below must match exactly.
    BuildPictures(sources.Path, content);
    EXPECT_THAT(CheckContent(content),
        testing::UnorderedElementsAre(
            HasSubstr("Collection03 has a placeholder, a plain block, for its picture Art/Relics/Envoy-3.png"),
            HasSubstr("resource Fish has a placeholder, a plain block, for its picture Art/ResourceIcons/Fish.png")));
}

TEST(ContentPublish, RefusesWhatTheGameWouldNotDownload) {
    const TempFolder content, store;
    SafeFile::Write(content / "Maps/Island001.qmm", "{}");
    SafeFile::Write(content / "ss/data.qmd", "{}");
    EXPECT_THAT([&] { Publish(content.Path, store.Path); }, ThrowsMessage<DataError>(HasSubstr("ss/data.qmd")));
    // The refusal must come before the manifest is written, even though the other file is
    // acceptable.
    EXPECT_FALSE(SafeFile::Exists(store / "manifest_android.md5.0014"));
}

// The check knows the keys that are built from ids. These are the ones that the code spells out.
TEST(ContentSources, HoldEveryTextAndPictureThatTheCodeNames) {
    const TextBook texts(Paths::Source("content/text"));
    // Joined into one text, so a picture may be in either atlas.
    const std::string atlases = ReadFile(Paths::Build("content/JsonAtlasData/GameArt.json")) +
                                ReadFile(Paths::Build("content/JsonAtlasData/Icons.json"));
    // Finds whole literals that start with one of these words and a space. A literal that ends in
    // a space, such as "Title " with an id added to it, is only part of a key and does not match,
    // nor does one with a brace or a backslash. The raw string needs its own delimiter because the
    // pattern itself contains a bracket followed by a quote.
    const std::regex key(R"re("((Title|Label|Button|Format|Toast|Shop|Stat|Error -) [^"{\\]*[^"{\\ ])")re");
    const std::regex picture(R"re("Art/[^"{]*\.png")re");

    for (const std::string& file : ListFiles(Paths::Source("src"))) {
        for (const std::string& line : Text::Split(ReadFile(Paths::Source("src/" + file)), '\n')) {
            // Skips comment lines, which may quote names that are not real keys, and spares the
            // lines without a quote the two slower searches.
            if (line.find('"') == std::string::npos || Text::Trim(line).starts_with("//"))
                continue;
            // Group 1 is the key without its quotes, which is how it is looked up. The whole
            // match, quotes included, goes into the message.
            for (std::sregex_iterator match(line.begin(), line.end(), key), end; match != end; ++match)
                EXPECT_TRUE(texts.Has(match->str(1))) << file << " names the text " << match->str();
            // The quotes stay in the searched text, so a path has to match a complete string in
            // the atlas and not just a piece of a longer one.
            for (std::sregex_iterator match(line.begin(), line.end(), picture), end; match != end; ++match)
                EXPECT_TRUE(atlases.find(match->str()) != std::string::npos) << file << " names " << match->str();
        }
    }
}

} // namespace
} // namespace Content
