#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class KeptPicture;
class Material;
class Mesh;
class Shader;

// Something that cameras draw while it is enabled. Its place is in world units, whatever its object's parent is.
class Renderer : public Component {
public:
    glm::vec3 Position{};
    glm::vec3 Scale{1};
    int Layer = 0;

    // Clears the bound surface and draws what the camera sees, outside the hidden areas (in pixels from the top left).
    // Returns how many renderers were in view.
    static int DrawAll(const Camera& camera, float aspect, std::span<const Rect> hidden = {});

    // Whether a surface with one sample a pixel gets the opaque things that are drawn first from a picture kept while
    // they stay as they are (see Material::Still), rather than drawn afresh. The picture is the same either way, faster
    // with it.
    static inline bool KeepsStillThings = true;
    // The picture that frames copy those things from.
    static const KeptPicture& StillThings();
    // Materials that frames leave out, to measure what each costs.
    static inline std::function<bool(const Material&)> LeftOut;

    // Readies the driver for a material that frames are about to draw with meshes of the mesh's kind (the same lists
    // filled): it is drawn once with the mesh, whose triangles must cover no pixel, in each state and into each kind
    // of surface that a frame draws it in. A software renderer builds a program's code for each drawing state at its
    // first draw in it, which would otherwise stall the first frame that shows the material. The material must look
    // as it will, its textures included; a material of the same sources serves as well, since they share a program.
    static void Prepare(std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh);
    // The same for other drawing: a step that draws into the bound surface, before the frame clears it, what readies
    // the driver for the frames after, and leaves the drawing state as it found it.
    static void Prepare(std::function<void()> step);
    // Draws the next of what is to be readied into the bound surface, which the frame must then clear. Each frame does
    // so before it draws.
    static void DrawPreparation();
    static bool IsPreparing();

protected:
    Renderer() : Component(Unstepped{}) {}

    void OnEnable() override;
    void OnDisable() override;

    // Null when there is nothing to draw.
    virtual Material* CurrentMaterial() = 0;
    virtual Bounds WorldBounds() = 0;
    // The material has been applied.
    virtual void Draw(Shader& shader, const Camera& camera) = 0;
    // Adds what its drawing depends on besides its material and the camera, so that a kept picture of it can tell when
    // it is out of date. By default it always is.
    virtual void AddStillState(std::vector<uint64_t>& state);
};

} // namespace Engine
