/*
 * Keeps a list of the objects in focus and handles them through one view and the game camera. The
 * container supplies both: Inject lists them in the constructor's parameter order, with the camera
 * picked by its GameCamera key.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/render/Camera.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/Common/ECameraType.h"
#include "screens/Focus/FocusView.h"
#include "screens/Focus/IFocusViewController.h"

namespace Screens::Focus {

// The game context's focus layer (see IFocusViewController). Inactive until the first Focus,
// and again once the last Unfocus has faded out.
class FocusViewController final : public Quilvo::Abstracts::UiController<FocusView>,
                                  public engine::di::IInitializable,
                                  public IFocusViewController {
public:
    using Inject = engine::di::Args<FocusView&, engine::di::Named<engine::Camera&, Common::ECameraType::GameCamera>>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, IFocusViewController>;

    FocusViewController(FocusView& view, engine::Camera& gameCamera) : UiController(view), _gameCamera(&gameCamera) {}

    void Initialize() override;
    void Focus(engine::GameObject& object, std::function<void()> onComplete = {}) override;
    void Unfocus(engine::GameObject& object) override;
    void UnfocusAll() override;

    // Counts list entries without testing whether each Ref still resolves, so an object destroyed
    // while in focus counts until its entry is removed.
    int InFocusCount() const { return static_cast<int>(_inFocusObjects.size()); }

private:
    void SetLayerActive(bool active);

    engine::Ref<engine::Camera> _gameCamera;
    std::vector<engine::Ref<engine::GameObject>> _inFocusObjects;
    // One below the order of 2 that the interface promises to the first object in focus.
    int _indexOrder = 1;
};

} // namespace Screens::Focus
