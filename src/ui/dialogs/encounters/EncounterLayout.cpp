/*
 * Builds the parts that the dialogs about a tile share: two layout fragments, and the button
 * caption that follows from why an action is refused.
 */
#include "ui/dialogs/encounters/EncounterLayout.h"

#include "core/data/LocalizationDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"

namespace Game::Encounter {

Node Introduction(const Art& portrait, Node words) {
    return Row(Theme::Portrait(portrait, 156), words.Grow()).Gap(20).Padding({4, 4});
}

Node Side(Node who, const Binding& icon, const Binding& power) {
    return Column(who.Centered().Tint(Palette::SoftInk),
        Theme::CenteredRow(Theme::Icon(AttackPowerIcon, 44).As(icon), Theme::Figure(power)).Gap(Theme::SmallGap));
}

std::string ButtonCaption(std::string_view key, const Model::Refusal& refusal) {
    switch (refusal.Reason) {
        using enum Model::Refusal::Reasons;
    case NeedsResearch: {
        // If the id has no definition, the raw id is shown in place of a name.
        const Def<UpgradeDefinition> research = UpgradeDatabase::Instance().GetDefinitionById(refusal.Research);
        return Localize("Format Requires X Upgrade", research ? research->LocalizedName() : refusal.Research);
    }
    case CannotBeFought: return Localize("Button Cannot Be Fought");
    case CannotBeReasonedWith: return Localize("Button Cannot Be Reasoned With");
    // Allowed actions and refusals over price end up here, so a button keeps its own caption when
    // the player merely lacks resources.
    default: return Localize(key);
    }
}

} // namespace Game::Encounter
