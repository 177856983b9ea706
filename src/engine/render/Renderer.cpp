/*
 * Draws a frame from the live objects of the scenes. RenderFrame gathers them once; then, for each
 * camera, it culls and queues what the camera's mask admits, submits the queue and draws the UI
 * tied to that camera. UI with no camera comes last, on top. The queue and the UI list are members
 * that are cleared and refilled for each camera or source. UI sources are held by bare pointer, so
 * each must be removed before it is destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextLabel.h"

#include <algorithm>
#include <limits>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Borrowed pointers, meant to last for one RenderFrame. Cameras ends up sorted by Depth, and Light
// stays null when no live light is found.
struct Renderer::Gathered {
    std::vector<Camera*> Cameras;
    std::vector<MeshRenderer*> Meshes;
    std::vector<ParticleEffect*> Particles;
    std::vector<TextLabel*> Labels;
    engine::Light* Light = nullptr;
};

namespace {

// Null counts as not live, so the result of a component lookup can be passed straight in.
template <class T>
bool Live(const T* behaviour) {
    return behaviour && behaviour->IsActiveAndEnabled();
}

// A mesh's bounding box in clip space (model, view and projection applied to its corners).
struct ClipBox {
    glm::vec4 Corners[8];

    // Bits 0, 1 and 2 of the index choose max over min for x, y and z: corner 5 is (max.x, min.y,
    // max.z).
    ClipBox(const glm::mat4& clip, glm::vec3 min, glm::vec3 max) {
        for (int i = 0; i < 8; ++i)
            Corners[i] = clip * glm::vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1.0f);
    }

    // True when the box lies wholly outside one plane of the view volume: each plane is a linear
    // test in clip space, so corners behind the eye need no special case. The near plane is
    // tested as z < -w, which holds for either depth convention.
    bool OutsideView() const {
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                bool allOutside = true;
                for (const glm::vec4& c : Corners)
                    if (side * c[axis] <= c.w) {
                        allOutside = false;
                        break;
                    }
                if (allOutside) return true;
            }
        // The box may still be out of sight, past a corner of the view where no single plane has
        // all eight points outside. It is then drawn needlessly, which costs time but not
        // correctness.
        return false;
    }

    // The larger side of the box's rectangle on screen, in pixels of a viewport `size`; a box
    // that reaches behind the eye counts as large as can be.
    float ScreenPixels(glm::vec2 size) const {
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (const glm::vec4& c : Corners) {
            // Dividing by a w near zero would blow the point up, and a negative w would mirror it.
            if (c.w <= 1e-6f) return std::numeric_limits<float>::max();
            const glm::vec2 ndc = glm::vec2(c) / c.w;
            lo = glm::min(lo, ndc);
            hi = glm::max(hi, ndc);
        }
        // The view is 2 wide in these coordinates, hence the half: a box from -0.5 to 0.5 in a
        // viewport 800 pixels wide measures 400.
        const glm::vec2 pixels = (hi - lo) * 0.5f * size;
        return std::max(pixels.x, pixels.y);
    }
};

// An inactive object hides its whole subtree. Parents are visited before their children, which
// also settles which light is found first.
void Walk(GameObject& object, auto& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), visit);
}

} // namespace

Renderer::Renderer(SceneManager& scenes, IRenderBackend& backend, const Font& font)
    : _scenes(scenes), _backend(backend), _font(font) {}

void Renderer::AddUiSource(IUiDrawSource& source) {
    // A source added twice is kept once, so it is not drawn twice.
    if (std::find(_uiSources.begin(), _uiSources.end(), &source) == _uiSources.end()) _uiSources.push_back(&source);
}

void Renderer::RemoveUiSource(IUiDrawSource& source) { std::erase(_uiSources, &source); }

void Renderer::Gather(Gathered& out) const {
    auto visit = [&](GameObject& object) {
        for (auto* camera : object.GetComponents<Camera>())
            if (Live(camera)) out.Cameras.push_back(camera);
        for (auto* mesh : object.GetComponents<MeshRenderer>())
            if (Live(mesh)) out.Meshes.push_back(mesh);
        for (auto* particles : object.GetComponents<ParticleEffect>())
            if (Live(particles)) out.Particles.push_back(particles);
        for (auto* label : object.GetComponents<TextLabel>())
            if (Live(label)) out.Labels.push_back(label);
        // The first live light in walk order wins and later ones are ignored.
        if (!out.Light)
            if (auto* light = object.GetComponent<Light>(); Live(light)) out.Light = light;
    };
    std::vector<Scene*> scenes;
    for (int i = 0; i < _scenes.SceneCount(); ++i) scenes.push_back(&_scenes.GetSceneAt(i));
    // Comes last, so its light counts only when the scenes before it have none.
    scenes.push_back(&const_cast<SceneManager&>(_scenes).KeptScene());
    for (Scene* scene : scenes)
        if (scene->IsLoaded() || scene == &_scenes.KeptScene())
            for (GameObject* root : scene->Roots()) Walk(*root, visit);
    // A camera with a lower Depth draws earlier, so later ones can cover it; equal depths keep the
    // walk order.
    std::stable_sort(out.Cameras.begin(), out.Cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
}

void Renderer::RenderFrame(glm::ivec2 drawableSize) {
    // A size of 0 x 0 becomes 1 x 1, since the projection in DrawUi divides by both sides.
    drawableSize = glm::max(drawableSize, glm::ivec2(1));
    _backend.BeginFrame(drawableSize);
    Gathered g;
    Gather(g);
    _cameras = g.Cameras;
    const glm::ivec4 full(0, 0, drawableSize.x, drawableSize.y);
    // Clearing is otherwise done per camera, and UI with no camera may still be drawn on this
    // frame.
    if (g.Cameras.empty()) _backend.Clear(full, EClearFlags::Color, Colors::Black);
    const LightParams light = g.Light ? g.Light->MakeParams() : LightParams{};

    for (Camera* camera : g.Cameras) {
        camera->SetTargetSize(drawableSize);
        const RenderView view = camera->MakeView();
        _backend.Clear(view.Viewport, camera->ClearFlags, camera->BackgroundColor);
        const uint32_t mask = camera->CullingMask;
        const glm::mat4 viewProjection = view.Projection * view.View;
        const glm::vec2 viewportSize(view.Viewport.z, view.Viewport.w);
        _queue.Clear();
        for (MeshRenderer* renderer : g.Meshes) {
            // A Layer outside 0..31 has no bit, so no camera draws it, whatever its mask.
            if (!(mask & RenderLayers::Bit(renderer->Layer))) continue;
            const auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
            if (!filter || !filter->GetMesh()) continue;
            const Mesh& full = *filter->GetMesh();
            const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
            // One box in clip space serves both the culling and the choice of detail.
            const ClipBox box(viewProjection * model, full.BoundsMin(), full.BoundsMax());
            if (box.OutsideView()) continue;
            // The level of detail is chosen per camera, so one object can use different meshes in
            // two views. The queue stores the mesh's address, so the mesh has to stay alive until
            // Submit.
            const Mesh& mesh = full.Coarser() ? full.ForScreenSize(box.ScreenPixels(viewportSize)) : full;
            for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
                if (const Material* material = renderer->MaterialForSubMesh(sub))
                    _queue.AddMesh({&mesh, sub, material, model});
            // The outline takes the mesh chosen above, so the silhouette matches what is drawn. It
            // is added even when the renderer has no material.
            const auto* outline = renderer->GetGameObject().GetComponent<OutlineEffect>();
            if (Live(outline) && outline->Width > 0.0f)
                _queue.AddOutline({&mesh, model, outline->Width, outline->OutlineColor});
        }
        // Quads spanned by the camera's own axes face it however it is turned.
        const glm::vec3 right = camera->GetTransform().Right(), up = camera->GetTransform().Up();
        for (ParticleEffect* effect : g.Particles)
            if (mask & RenderLayers::Bit(effect->Layer)) effect->Simulation.AppendBillboards(_queue.WorldBatch(), right, up);
        for (TextLabel* label : g.Labels) {
            if (!(mask & RenderLayers::Bit(label->Layer))) continue;
            // A scale of zero or less falls back to 0.01 units per pixel.
            const float perPixel = label->UnitsPerPixel > 0.0f ? label->UnitsPerPixel : 0.01f;
            // The layout's box starts at the bottom-left; centre the box on the object.
            const glm::mat4 model = glm::translate(label->GetTransform().LocalToWorldMatrix(),
                                                   glm::vec3(-label->BoxSize() * 0.5f, 0.0f));
            AppendWorldText(_queue.WorldBatch(), _font, label->Layout(_font), model, perPixel);
        }
        // Submitting inside the loop is needed because the next camera clears the queue. This
        // camera's UI follows its scene, where a later camera can still cover it.
        _queue.Submit(_backend, view, light);
        DrawUi(camera, drawableSize);
    }
    DrawUi(nullptr, drawableSize);
    _backend.EndFrame();
}

void Renderer::DrawUi(Camera* camera, glm::ivec2 size) {
    std::vector<IUiDrawSource*> sources;
    for (IUiDrawSource* source : _uiSources)
        if (source->TargetCamera() == camera) sources.push_back(source);
    if (sources.empty()) return;
    // Lower orders are drawn first and end up underneath; ties keep the order in which the sources
    // were added.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const IUiDrawSource* a, const IUiDrawSource* b) { return a->SortingOrder() < b->SortingOrder(); });
    // One unit is one pixel with the origin at the bottom left, so (400, 300) is the centre of an
    // 800 x 600 target.
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    for (IUiDrawSource* source : sources) {
        _uiList.Clear();
        source->BuildDrawList(_uiList, size);
        // Each source is its own batch, drawn before the list is reused. The viewport is the whole
        // target, even for UI tied to a camera with a smaller one.
        _backend.DrawBatch(projection, {0, 0, size.x, size.y}, _uiList.GetBatch(), EDepthTest::Off);
    }
}

bool Renderer::SaveScreenshot(const std::string& path) {
    const glm::ivec2 size = _backend.PixelsSize();
    // Checked before WritePng is called, so a backend without pixels ends in a logged error and
    // false.
    if (size.x <= 0 || size.y <= 0) {
        Log::Error(fmt::format("Cannot write {}: the {} renderer keeps no pixels", path, _backend.Name()));
        return false;
    }
    // A band at a time: the frame is never copied whole.
    return WritePng(size.x, size.y, [this](int top, int rows, Image& band) { return _backend.ReadPixelRows(top, rows, band); },
                    path);
}

} // namespace engine
