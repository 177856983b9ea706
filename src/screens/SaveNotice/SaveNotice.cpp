/*
 * Polls the progress service until it reports a load problem, then builds one card and fades it
 * out by its age. _shown divides Tick into these two phases and is never cleared, so a second
 * problem brings no second card. _group marks a card still in play: the end of the fade and
 * Dispose both clear it, after which Tick has nothing to do.
 */
#include "screens/SaveNotice/SaveNotice.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::SaveNotice {

using KelvUtils::Dao::ELoadProblem;
using KelvUtils::Dao::LoadProblem;
namespace Palette = Common::Palette;

namespace {

// Cuts the folders off, so "saves/old/data.bak" is shown to the player as "data.bak".
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

} // namespace

SaveNoticeController::SaveNoticeController(engine::Application& app, GameDataService& gameData)
    : _app(app), _gameData(gameData) {}

std::string SaveNoticeController::MessageFor(const LoadProblem& problem) {
    switch (problem.Kind) {
    case ELoadProblem::None: return {};
    case ELoadProblem::Damaged:
        return "It was damaged, so a new game starts. The old file is kept as " + FileName(problem.KeptAs) + ".";
    case ELoadProblem::Unreadable:
        return "The file " + FileName(problem.Path) + " cannot be read, so it is left as it is and this game will not be saved.";
    }
    // Reached only by a value outside the enumeration, which is treated like no problem.
    return {};
}

void SaveNoticeController::Tick() {
    if (!_shown) {
        const LoadProblem problem = _gameData.StoredDataProblem();
        if (problem.Kind != ELoadProblem::None) Show(problem);
        // A card made in this tick starts to age in the next one.
        return;
    }
    engine::ui::CanvasGroup* group = _group.Get();
    if (!group) return;
    // Unscaled time lets the notice run out even while the game clock stands still.
    _age += _app.GetTime().UnscaledDeltaTime();
    // Until _fadeFrom the value is 1 or more and is clamped to 1. With the default start of 8 s,
    // an age of 8.3 s gives 1 - 0.3 / 0.6 = 0.5, and from 8.6 s on it is 0.
    const float alpha = std::clamp(1.0f - (_age - _fadeFrom) / FadeSeconds, 0.0f, 1.0f);
    group->SetAlpha(alpha);
    if (alpha <= 0.0f) {
        // The card is only switched off here; its objects stay until Dispose.
        if (engine::GameObject* root = _root.Get()) root->SetActive(false);
        _group = nullptr;
    }
}

void SaveNoticeController::Show(const LoadProblem& problem) {
    _shown = true;
    _message = MessageFor(problem);
    using namespace Common;
    engine::GameObject& root = _app.Scenes().KeptScene().CreateUiObject("[SAVE NOTICE]");
    MakeScreenCanvas(root, SortingOrder);
    auto& group = root.AddComponent<engine::ui::CanvasGroup>();
    _root = root;
    _group = group;

    engine::ui::Image& card =
        MakeCard(root, "card", {0.5f, 1.0f}, {0.0f, -190.0f}, {940.0f, 270.0f}, Palette::Panel, 40.0f);
    // The button added below sits on this same object, so the card's image has to take raycasts
    // for a tap to reach it.
    card.RaycastTarget = true;
    engine::GameObject& cardObject = card.GetGameObject();
    MakePanel(cardObject, "stripe", {0.0f, 0.5f}, {22.0f, 0.0f}, {16.0f, 206.0f}, Palette::Danger, 8.0f);
    engine::GameObject& title = MakeRect(cardObject, "title", {0.5f, 1.0f}, {10.0f, -58.0f}, {840.0f, 64.0f});
    MakeLabel(title, "text", "Saved progress could not be read", 44.0f, Palette::Ink, engine::ui::ETextAnchor::MiddleLeft, false);
    engine::GameObject& detail = MakeRect(cardObject, "detail", {0.5f, 0.5f}, {10.0f, -10.0f}, {840.0f, 96.0f});
    MakeLabel(detail, "text", _message, 32.0f, Palette::Ink, engine::ui::ETextAnchor::UpperLeft, false);
    engine::GameObject& hint = MakeRect(cardObject, "hint", {0.5f, 0.0f}, {10.0f, 34.0f}, {840.0f, 40.0f});
    MakeLabel(hint, "text", "Tap to close", 26.0f, Palette::Neutral, engine::ui::ETextAnchor::MiddleRight, false);
    auto& button = cardObject.AddComponent<engine::ui::Button>();
    button.OnClick().AddListener([this] { Dismiss(); });
}

void SaveNoticeController::Dismiss() {
    // The minimum only ever moves the start forward. A tap at 3 s ends the card at 3.6 s, while a
    // tap at 8.2 s keeps the start at 8 s, so a running fade does not jump back to full.
    if (_group.Get()) _fadeFrom = std::min(_fadeFrom, _age);
}

bool SaveNoticeController::Visible() const {
    const engine::GameObject* root = _root.Get();
    return root && root->ActiveSelf() && _group.Get();
}

void SaveNoticeController::Dispose() {
    // The root exists only if a problem was shown. Both references are dropped at once, so Visible
    // turns false without waiting for the scheduled destruction.
    if (engine::GameObject* root = _root.Get()) _app.Scenes().ScheduleDestroy(*root);
    _root = nullptr;
    _group = nullptr;
}

} // namespace Screens::SaveNotice
