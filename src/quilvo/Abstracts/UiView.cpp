/*
 * Carries out a view's showing, ordering, parenting and destruction on its scene object.
 */
#include "quilvo/Abstracts/UiView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "quilvo/Interfaces/IUiElement.h"

namespace Quilvo::Abstracts {

void UiView::Show() {
    GetGameObject().SetActive(true);
    // The flag is set before the hook, so OnShow already sees IsShow() as true.
    _isShow = true;
    OnShow();
}

void UiView::Hide() {
    GetGameObject().SetActive(false);
    _isShow = false;
    OnHide();
}

std::vector<Interfaces::IUiElement*> UiView::GetUiElements() const {
    return GetGameObject().GetComponentsInChildren<Interfaces::IUiElement>(false);
}

void UiView::SetOrder(int index) {
    engine::Transform& transform = GetTransform();
    engine::Transform* parent = transform.Parent();
    if (!parent) return;
    // Under a parent with four children, order 0 gives sibling index 3, the last, and order 3
    // gives 0.
    transform.SetSiblingIndex(parent->ChildCount() - 1 - index);
}

void UiView::SetParent(engine::Transform* parent) { GetTransform().SetParent(parent, false); }

void UiView::DestroyView() { GetGameObject().Destroy(); }

} // namespace Quilvo::Abstracts
