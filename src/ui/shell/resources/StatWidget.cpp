/*
 * Writes one line of an icon and a coloured figure for something a building does. Every public
 * setter chooses the icon and then a text, and all texts end in setText, which sets label and
 * colour together. Figures that can have a bonus pass through setStatWithBonus, which joins total,
 * base, bonus and caption into one string. The setters write through bound pointers, so the widget
 * must be laid out first.
 */
#include "ui/shell/resources/StatWidget.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

struct StorageLook {
    const char* IconName = "";
    const char* LabelKey = "";
};

// A type without a case here gets the defaults of StorageLook instead of an icon and label of its
// own.
StorageLook storageLook(ResourceTypes type) {
    switch (type) {
    case ResourceTypes::Troop: return {"soldiers", "Label Increase Max Troops"};
    case ResourceTypes::Food: return {"max food icon", "Label Increase Max Food"};
    case ResourceTypes::Supply: return {"resources icon", "Label Increase Max Resources"};
    case ResourceTypes::Citizen: return {"citizens", "Label Increase Max Citizens"};
    case ResourceTypes::Siege: return {"siege", "Label Increase Max Siege"};
    default: return {};
    }
}

// Gives two digits for each channel, padded with a zero and without alpha, as the colour tag in
// setStatWithBonus needs them. Palette::Header gives 1F6F78.
std::string hexDigits(Color color) {
    const Color32 bytes = color.ToBytes();
    return Text::Format("{0:X2}{1:X2}{2:X2}", bytes.R, bytes.G, bytes.B);
}

} // namespace

Node StatWidget::layout() {
    return Row(Theme::Icon(BIND(Icon), fontSize * 1.5f), Theme::Value(BIND(StatText)).FontSize(fontSize))
        .Gap(Theme::SmallGap);
}

void StatWidget::SetInputStat(const Def<ResourceDefinition>& definition, int64_t amount, bool isLastInput) {
    setIcon(*definition);
    setText(isLastInput ? Localize("Format Resources Decreased Per Second", Inventory::FormatNumber(amount)) : ",",
        NegativeStatColor);
}

void StatWidget::SetOutputStat(const Def<ResourceDefinition>& definition, int64_t amount) {
    setIcon(*definition);
    setGain(amount);
}

void StatWidget::SetKnowledgeStat(int knowledge) {
    setIcon("Knowledge");
    setGain(knowledge);
}

void StatWidget::SetDomainStat(int radius, int bonus) {
    setIcon("Domain radius");
    setStatWithBonus(radius, bonus, Localize("Label Domain Radius"), /*formatNumber=*/false);
}

void StatWidget::SetSightStat(int radius, int bonus) {
    setIcon("sighticon");
    setStatWithBonus(radius, bonus, Localize("Label Sight Radius"), /*formatNumber=*/false);
}

void StatWidget::SetAirshipCacheSize(int64_t size, int64_t bonus) {
    setIcon("airship cache");
    // The overload that adds the bonus takes ints, so larger counts are held at the int limits
    // instead of wrapping round.
    setStatWithBonus(Numeric::Saturate<int>(size), Numeric::Saturate<int>(bonus), Localize("Label Airship Cache"),
        /*formatNumber=*/true);
}

void StatWidget::SetIncreasedMaxResource(ResourceTypes type, int64_t amount, int64_t baseAmount, double bonus) {
    std::string bonusText;
    // For citizens the bonus is a head count and is printed as it is. Elsewhere it is a factor:
    // 1.25 gives 125 - 100, shown as 25%. A factor of 1 or less, or a citizen count of 0 or less,
    // leaves the text empty and so shows no bonus.
    if (type == ResourceTypes::Citizen && bonus > 0)
        bonusText = Inventory::FormatNumber(Numeric::ToInt64(bonus));
    else if (bonus > 1)
        bonusText = Text::Format("{0:N0}%", bonus * 100 - 100);

    const StorageLook look = storageLook(type);
    setIcon(look.IconName);
    setStatWithBonus(
        Inventory::FormatNumber(amount), Inventory::FormatNumber(baseAmount), bonusText, Localize(look.LabelKey));
}

void StatWidget::setIcon(const ResourceDefinition& definition) {
    Icon->Sprite = SpriteAt(definition.Icon);
}

void StatWidget::setIcon(std::string_view name) {
    // Takes a bare name, so "soldiers" becomes "Art/ResourceIcons/soldiers.png". The overload for
    // a definition passes on the path that the definition holds.
    Icon->Sprite = SpriteAt(Text::Format("Art/ResourceIcons/{0}.png", name));
}

void StatWidget::setText(std::string text, Color color) {
    StatText->SetText(std::move(text));
    StatText->Color = color;
}

void StatWidget::setGain(int64_t perSecond) {
    setText(Localize("Format Resources Increased Per Second", Inventory::FormatNumber(perSecond)), PositiveStatColor);
}

// A total of 12 from a base of 10 and a bonus of 2 reads "12 (10+2)" and then the caption, with
// only the +2 in the bonus colour. Without a bonus the base is left out, as it would repeat the
// total.
void StatWidget::setStatWithBonus(
    const std::string& stat, const std::string& baseStat, const std::string& bonus, const std::string& statText) {
    setText(bonus.empty() ? Text::Format("{0} {1}", stat, statText)
                          : Text::Format("{0} ({1}<color=#{2}>+{3}</color>) {4}", stat, baseStat,
                                hexDigits(BonusStatColor), bonus, statText),
        PositiveStatColor);
}

void StatWidget::setStatWithBonus(int stat, int bonus, const std::string& statText, bool formatNumber) {
    const auto write = [formatNumber](int64_t number) {
        return formatNumber ? Inventory::FormatNumber(number) : std::to_string(number);
    };
    // A negative bonus counts as none and does not lower the stat. The 64-bit type keeps stat +
    // extra from overflowing when both are near the int limit, as saturated cache sizes can be.
    const int64_t extra = std::max(bonus, 0);
    setStatWithBonus(write(stat + extra), write(stat), extra > 0 ? write(extra) : "", statText);
}

} // namespace Game
