#pragma once
#include "engine/render/Font.h"
#include "engine/render/IUiDrawSource.h"
#include "engine/render/TextLayout.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class Camera;
class ParticleEffect;
class Scene;
} // namespace engine

namespace demo {

// A point of the picture worth checking, and the colour family expected there.
struct Probe {
    std::string Name;
    glm::vec3 World{0.0f};
};

struct DemoObjects {
    engine::Camera* SceneCamera = nullptr;
    engine::ParticleEffect* Sparks = nullptr;
    std::vector<Probe> Probes;
};

// Lit meshes on a floor, a highlighted tile with an outline, a world-space label and a spark
// burst over the sphere.
DemoObjects BuildDemoScene(engine::Scene& scene);

// The overlay: a translucent panel with rich text, and a progress bar filled to 60 %.
class DemoOverlay final : public engine::IUiDrawSource {
public:
    explicit DemoOverlay(const engine::Font& font) : _font(font) {}
    engine::Camera* TargetCamera() const override { return nullptr; }
    void BuildDrawList(engine::UiDrawList& list, glm::ivec2 screenSize) override;

    static constexpr float BarFill = 0.6f;
    // The bar's rectangle for a framebuffer of the given size (pixels, origin bottom-left).
    static engine::Rect BarRect(glm::ivec2 screenSize);

private:
    const engine::Font& _font;
    engine::TextLayoutResult _title;
    engine::TextLayoutResult _caption;
};

} // namespace demo
