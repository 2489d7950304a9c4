#include "view/world/map/WorldMapDialog.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "engine/device/Preferences.h"
#include "engine/render/Texture.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "ui/dialogs/items/ItemView.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/map/Ping.h"
#include "view/world/map/WorldMapPicture.h"

#include <algorithm>

namespace Game {
namespace {

constexpr const char* ShowDomainPreference = "ShowMapDomain";
constexpr float Side = WorldMapPicture::Side;

struct LegendEntry {
    const char* Text;
    const char* Icon;
};

// In the order of WorldMapPicture::Landmark.
constexpr LegendEntry Legend[] = {{"Label Settlement", "Art/UI/WorldMap/player_base.png"},
    {"Label Enemy", "Art/UI/WorldMap/enemy_troop.png"}, {"Label Friendly Tribe", "Art/UI/WorldMap/friendly_base.png"},
    {"Label Ruins", "Art/UI/WorldMap/ruins.png"}};

} // namespace

Node WorldMapDialog::layout() {
    Node icons = ListOf<Picture>(Node().Overlay(), [] { return PictureNode().Size(34).Pin(0, 0); });
    Node map = PictureNode()
                   .Aspect(1)
                   .Add(icons.As(BIND(iconPool)), ListOf<Ping>(Node().Overlay()).As(BIND(pingPool)))
                   .Tappable(OnTap(&WorldMapDialog::CenterMapOnTouch))
                   .Edit<Button>([](Button& button) { button.GivesWay = false; })
                   .As(BIND(MapImage));
    Node legend = Grid(2).Gap(Theme::SmallGap);
    for (const LegendEntry& entry : Legend)
        legend.Add(Theme::IconAndValue(entry.Icon, Key{entry.Text}));

    return Theme::Dialog(Key{"Title World Map"}, OnTap(&WorldMapDialog::OnClose),
        Column(std::move(map)).Padding(10).Background({.Fill = Color::Hex(0x10222B), .Radius = 18}),
        Theme::Card(std::move(legend), Theme::Divider(),
            Row(Theme::Value(Key{"Label Show Domain Areas"}).Grow(),
                Theme::Switch(OnChange(&WorldMapDialog::OnToggleDomain)).As(BIND(ShowDomainToggle)))),
        Scroll(
            ListOf<ItemView>(Row().Gap(Theme::SmallGap).Justify(Align::Center)).As(BIND(boostPool)), Axis::Horizontal)
            .As(BIND(BoostArea)));
}

void WorldMapDialog::OnCreate() {
    ListenWhileShown(&WorldMapDialog::onTerrainShown);
    ListenWhileShown(&WorldMapDialog::onTerrainChanged);
    ListenWhileShown(&WorldMapDialog::onTerrainOccupantChanged);
    ListenWhileShown(&WorldMapDialog::onItemCountChanged);
}

void WorldMapDialog::Setup() {
    showDomain = Preferences::GetInt(ShowDomainPreference, 1) == 1;
    ShowDomainToggle->SetOn(showDomain);
    drawMap();
    listBoosts();
}

void WorldMapDialog::OnUpdate() {
    if (std::exchange(hasQueuedMapRedraw, false))
        drawMap();
}

void WorldMapDialog::PinToMap(Element& element, glm::ivec2 point) {
    element.EditLayout().Pin = glm::vec2(point.x, WorldMapPicture::Side - point.y) / Side;
}

void WorldMapDialog::drawMap() {
    const WorldMapPicture picture;
    MapImage->Sprite = Sprite::Whole(std::make_shared<Texture>(picture.Draw(showDomain), TextureFilter::Nearest));
    iconPool->Clear();
    for (const auto& [kind, center] : picture.Markers()) {
        Picture& icon = iconPool->Add("Landmark");
        icon.Sprite = SpriteAt(Legend[static_cast<size_t>(kind)].Icon);
        PinToMap(icon, center);
    }
}

// Every item that belongs on the map is listed, so that one which is not held can be bought from here.
void WorldMapDialog::listBoosts() {
    std::vector<std::shared_ptr<ItemInfo>> boosts = Client::Instance().Inventory.GetAllOwnedMapBoosts();
    for (const Def<ConsumableDefinition>& definition : ItemDatabase::Instance().GetAllDefinitionsOnWorldMap())
        if (std::ranges::none_of(boosts, [&](const auto& held) { return held->Definition->Id == definition->Id; }))
            boosts.push_back(std::make_shared<ItemInfo>(definition->Id, definition->ConsumableTypeEnum));
    std::ranges::stable_sort(boosts, {}, [](const auto& boost) { return boost->Definition->Priority; });

    BoostArea->SetActive(!boosts.empty());
    boostPool->Clear();
    for (const auto& boost : boosts)
        boostPool->Add("ItemEntry: " + boost->Definition->Id).SetItem(boost);
}

void WorldMapDialog::onTerrainShown(const TerrainShownEvent& e) {
    hasQueuedMapRedraw = true;
    const WorldMapPicture picture;
    for (size_t i = 0; i + 1 < e.Coords.size(); i += 2) {
        const glm::ivec2 center = picture.CenterOf(e.Coords[i], e.Coords[i + 1]);
        pingPool->Add("Ping").Show(*this, center.x, center.y);
    }
}

void WorldMapDialog::OnToggleDomain(bool isEnabled) {
    Preferences::SetInt(ShowDomainPreference, isEnabled ? 1 : 0);
    showDomain = isEnabled;
    hasQueuedMapRedraw = true;
}

void WorldMapDialog::CenterMapOnTouch() {
    const glm::vec2 share = MapImage->ToLocal(MapImage->Object().Get<Button>()->LastTapPoint()) / MapImage->Size();
    if (const auto tile = WorldMapPicture().TileAt(glm::vec2(share.x, 1 - share.y) * Side))
        WorldCoords::CenterCameraOnTile(tile->x, tile->y);
}

void WorldMapDialog::OnClose() {
    UIManager::Instance->ShowActionMenu();
}

} // namespace Game
