// Draws each screen's view template with the real renderer on SDL's offscreen GL driver, as a
// portrait phone and as a landscape desktop window, and checks that the parts that matter land
// where the player looks for them, in their colours. With PIPPATH_SCREENS_OUT set to a
// directory the pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdl/EngineStages.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BlackScreen/BlackScreenView.h"
#include "screens/Common/ScreenWidgets.h"
#include "screens/ConsentPopUp/ConsentPopUpTarget.h"
#include "screens/GameHud/GameHoodView.h"
#include "game/views/look/PlayLayout.h"
#include "game/views/look/PlayLayout.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "screens/MainMenu/MainMenuView.h"
#include "screens/Splash/SplashLoadGameScreen.h"

namespace {

using namespace Screens;
using engine::GameObject;

// A stand-in for the game scene behind the overlays: sky over a strip of sea and a track.
void GameBackdrop(GameObject& canvas) {
    // In 0..255 this colour is (135, 199, 245), the sky value that Screens() expects. The two have
    // to be changed together.
    auto& sky = Common::MakeStretched(canvas, "sky").AddComponent<engine::ui::Image>();
    sky.SetColor({0.53f, 0.78f, 0.96f, 1.0f});
    // The track lies below the middle of the screen, which leaves sky behind the probes placed
    // above the centre.
    auto& track = Common::MakePanel(canvas, "track", {0.5f, 0.5f}, {0, -260}, {2400, 260}, {0.85f, 0.72f, 0.52f, 1.0f}, 0);
    (void)track;
}

// One colour sample. PixelAt multiplies Anchor by the window size and adds Offset times the
// reference scale, with y counted upwards from the bottom edge. The anchor ties a probe to an edge
// or the centre in both window shapes, while the offset grows and shrinks with the layout.
struct Probe {
    glm::vec2 Anchor;         // normalised point of the screen
    glm::vec2 Offset;         // canvas units from it
    glm::ivec3 Expected;      // colour, 0..255
    // The largest difference allowed in a single channel, not the sum over the three.
    int Tolerance = 40;
    // The anchor is the centre of the pool tray's caption band for the screen's aspect instead.
    bool OnCaption = false;
};

// One screen to draw: Name goes into the scene and picture names, Build fills an empty canvas, and
// Probes are sampled from the finished frame.
struct ScreenCase {
    const char* Name;
    // Builds the screen under the canvas.
    std::function<void(engine::Application&, GameObject& canvas)> Build;
    std::vector<Probe> Probes;
};

// Owns the window, the renderer and the application for one window size and is reused for one
// screen after another. Members are destroyed in reverse order, so the link goes before the
// renderer, and the renderer before the font, application and backend it was built from.
class ScreenPictures {
public:
    explicit ScreenPictures(glm::ivec2 size) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL picks its video driver from the environment when video starts, so the variable is
        // set just around this construction and removed again afterwards.
        auto platform =
            std::make_unique<engine::SdlPlatform>(engine::WindowDesc{.Width = size.x, .Height = size.y, .Hidden = true, .Samples = 0});
        ::unsetenv("SDL_VIDEODRIVER");
        // The backend asks the platform for its dialect, so this has to come before the platform
        // is moved into the application on the next line.
        _backend = std::make_unique<engine::GlRenderBackend>(platform->Dialect());
        _app = std::make_unique<engine::Application>(std::move(platform));
        _font = engine::Font::Load(PIPPATH_FONT);
        _renderer = std::make_unique<engine::Renderer>(_app->Scenes(), *_backend, *_font);
        _link = std::make_unique<engine::ui::CanvasRenderLink>(_app->Scenes(), *_renderer);
        // The link is synchronised in the Render stage of each frame, so widgets changed by a
        // Build function reach the renderer without a separate call in Draw.
        _app->AddFrameHandler(engine::EFrameStage::Render, [this] { _link->Sync(); });
        engine::AttachRenderer(*_app, *_renderer);
    }

    engine::Application& App() { return *_app; }

    // Draws the screen, optionally writes it, and answers the frame's pixels.
    engine::Image Draw(const ScreenCase& screen, const std::string& variant) {
        engine::Scene& scene = _app->Scenes().CreateScene(std::string(screen.Name) + variant);
        GameObject& canvas = scene.CreateUiObject("Canvas");
        Common::MakeScreenCanvas(canvas);
        screen.Build(*_app, canvas);
        // Build only creates and changes objects; the drawing happens inside RunFrame, and three
        // frames pass before the pixels are read.
        for (int i = 0; i < 3; ++i) _app->RunFrame();
        // getenv answers null when the variable is not set, and then no picture is written. The
        // checks on the pixels run either way.
        if (const char* out = std::getenv("PIPPATH_SCREENS_OUT")) {
            std::filesystem::create_directories(out);
            EXPECT_TRUE(_renderer->SaveScreenshot(std::string(out) + "/" + screen.Name + variant + ".png"));
        }
        engine::Image image;
        EXPECT_TRUE(_backend->ReadPixels(image));
        // The pixels are already copied into image, so the canvas can go. One more frame is run
        // after the request so that this screen is gone before the next one is drawn.
        engine::Destroy(canvas);
        _app->RunFrame();
        return image;
    }

private:
    std::unique_ptr<engine::GlRenderBackend> _backend;
    std::unique_ptr<engine::Application> _app;
    std::unique_ptr<engine::Font> _font;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<engine::ui::CanvasRenderLink> _link;
};

// The scale of the 1080 x 1920 reference kept whole on the screen.
float ScaleFor(glm::ivec2 size) { return std::min(size.x / 1080.0f, size.y / 1920.0f); }

// Turns a probe into a pixel. For the HUD's coin in a 540 x 960 window the scale is 0.5, so x =
// 540 - 345 * 0.5 = 367.5, cut to 367, and y = 960 - 106 * 0.5 = 907 from the bottom, which is row
// 52 from the top.
glm::ivec3 PixelAt(const engine::Image& image, glm::ivec2 size, const Probe& probe) {
    const float scale = ScaleFor(size);
    glm::vec2 anchor = probe.Anchor;
    if (probe.OnCaption) {
        // The caption band moves with the aspect ratio, so its centre is looked up for this window
        // and replaces the probe's own anchor. The offset still applies.
        const auto caption = ECS::Game::Views::Look::PlayLayout::For(static_cast<float>(size.x) / size.y).Caption;
        anchor = {caption.CentreX(), caption.CentreY()};
    }
    const glm::vec2 at = anchor * glm::vec2(size) + probe.Offset * scale;
    // An anchor of 1 without an offset lands on the size itself, one past the last pixel. The
    // clamp keeps such a probe inside the image.
    const int x = std::clamp(static_cast<int>(at.x), 0, image.Width - 1);
    const int y = std::clamp(static_cast<int>(at.y), 0, image.Height - 1);
    // Probes count y upwards while image rows count downwards, hence the flip: y = 0 reads the
    // last row.
    const uint8_t* p = image.At(x, image.Height - 1 - y);
    return {p[0], p[1], p[2]};
}

// Builds the in-game menu over the backdrop with its optional parts hidden, so that each case
// turns on just what it wants to show. The view is handed back through out, and the retry button
// is the return value.
engine::ui::Button* InMenu(engine::Application& app, GameObject& canvas, InGameMenu::InGameMenuView*& out) {
    GameBackdrop(canvas);
    auto& view = InGameMenu::InGameMenuView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
    // The view keeps some parts as objects and others as components, so the components are first
    // turned into their objects to share one loop.
    for (GameObject* part : {view.PlayButton, view.RetryContainer, &view.NextLevelButton->GetGameObject(),
                             &view.UpgradeShopRoot->GetGameObject(), &view.LevelCounterUIView->GetGameObject(), view.FaderAll})
        part->SetActive(false);
    out = &view;
    return view.RetryButton;
}

const glm::ivec3 Dimmed(glm::ivec3 under) {
    // Palette::Dim over a colour.
    const glm::vec3 dim(0.04f, 0.05f, 0.12f);
    // The result is 38% of the colour below plus 62% of the dim colour. The sky (135, 199, 245)
    // becomes (57, 83, 112) once the fractions are cut off.
    return glm::ivec3((glm::vec3(under) / 255.0f * 0.38f + dim * 0.62f) * 255.0f);
}

// Lists the screens with their build steps and expected colours. A change to a template's layout
// or palette has to be followed by the matching probe here, since positions and colours are
// written out as numbers.
std::vector<ScreenCase> Screens() {
    const glm::ivec3 sky(135, 199, 245);
    return {
        {"splash",
         [](engine::Application& app, GameObject& canvas) {
             Splash::SplashLoadGameScreenView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
         },
         {{{0.5f, 0.9f}, {0, 0}, {89, 168, 250}}, {{0.5f, 0.0f}, {-230, 300}, {41, 48, 97}}}},
        {"transition",
         [](engine::Application& app, GameObject& canvas) {
             GameBackdrop(canvas);
             auto& view = BlackScreen::BlackScreenView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
             // Black at half opacity halves what lies beneath it, which is why the expected colour
             // is sky / 2, or (67, 99, 122).
             view.SetColor({0, 0, 0, 0.5f});
         },
         {{{0.5f, 0.9f}, {0, 0}, sky / 2}}},
        {"hud",
         [](engine::Application& app, GameObject& canvas) {
             GameBackdrop(canvas);
             auto& view = GameHud::GameHoodView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
             view.levelIndex->SetText("LEVEL 3");
             view.coinsCount->SetText("125");
         },
         // The level pill at the top left, the coin at the top right, the sky between them.
         {{{0.0f, 1.0f}, {60, -110}, {41, 48, 97}}, {{1.0f, 1.0f}, {-345, -106}, {255, 204, 51}}, {{0.5f, 0.7f}, {0, 0}, sky}}},
        {"level-start",
         [](engine::Application& app, GameObject& canvas) {
             InGameMenu::InGameMenuView* view = nullptr;
             // InMenu sets the pointer that starts as null, so it has to run before the view is
             // used.
             InMenu(app, canvas, view);
             view->PlayButton->SetActive(true);
         },
         // The badge on the pool tray's caption band (near its left end), the sky over the track.
         {{{0.5f, 0.5f}, {-200, 0}, {77, 204, 92}, 40, true}, {{0.5f, 0.85f}, {0, 0}, sky}, {{0.5f, 0.5f}, {0, 140}, sky}}},
        {"game-over",
         [](engine::Application& app, GameObject& canvas) {
             InGameMenu::InGameMenuView* view = nullptr;
             InMenu(app, canvas, view);
             view->RetryContainer->SetActive(true);
             // The fader is a separate part from the retry card. Without it the probe near the top
             // would find the plain sky instead of the dimmed one.
             view->FaderAll->SetActive(true);
         },
         // The retry button's face near its left end, the card, the dimmed sky above it.
         {{{0.5f, 0.5f}, {-250, -130}, {240, 120, 43}}, {{0.5f, 0.5f}, {-380, 300}, {252, 247, 235}},
          {{0.5f, 0.95f}, {0, 0}, Dimmed(sky)}}},
        {"level-completed",
         [](engine::Application& app, GameObject& canvas) {
             InGameMenu::InGameMenuView* view = nullptr;
             InMenu(app, canvas, view);
             view->NextLevelButton->GetGameObject().SetActive(true);
         },
         // The button, the card's "next" strip near its left end.
         {{{0.5f, 0.5f}, {-280, -260}, {53, 149, 235}}, {{0.5f, 0.5f}, {-360, 20}, {232, 240, 255}}}},
        {"tutorial",
         [](engine::Application& app, GameObject& canvas) {
             InGameMenu::InGameMenuView* view = nullptr;
             InMenu(app, canvas, view);
             // Only the fader is shown here, so the single probe checks the dimming by itself.
             view->FaderAll->SetActive(true);
         },
         {{{0.5f, 0.9f}, {0, 0}, Dimmed(sky)}}},
        {"question",
         [](engine::Application& app, GameObject& canvas) {
             GameBackdrop(canvas);
             auto& view = ConsentPopUp::ConsentPopUpTarget::MakeTemplate(app.Scenes())(&canvas.GetTransform());
             // The opacity is set outright so that the probes meet the buttons in their full
             // colours, whatever the template starts with.
             view.canvasGroup->SetAlpha(1.0f);
             view.Title->SetText("Share your progress with friends?");
         },
         {{{0.5f, 0.5f}, {-340, -200}, {223, 72, 86}}, {{0.5f, 0.5f}, {60, -200}, {72, 192, 86}}}},
        {"main-menu",
         [](engine::Application& app, GameObject& canvas) {
             // There is no backdrop behind this screen, and its probes hang from the bottom edge,
             // so in a taller window they stay at the same scaled distance from it.
             MainMenu::MainMenuView::MakeTemplate(app.Scenes())(&canvas.GetTransform());
         },
         {{{0.5f, 0.0f}, {-300, 720}, {72, 192, 86}}, {{0.5f, 0.0f}, {-200, 440}, {223, 72, 86}}}},
    };
}

// The parameter is the window size in pixels; the whole list of screens runs once for each size.
class ScreenPicturesTest : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(ScreenPicturesTest, EachScreenShowsItsPartsWhereTheyBelong) {
    const glm::ivec2 size = GetParam();
    std::unique_ptr<ScreenPictures> pictures;
    try {
        pictures = std::make_unique<ScreenPictures>(size);
    } catch (const std::exception& e) {
        // A machine that cannot open an offscreen GL window skips the test instead of failing it,
        // and shows the reason. This covers errors raised while the window and renderer are set
        // up, not those from drawing.
        GTEST_SKIP() << "no offscreen GL window: " << e.what();
    }
    // The suffix keeps the two runs from writing their pictures over each other.
    const std::string variant = size.x < size.y ? "-portrait" : "-landscape";
    for (const ScreenCase& screen : Screens()) {
        const engine::Image image = pictures->Draw(screen, variant);
        // An image of another width would put the probes in the wrong places, so the test stops
        // here instead of reporting a string of misleading colours.
        ASSERT_EQ(image.Width, size.x);
        for (const Probe& probe : screen.Probes) {
            const glm::ivec3 got = PixelAt(image, size, probe);
            const glm::ivec3 diff = glm::abs(got - probe.Expected);
            // The worst channel decides. With the default tolerance of 40, a pixel of (170, 199,
            // 245) still passes for the sky, since its red is off by 35.
            EXPECT_LE(std::max({diff.x, diff.y, diff.z}), probe.Tolerance)
                << screen.Name << variant << " at anchor (" << probe.Anchor.x << ", " << probe.Anchor.y << ") + ("
                << probe.Offset.x << ", " << probe.Offset.y << "): got (" << got.x << ", " << got.y << ", " << got.z << ")";
        }
    }
}

// The first size is the 1080 x 1920 reference at exactly half scale. In the second the height is
// the limit: 720 / 1920 gives 0.375, while the width alone would allow about 1.19.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ScreenPicturesTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)));

} // namespace
