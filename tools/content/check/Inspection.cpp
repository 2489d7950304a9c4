#include "content/check/Inspection.h"

#include "content/ContentFolder.h"
#include "core/data/LocalizationDatabase.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/StructureDatabase.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Model;

struct AtlasPicture {
    std::string Path;
    BOOST_DESCRIBE_CLASS(AtlasPicture, (), (Path), (), ())
};

struct AtlasContents {
    std::vector<AtlasPicture> EntryList;
    BOOST_DESCRIBE_CLASS(AtlasContents, (), (EntryList), (), ())
};

} // namespace

void Inspection::ReadAtlases() {
    for (const std::string name : {"GameArt", "Icons"}) {
        About("atlas " + name);
        for (const auto& picture : ReadJson<AtlasContents>(ContentDir / "JsonAtlasData" / (name + ".json")).EntryList)
            Expect(pictures.insert(picture.Path).second, "repeats the picture {0}", picture.Path);
    }
}

Inspection& Inspection::About(std::string thing) {
    subject = std::move(thing);
    return *this;
}

void Inspection::ExpectText(const std::string& key, size_t values) {
    const auto& texts = LocalizationDatabase::Instance();
    if (Expect(texts.HasText(key), "has no text \"{0}\"", key))
        Expect(Text::CountArguments(texts.GetText(key)) <= values, "fills only {0} placeholders of the text \"{1}\"",
            values, key);
}

void Inspection::ExpectPicture(const std::string& path) {
    Expect(pictures.contains(path), "has no picture {0}", path);
}

void Inspection::ExpectResource(const std::string& id) {
    Expect(ResourceDatabase::Instance().GetDefinitionById(id) != nullptr, "names the unknown resource \"{0}\"", id);
}

void Inspection::ExpectStructure(const std::string& id) {
    Expect(StructureDatabase::Instance().HasDefinition(id), "names the unknown building \"{0}\"", id);
}

void Inspection::ExpectResearch(const std::string& id) {
    Expect(UpgradeDatabase::Instance().DoesDefinitionIdExist(id), "names the unknown research \"{0}\"", id);
}

void Inspection::ExpectItem(const std::string& id) {
    Expect(ItemDatabase::Instance().GetDefinitionById(id) != nullptr, "names the unknown item \"{0}\"", id);
}

void Inspection::ExpectLootPool(int lootPoolRuntimeEnum) {
    Expect(LootDatabase::Instance().HasLootPoolDefinition(lootPoolRuntimeEnum), "names an unknown loot pool");
}

void Inspection::report(const std::string& complaint) {
    const std::string problem = subject + " " + complaint;
    if (std::ranges::count(Problems, problem) == 0)
        Problems.push_back(problem);
}

} // namespace Content
