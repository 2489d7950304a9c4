/*
 * Loads built content and runs the checks over it, gathering the faults in one Inspection. The
 * atlases and databases come first, because the checks look things up in them. A DataError on the
 * way ends the run and is added to the faults found so far.
 */
#include "content/check/ContentCheck.h"

#include "content/ContentFolder.h"
#include "content/campaign/TextBook.h"
#include "content/check/Checks.h"
#include "core/state/Client.h"
#include "core/state/PlainHost.h"
#include "model/economy/variables/AppVariablesDefinition.h"

namespace Content {
namespace {

void checkFiles(Inspection& inspection) {
    const std::filesystem::path& folder = inspection.ContentDir;
    for (const std::string& name : ListFiles(folder / "ConfigData")) {
        const std::string text = ReadFile(folder / "ConfigData" / name);
        inspection.About(name).Expect(Text::DecodeAscii(text) == text, "has characters that are not ASCII");
    }
    // The localization is read back as the records that the game gets, and a text passes if its
    // placeholders can be counted.
    for (const TextRecord& record : ReadJson<std::vector<TextRecord>>(folder / "ConfigData/Localization-EN.json"))
        inspection.About("text \"" + record.Id + "\"")
            .Expect(Text::CountArguments(record.Text).has_value(), "has a malformed placeholder");

    std::vector<std::string> media{"Terrain/core.png", "JsonAtlasData/GameArt.png", "JsonAtlasData/Icons.png"};
    // The songs come from the app variables, so the databases must be loaded before this runs.
    for (const std::string& song : Model::Client::Instance().CurrentAppVariables->Songs)
        media.push_back("Android/music/" + song + ".qmb");
    for (const std::string& file : media)
        inspection.About(file).Expect(std::filesystem::exists(folder / file), "is missing");
    inspection.About("the atlases").ExpectPicture("Art/missing_asset.png", Inspection::Seen::AsStandIn);
}

// Both sets of variables are tested here because later checks use the pointers without testing
// them.
void loadDatabases() {
    Model::PlainHost::LoadDatabases();
    const Model::Client& client = Model::Client::Instance();
    if (!client.CurrentVariables || !client.CurrentAppVariables)
        throw DataError("the variables \"Campaign\" or the app variables \"Core\" are missing");
}

} // namespace

std::vector<std::string> CheckContent(const std::filesystem::path& contentDir) {
    // This is thrown outside the try block, so an empty folder reaches the caller as an exception
    // and not as a line in the list.
    if (ListFiles(contentDir).empty())
        throw DataError("there is no content in " + contentDir.string());

    Inspection inspection(contentDir);
    // Set up before the first load and kept until the end, since its flag is changed for the
    // second one.
    Model::PlainHost host(contentDir);
    try {
        inspection.ReadAtlases();
        loadDatabases();
        checkFiles(inspection);
        CheckEconomy(inspection);
        CheckWorld(inspection);
        CheckGoals(inspection);
        // The tree and the maps are only worth walking once every id in them leads somewhere.
        if (inspection.Problems.empty()) {
            CheckProgress(inspection);
            CheckIslands(inspection);
        }

        // The flag is set before the databases are loaded again, and only the check of the world
        // is repeated on the result.
        host.PreMetaSaveGame = true;
        loadDatabases();
        CheckWorld(inspection);
    } catch (const DataError& error) {
        inspection.Problems.push_back(error.what());
    }
    return inspection.Problems;
}

} // namespace Content
