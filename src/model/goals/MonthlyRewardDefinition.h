#pragma once

#include "core/data/Def.h"
#include "model/economy/loot/Loot.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

struct ConsumableDefinition;

// One record of the reward calendar: a month's four rows, a row of five rewards, or both.
struct MonthlyRewardDefinition {
    static constexpr int RewardsPerRow = 5;

    struct JsonData {
        int Month = 0;
        std::string Row1, Row2, Row3, Row4;
        std::string RowId;
        std::string Item1, Item2, Item3, Item4, Item5;
        BOOST_DESCRIBE_CLASS(
            JsonData, (), (Month, Row1, Row2, Row3, Row4, RowId, Item1, Item2, Item3, Item4, Item5), (), ())
    };

    // Five days' rewards, each written "Gems:n" or "Item:id[:n]". Any other kind is an empty place-holder.
    struct RowInfo {
        std::vector<Loot> RowLoot;

        explicit RowInfo(const MonthlyRewardDefinition& definition);

    private:
        void buildLoot(std::string_view item);
    };

    JsonData Data;
    int Month = 0;

    explicit MonthlyRewardDefinition(const JsonData& data) : Data(data), Month(data.Month) {}
    // Finds the month's rows, once the database has built them all.
    void Initialize();

    // Top to bottom; a row whose id is unknown is null.
    const std::vector<Def<RowInfo>>& GetRowData() const { return rowData; }
    // What the month's claim of that number pays, counting from 1; nothing if the layout has a gap there.
    std::optional<Loot> GetReward(int day) const;
    // The item of that claim's reward that a full stack would swallow, given how many of each are held; null if all
    // of it fits.
    Def<ConsumableDefinition> ItemBeyondLimit(
        int day, const std::function<int64_t(const std::string& id)>& heldCount) const;

private:
    std::vector<Def<RowInfo>> rowData;
};

} // namespace Model
