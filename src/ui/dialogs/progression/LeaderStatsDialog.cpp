/*
 * Lets the player spread the leader's points over the stats and shows the bonuses that result.
 * Enabling the dialog fills it through populateData, and each plus or minus tap changes the
 * manager's figures and then redraws them with updateStats. SpentThisVisit counts the points added
 * since the last fill, and only those can be taken back one by one. Closing finalizes the points
 * first and hides the dialog in the callback.
 */
#include "ui/dialogs/progression/LeaderStatsDialog.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/util/EnumUtil.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/EntityManager.h"
#include "ui/dialogs/progression/ConfirmStatResetDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/TabArea.h"
#include "ui/shell/widgets/TwoTextView.h"

namespace Game {
namespace {

// Ties a stat to its pictures and texts. Points is a pointer to member, so one loop can read each
// stat's figure out of LeaderStatInfo.
struct StatLook {
    LeaderStatTypes Type;
    int LeaderStatInfo::*Points;
    const char* Icon;
    const char* NameKey;
    const char* DetailsKey;
};

// Row n belongs to stats[n], both when the cards are built and in controlsOf, so the table and
// that array must keep the same length.
constexpr StatLook StatLooks[] = {
    {LeaderStatTypes::Amiable, &LeaderStatInfo::Amiable, "Art/UI/Handshake.png", "Label Stat Amiable",
        "Label Stat Amiable Details"},
    {LeaderStatTypes::Belligerent, &LeaderStatInfo::Belligerent, "Art/UI/Swords.png", "Label Stat Belligerent",
        "Label Stat Belligerent Details"},
    {LeaderStatTypes::Industrious, &LeaderStatInfo::Industrious, "Art/UI/Build.png", "Label Stat Industrious",
        "Label Stat Industrious Details"},
    {LeaderStatTypes::Curios, &LeaderStatInfo::Curios, "Art/UI/Search.png", "Label Stat Curios",
        "Label Stat Curios Details"},
};

// One line of the bonuses tab. IsReducing changes only the sign in front of the figure.
struct BonusLine {
    OstrelBonus Bonus;
    const char* DetailsKey;
    bool IsReducing = false;
};

constexpr BonusLine BonusLines[] = {
    {Bonuses::ReduceDiplomacy, "Label Stat Amiable Bonus Cost", true},
    {Bonuses::BonusTroops, "Label Stat Belligerent Bonus Damage"},
    {Bonuses::MaxTroops, "Label Stat Belligerent Bonus Max Combat Units"},
    {Bonuses::BonusNaturalResources, "Label Stat Industrious Bonus Natural"},
    {Bonuses::MaxResource, "Label Stat Industrious Bonus Storage"},
    {Bonuses::BonusKnowledge, "Label Stat Curios Bonus Knowledge"},
    {Bonuses::BonusManufacturedResources, "Label Stat Curios Bonus Manufactured"},
};

// Asked for afresh at each use, so a redraw after a tap reads the manager's current figures.
const LeaderStatInfo& leader() {
    return OstrelProgressionManager::Instance().GetLeaderStatInfo();
}

Node stepButton(Color color, const Art& sign, Action onTap) {
    return Theme::ColoredButton(color, Theme::Icon(sign, 28), std::move(onTap), Theme::ButtonSize::Small).Width(68);
}

Node statDetails() {
    Node details = Column(Theme::Body(Key{"Label Leader Stat Details"}).FontSize(21).Centered()).Gap(8);
    for (const StatLook& look : StatLooks)
        details.Add(Row(Theme::Icon(look.Icon, 44),
            Column(Theme::Heading(Key{look.NameKey}).FontSize(26), Theme::Note(Key{look.DetailsKey})).Grow())
                        .Gap(14));
    return details;
}

// The figure comes first here, in a column of its own.
Node bonusRow() {
    return Make<TwoTextView>().Edit<TwoTextView>([](TwoTextView& row) {
        row.FirstText->Color = Palette::Gain;
        row.FirstText->EditStyle().Align = Align::End;
        row.SecondText->EditLayout().Grow = 3;
    });
}

} // namespace

Node LeaderStatsDialog::layout() {
    // Room for either tab, so that the dialog holds still when they change.
    constexpr float PageHeight = 310;
    Node cards = Grid(2).Gap(8);
    for (size_t index = 0; index < stats.size(); ++index)
        cards.Add(statCard(index));

    Node points = Row(Theme::Icon("Art/UI/Leader.png", 52), Theme::Heading(Key{"Label Available Points"}).FontSize(28),
        Theme::Figure(BIND(PointsText)).Tint(Palette::Header).Grow(),
        Theme::DangerButton(
            Key{"Button Reset"}, OnTap(&LeaderStatsDialog::OnResetPointsTapped), Theme::ButtonSize::Small)
            .As(BIND(ResetButton)));
    Node pages = Column(statDetails().As(BIND(InfoContent)),
        ListOf<TwoTextView>(Column().Gap(14), bonusRow).As(BIND(bonusInfoPool)).As(BIND(BonusesContent)));
    Node menu = Theme::Dialog(Key{"Title Leader Stats"}, OnTap(&LeaderStatsDialog::OnClose), points.Gap(Theme::Gap),
        std::move(cards),
        Make<Game::TabArea>(Make<TabView>().As(BIND(InfoTab)), Make<TabView>().As(BIND(BonusesTab))).As(BIND(TabArea)),
        Theme::ScrollArea(pages.MinHeight(PageHeight)).As(BIND(ScrollRect)));
    // The bindings were filled while the menu was built above, so these pointers can be used only
    // from here on.
    TabArea->ScrollRect = ScrollRect;
    TabArea->SelectedTabHeight = 68;
    TabArea->DeselectedTabHeight = 58;
    // The confirmation is part of this dialog and lies hidden over the menu until a reset is
    // tapped.
    return Stack(std::move(menu), Make<Game::ConfirmStatResetDialog>().As(BIND(ConfirmStatResetDialog)).Hidden());
}

Node LeaderStatsDialog::statCard(size_t index) {
    const StatLook& look = StatLooks[index];
    // The bindings below write into this entry of stats, which is how updateStats later finds the
    // card's label and buttons.
    StatControls& controls = stats[index];
    const LeaderStatTypes stat = look.Type;
    // The name makes each control's own name: "Amiable" gives "RemoveAmiableButton",
    // "AmiablePoints" and "AddAmiableButton".
    const std::string name(EnumUtil<LeaderStatTypes>::Name(stat));
    return Theme::Card(Theme::CenteredRow(Theme::Icon(look.Icon, 40), Theme::Heading(Key{look.NameKey}).FontSize(28)),
        Row(stepButton(Palette::Sea, "Art/UI/Minus.png", [this, stat] { OnRemoveStatTapped(stat); })
                .As(BIND(controls.RemoveButton))
                .Named("Remove" + name + "Button"),
            Theme::Figure(BIND(controls.Points)).Named(name + "Points").Centered().Grow(),
            stepButton(Palette::Go, "Art/UI/Plus.png", [this, stat] { OnAddStatTapped(stat); })
                .As(BIND(controls.AddButton))
                .Named("Add" + name + "Button")))
        .Padding({22, 10});
}

void LeaderStatsDialog::OnEnable() {
    // Without a Main instance the dialog hides itself again before it reads any figures.
    if (!Main::Instance)
        return SetActive(false);
    populateData();
}

void LeaderStatsDialog::OnBackKey() {
    OnClose();
}

LeaderStatsDialog::StatControls& LeaderStatsDialog::controlsOf(LeaderStatTypes stat) {
    // The position in the table is the index into stats. A type that is not in the table gives one
    // past the last row, and at() then throws instead of reaching outside the array.
    return stats.at(static_cast<size_t>(std::ranges::find(StatLooks, stat, &StatLook::Type) - StatLooks));
}

void LeaderStatsDialog::populateData() {
    // A confirmation left open earlier must not lie over a newly filled dialog.
    ConfirmStatResetDialog->SetActive(false);
    // Cleared before updateStats, which reads the counts to set the minus buttons. Points from
    // before this fill can then be returned only by a full reset.
    for (StatControls& controls : stats)
        controls.SpentThisVisit = 0;
    updateStats();
    // Set here and not in updateStats, so adding or removing a point does not change this button.
    ResetButton->SetInteractable(leader().HasSpentPoints());

    // This runs at each enabling, so the old links go first and the two tabs are not linked again
    // on top of them.
    TabArea->ClearLinkedContent();
    TabArea->Link(*InfoTab, Localize("Label Info"), InfoContent);
    TabArea->Link(*BonusesTab, Localize("Label Bonuses"), BonusesContent);
    TabArea->ShowActiveTabs();
    TabArea->SelectFirstTab(InfoTab);
}

void LeaderStatsDialog::updateStats() {
    PointsText->SetText(std::to_string(leader().AvailablePoints));
    for (const StatLook& look : StatLooks) {
        const StatControls& controls = controlsOf(look.Type);
        controls.Points->SetText(std::to_string(leader().*look.Points));
        // With one point left, spending it on Amiable turns off the plus buttons of all stats and
        // turns on the minus button of Amiable.
        controls.AddButton->SetInteractable(leader().AvailablePoints > 0);
        controls.RemoveButton->SetInteractable(controls.SpentThisVisit > 0);
    }
    updateBonusText();
}

void LeaderStatsDialog::updateBonusText() {
    // The lines are built anew after each change, because a single point can move more than one
    // bonus.
    bonusInfoPool->Clear();
    for (const auto& [bonus, detailsKey, isReducing] : BonusLines) {
        // The share is a fraction: 0.125 reads "+ 12.50%", or "- 12.50%" for a bonus that reduces
        // a cost.
        const double share = OstrelProgressionManager::GetBonusFromLeaderStats(bonus.IdName, leader().*bonus.Stat);
        bonusInfoPool->Add("Bonus: " + std::string(bonus.IdName))
            .SetText(Text::Format(isReducing ? "- {0:N2}%" : "+ {0:N2}%", share * 100), Localize(detailsKey));
    }
}

void LeaderStatsDialog::OnAddStatTapped(LeaderStatTypes stat) {
    // Tested here as well as by the button's state, so SpendLeaderPoint is not called with no
    // points available.
    if (leader().AvailablePoints <= 0)
        return;
    OstrelProgressionManager::Instance().SpendLeaderPoint(stat);
    ++controlsOf(stat).SpentThisVisit;
    updateStats();
}

void LeaderStatsDialog::OnRemoveStatTapped(LeaderStatTypes stat) {
    // A reference into stats, so the decrement below changes the count that updateStats reads.
    int& spent = controlsOf(stat).SpentThisVisit;
    if (spent == 0)
        return;
    OstrelProgressionManager::Instance().RefundLeaderPoint(stat);
    --spent;
    updateStats();
}

void LeaderStatsDialog::OnResetPointsTapped() {
    ConfirmStatResetDialog->SetActive(true);
    // Run at each opening, since an earlier reset changes whether the next one is free.
    ConfirmStatResetDialog->Setup();
}

void LeaderStatsDialog::OnClose() {
    // The dialog stays up until the manager calls back. Storage limits depend on the points, so
    // they are rebuilt before the building dialog is refreshed, and hiding comes last.
    OstrelProgressionManager::Instance().FinalizeLeaderPoints(Guard([this] {
        EntityManager::Instance().RebuildMaxResources();
        UIManager::Instance->BuildingInfoDialog->RefreshOrHide();
        SetActive(false);
    }));
}

} // namespace Game
