/*
 * Renders small scenes through Renderer into a backend that writes each call down as a short
 * string, so most tests compare a whole frame with an expected list instead of looking at pixels.
 * World ties scene manager, backend and renderer together, and its helpers place meshes and
 * cameras in the scene. RenderFrame then picks, sorts and culls what the cameras see and hands it
 * to the backend. The record restarts at every BeginFrame, so it describes the latest frame alone.
 * The last tests cover a scene without a camera and the camera's conversions between world and
 * screen.
 */
#include "TestFont.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Remembers the calls in order, as "clear:color", "mesh:<material name>", "outline", "batch:<n>".
class RecordingBackend final : public IRenderBackend {
public:
    std::vector<std::string> Calls;
    std::vector<const Mesh*> Meshes; // of the mesh draws, in order
    std::string_view Name() const override { return "recording"; }
    // Dropping the previous frame's record here lets a test render several frames and compare each
    // one by itself.
    void BeginFrame(glm::ivec2) override {
        Calls.clear();
        Meshes.clear();
    }
    void Clear(const glm::ivec4&, EClearFlags flags, const Color&) override {
        Calls.push_back(flags == EClearFlags::Color ? "clear:color" : flags == EClearFlags::DepthOnly ? "clear:depth" : "clear:none");
    }
    void DrawMeshes(const RenderView&, const LightParams&, std::span<const MeshDraw> draws) override {
        for (const auto& d : draws) {
            // The sub-mesh index follows the material name, as in "mesh:ivory:0", so a test can
            // see which slot's material was used for which part.
            Calls.push_back("mesh:" + d.Material->Name + ":" + std::to_string(d.SubMesh));
            // Kept because the text in Calls is the same whichever detail level of a mesh is
            // drawn; only the pointer tells them apart.
            Meshes.push_back(d.Mesh);
        }
    }
    void DrawOutlines(const RenderView&, std::span<const OutlineDraw> outlines) override {
        for (size_t i = 0; i < outlines.size(); ++i) Calls.push_back("outline");
    }
    void DrawBatch(const glm::mat4&, const glm::ivec4&, const Batch& batch, EDepthTest) override {
        // A quad takes six indices (two triangles), so the number is a count of quads: 42 indices
        // give "batch:7". Empty batches leave no entry, which keeps the expected lists free of
        // cameras that had nothing to batch.
        if (!batch.Empty()) Calls.push_back("batch:" + std::to_string(batch.Indices.size() / 6));
    }
    void EndFrame() override {}
    bool ReadPixels(Image&) override { return false; }
    const RenderStats& Stats() const override { return _stats; }

private:
    RenderStats _stats;
};

std::shared_ptr<Material> Named(const char* name, bool transparent = false) {
    auto m = std::make_shared<Material>();
    m->Name = name;
    m->Transparent = transparent;
    return m;
}

// The order of the members matters: Main is created from Scenes, and Render is built on Scenes and
// Backend, so those must be declared before it. Destruction runs the other way round, so the
// renderer goes before what it was built on.
struct World {
    SceneManager Scenes;
    Scene& Main = Scenes.CreateScene("Main");
    RecordingBackend Backend;
    Renderer Render{Scenes, Backend, testing::UiFont()};

    // Without a mesh argument the object gets its own unit box, which has a single sub-mesh. The
    // materials become the renderer's slots in the given order, and an empty list is allowed.
    GameObject& AddMesh(const char* name, std::vector<std::shared_ptr<Material>> materials, std::shared_ptr<Mesh> mesh = nullptr) {
        GameObject& o = Main.CreateGameObject(name);
        o.AddComponent<MeshFilter>(mesh ? mesh : std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1})));
        o.AddComponent<MeshRenderer>(std::move(materials));
        return o;
    }
    Camera& AddCamera(int depth, EClearFlags clear, uint32_t mask = RenderLayers::Everything) {
        auto& camera = Main.CreateGameObject("Camera").AddComponent<Camera>();
        camera.Depth = depth;
        camera.ClearFlags = clear;
        camera.CullingMask = mask;
        return camera;
    }
};

// Adds one rectangle, hence one quad and a "batch:1" entry. With Target null it belongs to no
// camera and is drawn as an overlay; with a camera set it is drawn as part of that camera's pass.
class CanvasSource final : public IUiDrawSource {
public:
    Camera* Target = nullptr;
    Camera* TargetCamera() const override { return Target; }
    void BuildDrawList(UiDrawList& list, glm::ivec2) override { list.AddRect({{0, 0}, {10, 10}}, Colors::White); }
};

TEST(RendererTest, CamerasDrawByDepthAndACanvasCameraDrawsOverTheScene) {
    World w;
    w.AddMesh("Tile", {Named("ivory")});
    Camera& canvasCamera = w.AddCamera(5, EClearFlags::DepthOnly, RenderLayers::Bit(RenderLayers::Ui));
    Camera& sceneCamera = w.AddCamera(-1, EClearFlags::Color);
    CanvasSource canvas, overlay;
    canvas.Target = &canvasCamera;
    w.Render.AddUiSource(canvas);
    w.Render.AddUiSource(overlay);
    w.Render.RenderFrame({640, 480});
    // The scene camera comes first because its depth is -1, although it was added second. The
    // canvas camera then clears depth alone, and its mask lets just the Ui layer through, so the
    // tile is not drawn again. The two batches are one rectangle from each source.
    const std::vector<std::string> expected = {"clear:color", "mesh:ivory:0", "clear:depth", "batch:1", "batch:1"};
    EXPECT_EQ(w.Backend.Calls, expected);
    ASSERT_EQ(w.Render.LastCameras().size(), 2u);
    EXPECT_EQ(w.Render.LastCameras()[0], &sceneCamera);
    EXPECT_EQ(sceneCamera.TargetSize(), glm::ivec2(640, 480));

    w.Render.RemoveUiSource(overlay);
    // The canvas stays registered as a source, but with its target camera inactive it must not be
    // drawn at all, nor turn into an overlay.
    canvasCamera.GetGameObject().SetActive(false);
    w.Render.RenderFrame({640, 480});
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:ivory:0"}));
}

TEST(RendererTest, MaterialSlotsFollowSubMeshesAndTransparentComesLast) {
    World w;
    w.AddCamera(0, EClearFlags::Color);
    auto twoParts = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    twoParts->Append(MeshBuilder::Quad({1, 1}));
    twoParts->Append(MeshBuilder::Quad({1, 1}));
    w.AddMesh("Glass", {Named("glass", true)});
    w.AddMesh("Tile", {Named("body"), Named("side")}, twoParts); // the third part reuses the last slot
    w.AddMesh("Bare", {});                                      // no material: not drawn
    w.Render.RenderFrame({100, 100});
    // The mesh has three sub-meshes and two materials, so index 2 falls back to the last slot,
    // "side". Glass was added first but must still be drawn last.
    const std::vector<std::string> expected = {"clear:color", "mesh:body:0", "mesh:side:1", "mesh:side:2", "mesh:glass:0"};
    EXPECT_EQ(w.Backend.Calls, expected);
}

// Panels drawn without the depth test come first, farthest first (a nearer panel covers a
// farther one); a background surface is drawn after the other opaque ones even when its origin
// is nearer the camera (a sea under it), and still before what is transparent.
TEST(RendererTest, OpaqueOrderIsPanelsThenNearestFirstThenBackground) {
    World w;
    w.AddCamera(0, EClearFlags::Color);
    auto sea = Named("sea");
    sea->Background = true;
    auto tray = Named("tray"), caption = Named("caption");
    // Turning off the depth test is what makes these two materials panels; the objects themselves
    // are ordinary boxes.
    tray->DepthTest = caption->DepthTest = false;
    w.AddMesh("Sea", {sea}).GetTransform().SetPosition({0.0f, -1.0f, 1.0f});
    w.AddMesh("Caption", {caption}).GetTransform().SetPosition({0.0f, 0.0f, 6.8f});
    w.AddMesh("Far", {Named("far")}).GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    w.AddMesh("Glass", {Named("glass", true)}).GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    w.AddMesh("Tray", {tray}).GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
    w.AddMesh("Near", {Named("near")}).GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    w.Render.RenderFrame({100, 100});
    // Tray (z 7) comes before caption (z 6.8) as panels go farthest first, then near (5) before
    // far (30). The sea's origin is only about 1.4 units from the camera, so sorting by distance
    // alone would put it ahead of both. Glass at 2 waits for all the opaque ones.
    const std::vector<std::string> expected = {"clear:color", "mesh:tray:0", "mesh:caption:0", "mesh:near:0",
                                               "mesh:far:0",  "mesh:sea:0",  "mesh:glass:0"};
    EXPECT_EQ(w.Backend.Calls, expected);
}

// A mesh with a coarser stand-in is drawn as itself while its box is large on screen and as the
// stand-in once it spans fewer pixels than the threshold, the same material slots either way.
TEST(RendererTest, ASmallMeshOnScreenIsDrawnAsItsCoarserStandIn) {
    World w;
    Camera& camera = w.AddCamera(0, EClearFlags::Color);
    auto fine = std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f, 24, 16));
    auto coarse = std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f, 8, 6));
    // A unit box 3 units ahead under a 60 degree lens: its front face spans about 69 of 200
    // pixels; 20 units ahead about 9.
    fine->SetCoarser(coarse, 40.0f);
    GameObject& ball = w.AddMesh("Ball", {Named("ball")}, fine);
    camera.Lens.FieldOfView = 60.0f;
    // The same ball is moved between frames, so the choice of mesh has to be made anew for each
    // frame and not remembered from the first.
    for (const auto& [distance, drawn] : {std::pair{3.0f, fine.get()}, std::pair{20.0f, coarse.get()}}) {
        ball.GetTransform().SetPosition({0.0f, 0.0f, distance});
        w.Render.RenderFrame({200, 200});
        EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:ball:0"})) << distance;
        ASSERT_EQ(w.Backend.Meshes.size(), 1u);
        EXPECT_EQ(w.Backend.Meshes[0], drawn) << distance;
    }
    // At 3 units in a view half the size the box spans about 35 pixels: small enough.
    ball.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    w.Render.RenderFrame({100, 100});
    EXPECT_EQ(w.Backend.Meshes, (std::vector<const Mesh*>{coarse.get()}));
}

// The camera at the origin looks along +Z: a mesh behind it, one far to a side and one beyond
// the far plane are skipped with their outlines; one the edge of the view cuts is drawn.
TEST(RendererTest, MeshesOutsideTheViewVolumeAreNotDrawn) {
    World w;
    Camera& camera = w.AddCamera(0, EClearFlags::Color);
    // The boxes reach 0.5 units from their centres, so "beyond" starts 4.5 units past the far
    // plane and is wholly outside. "edge" sits on the camera itself and reaches from behind it to
    // in front of it, so a test of the centre point alone would not be enough to keep it.
    const struct {
        const char* Name;
        glm::vec3 At;
    } placed[] = {{"ahead", {0.0f, 0.0f, 5.0f}},        {"behind", {0.0f, 0.0f, -5.0f}},
                  {"aside", {40.0f, 0.0f, 5.0f}},      {"below", {0.0f, -40.0f, 5.0f}},
                  {"beyond", {0.0f, 0.0f, camera.Lens.Far + 5.0f}}, {"edge", {0.0f, 0.0f, 0.0f}}};
    for (const auto& p : placed) {
        GameObject& o = w.AddMesh(p.Name, {Named(p.Name)});
        o.GetTransform().SetPosition(p.At);
        o.AddComponent<OutlineEffect>();
    }
    w.Render.RenderFrame({100, 100});
    // "edge" precedes "ahead" because it is nearer, and the outlines follow all the meshes. Every
    // object has an outline effect, so exactly two entries show that the four skipped meshes lost
    // theirs as well.
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:edge:0", "mesh:ahead:0", "outline", "outline"}));
}

TEST(RendererTest, DisabledInactiveOrMaskedThingsAreNotDrawn) {
    World w;
    // Everything except layer 3 passes the mask, so of the four meshes the one moved to that layer
    // is the one it hides.
    w.AddCamera(0, EClearFlags::Color, ~RenderLayers::Bit(3));
    w.AddMesh("Off", {Named("off")}).GetComponent<MeshRenderer>()->SetEnabled(false);
    w.AddMesh("Hidden", {Named("hidden")}).SetActive(false);
    w.AddMesh("Masked", {Named("masked")}).GetComponent<MeshRenderer>()->Layer = 3;
    GameObject& outlined = w.AddMesh("Outlined", {Named("shown")});
    auto& outline = outlined.AddComponent<OutlineEffect>();
    w.Render.RenderFrame({100, 100});
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:shown:0", "outline"}));
    outline.SetEnabled(false);
    w.Render.RenderFrame({100, 100});
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:shown:0"}));
    // The outline is switched back on before its width changes, so its absence from the next frame
    // can only come from the negative width.
    outline.SetEnabled(true);
    outline.SetWidth(-2.0f);
    w.Render.RenderFrame({100, 100});
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "mesh:shown:0"}));
}

TEST(RendererTest, ParticlesAndLabelsGoIntoTheWorldBatch) {
    World w;
    w.AddCamera(0, EClearFlags::Color);
    auto& label = w.Main.CreateGameObject("Label").AddComponent<TextLabel>();
    label.SetText("<b>abc</b>");
    auto& effect = w.Main.CreateGameObject("Sparks").AddComponent<ParticleEffect>(ParticleSettings{.BurstCount = 4});
    effect.Play();
    // Play by itself creates no particles; the burst appears when the behaviours are updated, so
    // time must advance and the update must run before the frame is rendered.
    w.Scenes.GetTime().Advance(1.0 / 60.0);
    w.Scenes.StartAndUpdateBehaviours();
    w.Render.RenderFrame({100, 100});
    // The bold tags take no glyphs: three letters and four particles make seven quads, all in a
    // single batch.
    EXPECT_EQ(w.Backend.Calls, (std::vector<std::string>{"clear:color", "batch:7"}));
    EXPECT_TRUE(effect.IsPlaying());
}

TEST(RendererTest, WithoutACameraTheFrameIsClearedAndTheNullBackendKeepsNoScreenshot) {
    SceneManager scenes;
    scenes.CreateScene("Empty");
    NullRenderBackend backend;
    Renderer renderer(scenes, backend, testing::UiFont());
    // A zero-sized frame with no camera must still go through and count one clear.
    renderer.RenderFrame({0, 0});
    EXPECT_EQ(backend.Stats().Clears, 1);
    // The capture has to exist before the call, since it is the failure message naming the path
    // that is checked.
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never-written.png"));
    EXPECT_TRUE(log.Contains("/tmp/never-written.png"));
}

TEST(CameraTest, ScreenPointsUseTheViewportOfTheLastFrame) {
    World w;
    Camera& camera = w.AddCamera(0, EClearFlags::Color);
    // The two pairs are opposite corners, not a position and a size: x runs from 0.5 to 1, which
    // in a frame 800 wide gives pixels 400 to 800, so a width of 400.
    camera.NormalizedViewport = {{0.5f, 0.0f}, {1.0f, 1.0f}};
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    // The pixel viewport comes from the last rendered frame, so a frame has to be rendered before
    // any of the conversions below.
    w.Render.RenderFrame({800, 400});
    EXPECT_EQ(camera.PixelViewport(), glm::ivec4(400, 0, 400, 400));
    // The world origin lies straight ahead, so it lands in the middle of the viewport: 400 + 400 /
    // 2 = 600 across and 400 / 2 = 200 up. The z value is the distance from the camera, 10 units,
    // not a depth between 0 and 1.
    const glm::vec3 origin = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(origin.x, 600.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 200.0f, 1e-3f);
    EXPECT_NEAR(origin.z, 10.0f, 1e-4f);
    // The way back: the viewport's centre pixel must give a ray straight along the viewing
    // direction.
    const physics::Ray ray = camera.ScreenPointToRay({600.0f, 200.0f});
    EXPECT_NEAR(ray.Direction.z, 1.0f, 1e-5f);
}

} // namespace
} // namespace engine
