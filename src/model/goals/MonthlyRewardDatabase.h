#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/goals/MonthlyRewardDefinition.h"

namespace Model {

// The reward calendar's layout for each month, and the rows that the layouts share.
class MonthlyRewardDatabase : public Singleton<MonthlyRewardDatabase> {
public:
    using RowInfo = MonthlyRewardDefinition::RowInfo;

    void QueueAsyncLoad();
    // Builds the rows, which need the consumables, and links the months to them.
    void Initialize();

    Def<MonthlyRewardDefinition> GetDefinitionByMonth(int month) const;
    Def<RowInfo> GetRowInfoById(std::string_view id) const;

private:
    void processData(const std::string& databaseText);

    DefinitionTable<MonthlyRewardDefinition, int> definitionsByMonth;
    DefinitionTable<RowInfo> rowInfoById;
};

} // namespace Model
