#include "core/state/SaveFile.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "support/ReferenceJson.h"
#include "support/model/LargestIsland.h"

#include <gtest/gtest.h>

namespace Model {
namespace {

// Every byte of a save, down to the escapes of the managers' texts nested in it, is what players' saves have always
// held, and a load brings back the state that wrote it.
TEST(SaveBytes, TheLargestIslandSavesTheLongStandingBytesAndLoadsBackTheSameState) {
    const LargestIsland island;
    const auto saveAndRead = [&] {
        island.Save.Write(SaveFile::Capture());
        return *SafeFile::Read(island.Save.Path());
    };
    const std::string bytes = saveAndRead();
    ASSERT_GT(bytes.size(), 1'000'000u);
    EXPECT_EQ(ReferenceJson::Difference(bytes, true), "");

    const GameState saved = SaveFile::Parse(bytes);
    EXPECT_TRUE(Json::Write(saved, Json::Style::Pretty) == bytes);
    SaveFile::Restore(saved);
    const std::string again = saveAndRead();
    // The island itself comes back as it was; the objectives fill in their lists for it on the first load.
    const GameState loaded = SaveFile::Parse(again);
    EXPECT_TRUE(loaded.Terrain == saved.Terrain);
    EXPECT_EQ(loaded.TerrainInfo, saved.TerrainInfo);
    EXPECT_TRUE(loaded.EntityManager == saved.EntityManager);
    EXPECT_EQ(loaded.InventoryEntity, saved.InventoryEntity);
    SaveFile::Restore(loaded);
    EXPECT_TRUE(saveAndRead() == again);
}

} // namespace
} // namespace Model
