#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"

namespace engine {
class Application;
class GameObject;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace Screens::SaveNotice {

// Tells the player, once per run, that the saved progress could not be read: a small card at
// the top of the screen, over every scene and the black screen, saying whether the damaged
// record was kept aside (a new game starts) or could not be read at all (the game plays on
// without saving). It stays ShowSeconds, then fades; a tap on it fades it at once. Project
// context, ticked every frame: it watches the progress service until the record has been read.
class SaveNoticeController final : public engine::di::ITickable, public engine::di::IDisposable {
public:
    using GameDataService =
        Runtime::Services::CommonPlayerData::ICommonGameDataService<Runtime::Services::CommonPlayerData::Data::CommonGameData>;
    using Inject = engine::di::Args<engine::Application&, GameDataService&>;
    using Interfaces = engine::di::Interfaces<engine::di::ITickable>;

    static constexpr float ShowSeconds = 8.0f;
    static constexpr float FadeSeconds = 0.6f;
    // Over the black screen's project canvas.
    static constexpr int SortingOrder = 1010;

    SaveNoticeController(engine::Application& app, GameDataService& gameData);

    void Tick() override;
    void Dispose() override;

    // Starts the fade now (what a tap on the card does).
    void Dismiss();
    // The card is on screen (fading included).
    bool Visible() const;
    // The card's text, empty before a problem was found.
    const std::string& Message() const { return _message; }
    // What the card says for `problem` (empty for none).
    static std::string MessageFor(const KelvUtils::Dao::LoadProblem& problem);

private:
    void Show(const KelvUtils::Dao::LoadProblem& problem);

    engine::Application& _app;
    GameDataService& _gameData;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::ui::CanvasGroup> _group;
    std::string _message;
    bool _shown = false;
    float _age = 0.0f;
    float _fadeFrom = ShowSeconds;
};

} // namespace Screens::SaveNotice
