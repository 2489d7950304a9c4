#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/ResourceTypes.h"
#include "ui/shell/GameView.h"
#include "ui/shell/theme/Palette.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

// One line on what a building does: an icon and a figure, with any bonus set apart.
class StatWidget : public GameView {
public:
    explicit StatWidget(float fontSize = 22) : fontSize(fontSize) {}

    Label* StatText = nullptr;
    Picture* Icon = nullptr;
    Color PositiveStatColor = Palette::Gain;
    Color NegativeStatColor = Palette::Danger;
    Color BonusStatColor = Palette::Header;

    // Inputs stand side by side as icons between commas, and only the last one tells the amount.
    void SetInputStat(const Def<ResourceDefinition>& definition, int64_t amount, bool isLastInput);
    void SetOutputStat(const Def<ResourceDefinition>& definition, int64_t amount);
    void SetKnowledgeStat(int knowledge);
    void SetDomainStat(int radius, int bonus);
    void SetSightStat(int radius, int bonus);
    void SetAirshipCacheSize(int64_t size, int64_t bonus);
    // The bonus is a number of citizens, or a factor on any other storage.
    void SetIncreasedMaxResource(ResourceTypes type, int64_t amount, int64_t baseAmount, double bonus);

private:
    Node layout() override;
    void setIcon(const ResourceDefinition& definition);
    void setIcon(std::string_view name);
    void setText(std::string text, Color color);
    void setGain(int64_t perSecond);
    void setStatWithBonus(
        const std::string& stat, const std::string& baseStat, const std::string& bonus, const std::string& statText);
    void setStatWithBonus(int stat, int bonus, const std::string& statText, bool formatNumber);

    float fontSize;
};

} // namespace Game
