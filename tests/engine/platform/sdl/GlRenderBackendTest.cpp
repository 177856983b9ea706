#include "OffscreenWindow.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/UiDrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::ivec3 Rgb(const Image& image, int x, int yFromBottom) {
    const uint8_t* p = image.At(x, image.Height - 1 - yFromBottom);
    return {p[0], p[1], p[2]};
}

// The GL backend on a real (software) context: clear, a lit mesh, UI with a clip and a coverage
// texture (white, its byte the alpha), read back.
TEST(GlRenderBackendTest, DrawsWhatItIsGivenAndReadsItBack) {
    auto platform = testing::OpenOffscreenWindow();
    if (!platform) return;
    GlRenderBackend backend(platform->Dialect());
    const glm::ivec2 size = platform->DrawableSize();
    const glm::ivec4 viewport(0, 0, size.x, size.y);
    backend.BeginFrame(size);
    backend.Clear(viewport, EClearFlags::Color, {0.0f, 0.0f, 1.0f, 1.0f});

    // A red box filling the middle of a camera at the origin looking along +Z.
    const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Material red;
    red.BaseColor = {1.0f, 0.0f, 0.0f, 1.0f};
    red.Specular = 0.0f;
    RenderView view;
    view.Projection = glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(size.x) / size.y, 0.1f, 100.0f);
    view.Viewport = viewport;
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

} // namespace
} // namespace engine
