/*
 * Checks a collection's record and prepares the icon path, name and flavor text of each relic,
 * which the getters then serve by index.
 */
#include "model/economy/relics/RelicCollectionDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/DataError.h"

namespace Model {

RelicCollectionDefinition::RelicCollectionDefinition(const JsonData& data)
    : Id(data.Id),
      Enabled(data.Enabled),
      RelicCount(data.RelicCount),
      RewardVictory(data.RewardVictory),
      RewardGems(data.RewardGems),
      RewardItem(data.RewardItem),
      RewardItemCount(data.RewardItemCount) {
    // RelicManager keeps a fixed array of MaxRelics flags for each collection, so a larger count
    // would index past its end.
    if (RelicCount < 1 || RelicCount > MaxRelics)
        throw DataError(Text::Format("RelicCount is not between 1 and {0}", MaxRelics));
    // Art and text keys count from 1 but the lists from 0: index 0 holds the relic whose key ends
    // in "-1".
    for (int number = 1; number <= RelicCount; ++number) {
        relicIcons.push_back(Text::Format("Art/Relics/{0}-{1}.png", data.ArtPrefix, number));
        relicNames.push_back(Localize(Text::Format("Relic {0}-{1} Name", Id, number)));
        relicFlavors.push_back(Localize(Text::Format("Relic {0}-{1} Flavor", Id, number)));
    }
}

std::string RelicCollectionDefinition::LocalizedName() const {
    return Localize(Text::Format("RelicCollection {0} Name", Id));
}

const std::string& RelicCollectionDefinition::GetRelicName(int index) const {
    // An index outside the collection throws std::out_of_range.
    return relicNames.at(index);
}

const std::string& RelicCollectionDefinition::GetRelicFlavor(int index) const {
    return relicFlavors.at(index);
}

const std::string& RelicCollectionDefinition::GetRelicIcon(int index) const {
    return relicIcons.at(index);
}

} // namespace Model
