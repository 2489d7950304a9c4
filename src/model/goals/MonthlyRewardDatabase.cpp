/*
 * Loads the monthly layouts and then builds the reward rows that they share. One table holds both
 * kinds of record: an entry with a RowId also defines a row. Initialize builds these rows once the
 * consumables are loaded, then links each month to its rows.
 */
#include "model/goals/MonthlyRewardDatabase.h"

#include "core/state/Client.h"

namespace Model {

void MonthlyRewardDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/MonthlyRewards", [this](const std::string& text) { processData(text); });
}

void MonthlyRewardDatabase::processData(const std::string& databaseText) {
    // Rows are derived from the months, so old ones are dropped before new months are read.
    rowInfoById.Clear();
    definitionsByMonth.Load(databaseText, &MonthlyRewardDefinition::Month);
}

void MonthlyRewardDatabase::Initialize() {
    rowInfoById.Clear();
    for (const Def<MonthlyRewardDefinition>& definition : definitionsByMonth.All()) {
        const std::string& rowId = definition->Data.RowId;
        if (rowId.empty())
            continue;
        try {
            rowInfoById.Add(rowId, std::make_shared<RowInfo>(*definition));
        } catch (const DataError& error) {
            // Rethrown with the file and row id, since the inner error knows only the bad reward.
            throw DataError(fmt::format("ConfigData/MonthlyRewards.json: row {}: {}", rowId, error.what()));
        }
    }
    // Linking looks rows up by id and may refer to a row defined further down, so it waits until
    // all of them are built.
    definitionsByMonth.Initialize(&MonthlyRewardDefinition::Initialize);
}

Def<MonthlyRewardDefinition> MonthlyRewardDatabase::GetDefinitionByMonth(int month) const {
    return definitionsByMonth.Get(month, "MonthlyRewardDatabase - GetDefinitionByMonth - Definition Id");
}

Def<MonthlyRewardDatabase::RowInfo> MonthlyRewardDatabase::GetRowInfoById(std::string_view id) const {
    return rowInfoById.Get(id, "MonthlyRewardDatabase - GetRowInfoById - Id");
}

} // namespace Model
