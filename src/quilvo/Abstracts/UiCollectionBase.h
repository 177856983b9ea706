#pragma once
#include <stdexcept>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/di/IInstaller.h"
#include "quilvo/Interfaces/IUiCollection.h"
#include "quilvo/Interfaces/IUiView.h"

namespace Quilvo::Abstracts {

// A component holding a varying number of views made from one template under one root. Set the
// template and the root with Setup (what a scene's data would hold); the context injects the
// container that injects each new view's components.
template <class TView>
class UiCollectionBase : public engine::Behaviour,
                         public engine::di::IInjectable,
                         public virtual Interfaces::IUiCollectionBase<TView> {
    static_assert(std::is_base_of_v<Interfaces::IUiView, TView> && std::is_base_of_v<engine::Component, TView>,
                  "a collection holds view components");

public:
    void Setup(engine::Template<TView> viewTemplate, engine::Transform* collectionRoot) {
        _template = std::move(viewTemplate);
        _collectionRoot = collectionRoot;
    }
    void InjectFrom(engine::di::Container& container) override { Container = &container; }
    engine::Transform* CollectionRoot() const { return _collectionRoot; }

protected:
    // Every subclass calls this first, then stores the view.
    virtual void OnCreated(TView& view) {
        view.SetParent(_collectionRoot);
        view.Show();
    }

    TView& InstantiateView() {
        if (!_template) throw std::invalid_argument("UiCollection: no view template was set");
        TView& view = engine::Instantiate(_template, _collectionRoot);
        if (Container) engine::di::InjectGameObject(*Container, view.GetGameObject());
        return view;
    }

    engine::di::Container* Container = nullptr;

private:
    engine::Template<TView> _template;
    engine::Transform* _collectionRoot = nullptr;
};

namespace detail {
inline void CheckIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range("UiCollection: index out of range");
}
} // namespace detail

} // namespace Quilvo::Abstracts
