#include "OffscreenWindow.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/UiDrawList.h"

#include <cmath>
#include <memory>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::ivec3 Rgb(const Image& image, int x, int yFromBottom) {
    const uint8_t* p = image.At(x, image.Height - 1 - yFromBottom);
    return {p[0], p[1], p[2]};
}

// A camera at the origin looking along +Z over the whole drawable.
RenderView FullScreenView(glm::ivec2 size) {
    RenderView view;
    view.Projection = glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(size.x) / size.y, 0.1f, 100.0f);
    view.Viewport = {0, 0, size.x, size.y};
    return view;
}

// A hidden window with the GL backend on its context (the backend goes first, while the context
// lives), its size, and a camera over all of it.
class GlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = testing::OpenOffscreenWindow();
        if (!platform) return;
        backendOwned = std::make_unique<GlRenderBackend>(platform->Dialect());
        size = platform->DrawableSize();
        viewport = {0, 0, size.x, size.y};
        view = FullScreenView(size);
    }

    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<GlRenderBackend> backendOwned;
    glm::ivec2 size{0};
    glm::ivec4 viewport{0};
    RenderView view;
};

// The GL backend on a real (software) context: clear, a lit mesh, UI with a clip and a coverage
// texture (white, its byte the alpha), read back.
TEST_F(GlRenderBackendTest, DrawsWhatItIsGivenAndReadsItBack) {
    if (!platform) return;
    GlRenderBackend& backend = *backendOwned;
    backend.BeginFrame(size);
    backend.Clear(viewport, EClearFlags::Color, {0.0f, 0.0f, 1.0f, 1.0f});

    // A red box filling the middle of a camera at the origin looking along +Z.
    const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Material red;
    red.BaseColor = {1.0f, 0.0f, 0.0f, 1.0f};
    red.Specular = 0.0f;
    const MeshDraw draw{&box, 0, &red, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 3.0f})};
    backend.DrawMeshes(view, {.Direction = {0.0f, 0.0f, 1.0f}, .Ambient = glm::vec3(0.0f)}, std::span(&draw, 1));

    UiDrawList ui;
    ui.PushClip({{0.0f, 0.0f}, {20.0f, 20.0f}});
    ui.AddRect({{0.0f, 0.0f}, {40.0f, 40.0f}}, {0.0f, 1.0f, 0.0f, 1.0f});
    ui.PopClip();
    const Texture half(2, 2, {128, 128, 128, 128}, Texture::EFilter::Linear, Texture::EFormat::Coverage8);
    ui.AddImage({{40.0f, 0.0f}, {60.0f, 20.0f}}, &half, {1.0f, 1.0f, 0.0f, 1.0f});
    backend.DrawBatch(glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)), viewport, ui.GetBatch(),
                      EDepthTest::Off);
    backend.EndFrame();

    Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    ASSERT_EQ(image.Width, size.x);
    EXPECT_EQ(Rgb(image, size.x / 2, size.y / 2), glm::ivec3(255, 0, 0)); // lit head-on: full colour
    EXPECT_EQ(Rgb(image, size.x - 5, size.y - 5), glm::ivec3(0, 0, 255));
    EXPECT_EQ(Rgb(image, 10, 10), glm::ivec3(0, 255, 0));
    EXPECT_EQ(Rgb(image, 30, 30), glm::ivec3(0, 0, 255)); // clipped away
    const glm::ivec3 blended = Rgb(image, 50, 10); // yellow at alpha 128/255 over blue
    EXPECT_NEAR(blended.x, 128, 2);
    EXPECT_NEAR(blended.y, 128, 2);
    EXPECT_NEAR(blended.z, 127, 2);
    EXPECT_EQ(backend.Stats().MeshDraws, 1);
}

// A panel without the depth test covers what was drawn before it though it lies farther, and
// writes no depth: a later surface behind the first one still fails the depth test there.
TEST_F(GlRenderBackendTest, APanelWithoutTheDepthTestDrawsOverAndLeavesTheDepth) {
    if (!platform) return;
    GlRenderBackend& backend = *backendOwned;
    const LightParams light{.Direction = {0.0f, 0.0f, 1.0f}, .Ambient = glm::vec3(0.0f)};
    const auto flat = [](glm::vec3 rgb) {
        Material m;
        m.BaseColor = Color(rgb, 1.0f);
        m.Specular = 0.0f;
        return m;
    };
    Material red = flat({1, 0, 0}), blue = flat({0, 0, 1}), green = flat({0, 1, 0});
    green.DepthTest = false;
    const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    const Mesh panel = MeshBuilder::Quad({4.0f, 4.0f});
    const auto at = [](float z) { return glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, z}); };
    backend.BeginFrame(size);
    backend.Clear(viewport, EClearFlags::Color, {0.0f, 0.0f, 0.0f, 1.0f});
    const MeshDraw first[] = {{&box, 0, &red, at(3.0f)}, {&panel, 0, &green, at(10.0f)}};
    backend.DrawMeshes(view, light, first);
    const MeshDraw behind{&box, 0, &blue, at(5.0f)};
    backend.DrawMeshes(view, light, std::span(&behind, 1));
    backend.EndFrame();
    Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    EXPECT_EQ(Rgb(image, size.x / 2, size.y / 2), glm::ivec3(0, 255, 0));
}

// Without a highlight a material is lit per vertex: on flat faces under a slanted light the picture is what full per-fragment lighting gives,
// with a texture or with a mesh's vertex colours too (which tint the lit colour).
TEST_F(GlRenderBackendTest, LightingPerVertexMatchesPerFragmentOnFlatFaces) {
    if (!platform) return;
    GlRenderBackend& backend = *backendOwned;
    const LightParams light{.Direction = {0.4f, -0.3f, 1.0f}, .Color = {1.0f, 0.9f, 0.8f}, .Ambient = {0.3f, 0.3f, 0.35f}};
    const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Mesh tinted = box;
    const glm::vec3 tint(0.5f, 1.0f, 0.25f);
    tinted.Colors.assign(tinted.Positions.size(), tint);
    std::vector<uint8_t> ramp;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 2; ++x) ramp.insert(ramp.end(), {static_cast<uint8_t>(40 + 25 * y), 200, 120, 255});
    const auto texture = std::make_shared<Texture>(2, 8, ramp, Texture::EFilter::Nearest);

    // Left: per vertex (no highlight); right: per fragment with a highlight too faint to see.
    const auto draw = [&](bool textured, const Mesh& mesh) {
        Material perVertex, perFragment;
        perVertex.BaseColor = perFragment.BaseColor = {0.8f, 0.6f, 0.4f, 1.0f};
        perVertex.Emission = perFragment.Emission = {0.05f, 0.0f, 0.1f};
        perVertex.Specular = 0.0f;
        perFragment.Specular = 1e-6f;
        if (textured) perVertex.MainTexture = perFragment.MainTexture = texture;
        const MeshDraw draws[] = {{&mesh, 0, &perVertex, glm::translate(glm::mat4(1.0f), {-0.8f, 0.0f, 3.0f})},
                                  {&mesh, 0, &perFragment, glm::translate(glm::mat4(1.0f), {0.8f, 0.0f, 3.0f})}};
        backend.BeginFrame(size);
        backend.Clear(viewport, EClearFlags::Color, {0.0f, 0.0f, 0.0f, 1.0f});
        backend.DrawMeshes(view, light, draws);
        backend.EndFrame();
        Image image;
        EXPECT_TRUE(backend.ReadPixels(image));
        return image;
    };
    // The boxes' centres on screen: 0.8 / 3 of the half-width either side of the middle.
    const int offset = static_cast<int>(0.8f / 3.0f / std::tan(glm::radians(30.0f)) * size.y / 2.0f);
    const auto compare = [&](const Image& image) {
        for (int dy : {-4, 0, 4}) {
            const glm::ivec3 a = Rgb(image, size.x / 2 - offset, size.y / 2 + dy);
            const glm::ivec3 b = Rgb(image, size.x / 2 + offset, size.y / 2 + dy);
            EXPECT_GT(a.r + a.g + a.b, 60); // drawn, not the clear colour
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 2) << "channel " << c << " at dy " << dy;
        }
    };
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured" : "untextured");
        compare(draw(textured, box));
    }
    SCOPED_TRACE("vertex colours");
    const Image plain = draw(false, box), colored = draw(false, tinted);
    compare(colored);
    // The tint scales what the light gives, not the emission (0.05, 0, 0.1 of 255).
    const glm::ivec3 lit = Rgb(plain, size.x / 2 - offset, size.y / 2), shaded = Rgb(colored, size.x / 2 - offset, size.y / 2);
    const glm::vec3 emission = glm::vec3(0.05f, 0.0f, 0.1f) * 255.0f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(static_cast<float>(shaded[c]), (static_cast<float>(lit[c]) - emission[c]) * tint[c] + emission[c], 2.0f) << "channel " << c;
}

} // namespace
} // namespace engine
