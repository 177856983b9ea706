#pragma once
#include "engine/core/Behaviour.h"
#include "quilvo/Interfaces/IUiView.h"

namespace Quilvo::Abstracts {

// The scene side of a controller: a component on the view's object. Showing and hiding switch
// the object active or inactive; the object stays in the scene until its context ends.
class UiView : public engine::Behaviour, public virtual Interfaces::IUiView {
public:
    bool IsShow() const final { return _isShow; }
    void Show() final;
    void Hide() final;
    // The IUiElement components of this object and its active descendants, in hierarchy order.
    std::vector<Interfaces::IUiElement*> GetUiElements() const final;
    // Sibling index (parent's child count - 1 - index); nothing without a parent.
    void SetOrder(int index) final;
    void SetParent(engine::Transform* parent) final;
    void DestroyView() final;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool _isShow = false;
};

} // namespace Quilvo::Abstracts
