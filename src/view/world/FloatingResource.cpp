/*
 * Animates a reusable pop-up with a gained count and its icon. Create builds the object, Spawn
 * refills it for each use, and OnFrame works out the whole pose from the time since then, until it
 * hands the pop-up back to TerrainViewManager. Nothing accumulates between frames, so the frame
 * rate does not alter the path.
 */
#include "view/world/FloatingResource.h"

#include "core/assets/AtlasDatabase.h"
#include "core/util/FastRandom.h"
#include "core/util/ProcessState.h"
#include "core/util/Text.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/FrameTime.h"
#include "model/economy/resources/ResourceDefinition.h"
#include "view/world/TerrainViewManager.h"

#include <glm/common.hpp>

#include <optional>

namespace Game {
namespace {

constexpr float RiseHeight = 3;
constexpr float FullScale = 3, FadedScale = 0.5f;

// Not the client's generator: an effect must not shift the game's rolls. Made at the first pop-up, once the clock is
// set, so that a driven run draws its pop-ups alike each time.
std::optional<FastRandom> random;
const ProcessState::Resetter reset([] { random.reset(); });

float randomBetween(float least, float most) {
    if (!random)
        random.emplace();
    return glm::mix(least, most, static_cast<float>(random->NextDouble()));
}

} // namespace

std::unique_ptr<SceneObject> FloatingResource::Create() {
    auto object = std::make_unique<SceneObject>("FloatingResource");
    auto& popup = object->Add<FloatingResource>();
    popup.Text = &object->Add<WorldLabel>();
    popup.Text->Pivot = {1, 0.5f};
    popup.Text->Height = 2.8f;
    popup.Icon = &object->Add<WorldSprite>();
    popup.Icon->Height = 2.6f;
    popup.Icon->Offset = {1.4f, 0};
    return object;
}

void FloatingResource::Spawn(glm::vec3 start, const ResourceDefinition& resourceDefinition, int64_t count) {
    // The leading :: is needed because the member Text hides the formatter's name here.
    Text->Text = ::Text::Format("+{0}", count);
    Icon->Sprite = AtlasDatabase::Instance->GetSprite(resourceDefinition.Icon);
    // Only x and z of the limits count, as the height comes from RiseHeight.
    const float east = randomBetween(FinalOffsetMin.x, FinalOffsetMax.x);
    const float north = randomBetween(FinalOffsetMin.z, FinalOffsetMax.z);
    startPosition = start;
    endPosition = start + glm::vec3(east, RiseHeight, north);
    startTime = FrameTime::UnscaledNow;
    // Posed at once, so that a reused pop-up does not appear where its last flight ended.
    pose(0);
}

void FloatingResource::OnFrame() {
    const auto seconds = static_cast<float>(FrameTime::UnscaledNow - startTime);
    pose(seconds);
    if (seconds >= OffsetTime + FloatTime)
        TerrainViewManager::Instance->OnFloatingResourceFinished(*this);
}

void FloatingResource::pose(float seconds) {
    const float risen = std::min(seconds / OffsetTime, 1.0f);
    // With the default times the shrinking runs from 0.7 to 1 second: at 0.85 faded is 0.5 and the
    // scale 1.75.
    const float faded = std::clamp((seconds - (OffsetTime + FloatTime - FadeOutTime)) / FadeOutTime, 0.0f, 1.0f);
    Text->Position = Icon->Position = glm::mix(startPosition, endPosition, risen);
    Text->Scale = Icon->Scale = glm::vec3(glm::mix(FullScale, FadedScale, faded));
}

} // namespace Game
