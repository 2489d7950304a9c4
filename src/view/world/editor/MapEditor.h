#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneObject.h"
#include "model/world/WorldTypes.h"
#include "model/world/ZoneRect.h"

namespace Game {

// One entry of the map editor's palette.
class MapEditBrush : public Component {
public:
    TerrainTypes TerrainType = TerrainTypes::Dirt;
    std::string EnemyId;
    std::string StructureId;
    std::string ZoneId;
};

// The settings of a map editor. It has no behaviour, and nothing in the game opens it.
class MapEditor : public Component {
public:
    enum class EditorModes { Edit, Save, Load, New, Generate, Info };
    enum class EditModes { Terrain, Structures, Enemies, Ruins, Allies, Zones };

    EditorModes EditorMode = EditorModes::Edit;
    EditModes EditMode = EditModes::Terrain;
    int BrushSize = 0;
    int FillPercentage = 0;
    float DomainAlpha = 0;
    bool ZoneBeingSet = false;
    int ZoneStartX = 0;
    int ZoneStartY = 0;
    Color ActiveButtonColor = Color::White;
    Color InactiveButtonColor = Color::White;

private:
    std::vector<SceneObject*> generatedItems;
    std::vector<ZoneRect> spawnZones, volcanoZones, floodZones, goalZones;
};

} // namespace Game
