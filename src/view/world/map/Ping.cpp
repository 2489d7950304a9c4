#include "view/world/map/Ping.h"

#include "ui/shell/theme/Theme.h"
#include "view/world/map/WorldMapDialog.h"

#include <algorithm>

namespace Game {

Node Ping::layout() {
    const auto ring = [](const Binding& field) {
        return Node().Size(96).Background({.Radius = 48, .Border = 5, .BorderColor = Palette::Gold}).As(field);
    };
    Node rings = Stack(ring(BIND(Ring1)), ring(BIND(Ring2)), ring(BIND(Ring3))).Pin(0, 0).IgnoresTouches();
    Animator = &rings.Object().Add<Engine::Animator>();
    Animator->AddState(
        {.Name = "Show", .Seconds = 2.4f, .Pose = [this](float progress) { pose(progress); }, .Next = "End"});
    Animator->AddState({.Name = "End", .OnEnter = [this] { Hide(); }});
    return rings;
}

// Each ring spreads for half the time, starting a quarter after the one before.
void Ping::pose(float progress) {
    float start = 0;
    for (Element* ring : {Ring1, Ring2, Ring3}) {
        const float spread = std::clamp((progress - start) * 2, 0.0f, 1.0f);
        ring->Scale = 0.1f + 0.9f * Ease::Out(spread);
        ring->Opacity = spread > 0 ? 1 - spread : 0;
        start += 0.25f;
    }
}

void Ping::Show(WorldMapDialog& dialog, int x, int y) {
    mapDialog = &dialog;
    SetActive(true);
    WorldMapDialog::PinToMap(*Object().Get<Element>(), {x, y});
    Animator->Play("Show");
}

void Ping::Hide() {
    SetActive(false);
    mapDialog->OnPingFinished(*this);
}

} // namespace Game
