#include "ui/dialogs/encounters/EncounterLayout.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"

namespace Game::Encounter {

Node Introduction(const Art& portrait, Node words) {
    return Row(Theme::Portrait(portrait, 156), words.Grow()).Gap(20).Padding({4, 4});
}

Node Side(Node who, const Binding& icon, const Binding& power) {
    return Column(who.Centered().Tint(Palette::SoftInk),
        Theme::CenteredRow(Theme::Icon(AttackPowerIcon, 44).As(icon), Theme::Figure(power)).Gap(Theme::SmallGap));
}

std::string ButtonCaption(std::string_view key, const std::string& researchId) {
    if (Client::Instance().Upgrades.IsResearched(researchId))
        return Localize(key);
    const Def<UpgradeDefinition> research = UpgradeDatabase::Instance().GetDefinitionById(researchId);
    return Localize("Format Requires X Upgrade", research ? research->LocalizedName() : researchId);
}

} // namespace Game::Encounter
