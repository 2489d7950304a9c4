#include "view/world/HazardStrike.h"

#include "core/assets/AtlasDatabase.h"
#include "core/util/EnumUtil.h"
#include "core/util/Text.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/FrameTime.h"
#include "view/world/TerrainViewManager.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Game {
namespace {

// Standing on the tile, a little towards the camera so that what stands on the tile does not hide it.
constexpr glm::vec3 OnTheTile{0, 5, -2};
constexpr float RiseHeight = 4;
// It springs up from this share of its size, so that it shows from its first frame.
constexpr float FirstScale = 0.6f, Overshoot = 1.15f;
constexpr float IconHeight = 10;

} // namespace

std::unique_ptr<SceneObject> HazardStrike::Create() {
    auto object = std::make_unique<SceneObject>("HazardStrike");
    auto& strike = object->Add<HazardStrike>();
    strike.Icon = &object->Add<WorldSprite>();
    strike.Icon->Height = IconHeight;
    return object;
}

std::string HazardStrike::IconOf(HazardTypes hazard) {
    return Text::Format("Art/Hazards/{0}.png", EnumUtil<HazardTypes>::Name(hazard));
}

void HazardStrike::Spawn(glm::vec3 tile, HazardTypes hazard) {
    Icon->Sprite = AtlasDatabase::Instance->GetSprite(IconOf(hazard));
    startPosition = tile + OnTheTile;
    startTime = FrameTime::UnscaledNow;
    pose(0);
}

void HazardStrike::OnFrame() {
    const auto seconds = static_cast<float>(FrameTime::UnscaledNow - startTime);
    pose(seconds);
    if (seconds >= PopTime + StayTime)
        TerrainViewManager::Instance->OnHazardStrikeFinished(*this);
}

void HazardStrike::pose(float seconds) {
    const float popped = std::min(seconds / PopTime, 1.0f);
    // Up past its size and back, in one arc.
    const float scale = glm::mix(FirstScale, 1.0f, popped) + (Overshoot - 1) * 4 * popped * (1 - popped);
    const float fading = std::clamp((seconds - (PopTime + StayTime - FadeOutTime)) / FadeOutTime, 0.0f, 1.0f);
    Icon->Position = startPosition + glm::vec3(0, RiseHeight * fading, 0);
    Icon->Scale = glm::vec3(scale);
    Icon->Tint = Color{1, 1, 1, 1 - fading};
}

} // namespace Game
