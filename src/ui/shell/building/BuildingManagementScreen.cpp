/*
 * Lists the player's buildings in groups, one for each kind, and rebuilds the list each time the
 * screen is enabled. While it is shown, a resource change only asks the existing groups to check
 * their upgrade buttons again, so the rows stay as they are.
 */
#include "ui/shell/building/BuildingManagementScreen.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/building/BuildingManagementGroup.h"
#include "ui/shell/popups/GenericDialog.h"
#include "ui/shell/theme/Theme.h"

#include <map>

namespace Game {

Node BuildingManagementScreen::layout() {
    return Theme::Menu(BIND(Title), OnTap(&BuildingManagementScreen::OnClose),
        Theme::ScrollArea(ListOf<BuildingManagementGroup>(Column().Gap(Theme::Gap)).As(BIND(Content))));
}

void BuildingManagementScreen::OnCreate() {
    ListenWhileShown(&BuildingManagementScreen::onResourceChanged);
}

void BuildingManagementScreen::OnEnable() {
    populateList();
}

void BuildingManagementScreen::OnBackKey() {
    OnClose();
}

void BuildingManagementScreen::OnClose() {
    SetActive(false);
    UIManager::Instance->BuildingInfoDialog->RefreshOrHide();
}

void BuildingManagementScreen::populateList() {
    Title->SetText(Localize("Title Building Management"));
    // OnEnable runs at every showing, so without this the groups of the last showing would be
    // listed twice.
    Content->Clear();

    using NameAndId = std::pair<std::string, std::string>;
    // The map sorts by name first. The id in the key keeps two kinds apart when their names sort
    // alike.
    std::map<NameAndId, StructureList> groups;
    for (const auto& structure : EntityManager::Instance().GetStructuresInDomain(Domain::Player)) {
        const StructureDefinition& definition = *structure->Definition;
        groups[{Text::SortKey(definition.LocalizedName()), definition.BuildingId}].push_back(structure);
    }
    for (auto& [key, structures] : groups) {
        // The name is taken from the first building here because the list is moved away below. A
        // group is created by its first building, so front() exists.
        const std::string pair =
            Text::Format("[{0}, {1}]", key.second, structures.front()->Definition->LocalizedName());
        Content->Add("BuildingGroup: " + pair).SetStructures(std::move(structures));
    }
}

void BuildingManagementScreen::onResourceChanged(const ResourceChangedEvent&) {
    for (BuildingManagementGroup* group : Content->Rows())
        group->UpdateUpgradeStatus();
}

} // namespace Game
