/*
 * Delivers typed signals to handlers in the order they subscribed, with each signal declared under
 * a type and an identifier. Fires and subscriptions start at this bus and climb its parents until
 * a declaration matches, so a nearer declaration hides one further up. Unsubscribing marks a
 * handler inactive at once, but its entry is erased only when no delivery is walking that list.
 * Disposing a bus silences its own handlers and also withdraws those it placed on ancestors.
 */
#include "engine/di/SignalBus.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/detail/TypedKey.h"

namespace engine::di {

namespace {

using detail::TypedKey;
using detail::TypedKeyHash;

std::string Describe(TypeId type, const Id& id) {
    return id.IsNone() ? fmt::format("'{}'", type.Name()) : fmt::format("'{}' (id {})", type.Name(), id.ToString());
}

// Held by shared pointer so its address survives growth of the list, while subscriptions refer to
// it weakly.
struct Node {
    std::function<void(const void*)> Handler;
    bool Active = true;
};

// One declared signal. Nodes are only erased when no delivery is running, so a delivery can
// walk them by index while handlers subscribe and unsubscribe.
struct Declaration {
    TypeId Type;
    Id Identifier;
    EMissingSubscriber Response;
    std::vector<std::shared_ptr<Node>> Nodes;
    // Number of inactive nodes still in Nodes. Each change of Active to false must be matched
    // here, or Count goes wrong: 5 nodes with 2 dead count as 3 subscribers.
    std::size_t Dead = 0;
    // Number of deliveries now running, above 1 when a handler fires the same signal again. With
    // two nested fires, the inner one ends at depth 1 and erases nothing; the outer one reaches 0
    // and compacts.
    int Depth = 0;

    std::size_t Count() const { return Nodes.size() - Dead; }
    void Compact() {
        if (Depth > 0 || Dead == 0) return;
        std::erase_if(Nodes, [](const std::shared_ptr<Node>& n) { return !n->Active; });
        Dead = 0;
    }
    // Sets Dead outright instead of adding, since some nodes may already be inactive. During a
    // delivery the nodes stay in place and are skipped.
    void Clear() {
        for (auto& node : Nodes) node->Active = false;
        Dead = Nodes.size();
        Compact();
    }
};

// Holds weak references only, so it can outlive the bus and does not keep a handler alive.
class Subscription final : public rx::IDisposable {
public:
    Subscription(std::weak_ptr<Declaration> declaration, std::weak_ptr<Node> node)
        : _declaration(std::move(declaration)), _node(std::move(node)) {}
    void Dispose() override {
        auto node = _node.lock();
        // An erased or already inactive node ends here, so repeated calls, or a call after Clear,
        // do not count the node as dead twice.
        if (!node || !node->Active) return;
        node->Active = false;
        if (auto declaration = _declaration.lock()) {
            ++declaration->Dead;
            declaration->Compact();
        }
    }
    bool IsDisposed() const {
        auto node = _node.lock();
        return !node || !node->Active;
    }

private:
    std::weak_ptr<Declaration> _declaration;
    std::weak_ptr<Node> _node;
};

} // namespace

struct SignalBus::Impl {
    SignalBusDesc Desc;
    SignalBus* Parent = nullptr;
    std::unordered_map<TypedKey, std::shared_ptr<Declaration>, TypedKeyHash> Declarations;
    // Maps the language's runtime type to the TypeId used in keys, so a signal known only by its
    // type_info can be fired.
    std::unordered_map<std::type_index, TypeId> RuntimeTypes;
    std::unordered_map<TypedKey, std::unique_ptr<detail::StreamBase>, TypedKeyHash> Streams;
    // Subscriptions this bus made on an ancestor's declarations, ended with this bus.
    std::vector<std::shared_ptr<Subscription>> Forwarded;
    std::size_t ForwardedCompactAt = 32;
    bool Disposed = false;

    const std::shared_ptr<Declaration>* FindLocal(TypeId type, const Id& id) const {
        auto it = Declarations.find(TypedKey{type, id});
        return it == Declarations.end() ? nullptr : &it->second;
    }

    // Null when the bus is disposed.
    static std::shared_ptr<Subscription> Subscribe(SignalBus& bus, TypeId type, Handler handler, const Id& id) {
        Impl& self = *bus._impl;
        if (self.Disposed) return nullptr;
        if (auto* declaration = self.FindLocal(type, id)) {
            auto node = std::make_shared<Node>(Node{std::move(handler), true});
            (*declaration)->Nodes.push_back(node);
            return std::make_shared<Subscription>(*declaration, node);
        }
        // Checked over the whole parent chain before recursing, so the error comes from the bus
        // the caller used.
        if (!self.Parent || !self.Parent->IsDeclaredErased(type, id))
            throw SignalError(fmt::format("Subscribed to undeclared signal {}", Describe(type, id)));
        // The recursion places the node on the nearest declaring ancestor. Each bus passed on the
        // way tracks the same subscription, so disposing any of them ends it.
        auto subscription = Subscribe(*self.Parent, type, std::move(handler), id);
        if (subscription) self.TrackForwarded(subscription);
        return subscription;
    }

    void TrackForwarded(std::shared_ptr<Subscription> subscription) {
        Forwarded.push_back(std::move(subscription));
        // Pruning waits for a threshold that is then reset to twice the survivors, which keeps the
        // average cost per subscription low. At 32 entries with 30 still live the next pass comes
        // at 60; with 10 live it stays at 32.
        if (Forwarded.size() < ForwardedCompactAt) return;
        std::erase_if(Forwarded, [](const std::shared_ptr<Subscription>& s) { return s->IsDisposed(); });
        ForwardedCompactAt = std::max<std::size_t>(32, Forwarded.size() * 2);
    }
};

SignalBus::SignalBus(SignalBusDesc desc, SignalBus* parent) : _impl(std::make_unique<Impl>()) {
    // Default is replaced here so that declarations falling back on the bus setting get a concrete
    // response.
    if (desc.DefaultMissingSubscriber == EMissingSubscriber::Default) desc.DefaultMissingSubscriber = EMissingSubscriber::Warn;
    _impl->Desc = desc;
    _impl->Parent = parent;
}

SignalBus::~SignalBus() { Dispose(); }

SignalBus* SignalBus::Parent() const { return _impl->Parent; }
bool SignalBus::IsDisposed() const { return _impl->Disposed; }
EMissingSubscriber SignalBus::DefaultMissingSubscriber() const { return _impl->Desc.DefaultMissingSubscriber; }

void SignalBus::DeclareErased(TypeId type, const std::type_info& info, const SignalDesc& desc) {
    if (_impl->Disposed) throw SignalError(fmt::format("Signal bus is disposed: cannot declare {}", Describe(type, desc.Identifier)));
    TypedKey key{type, desc.Identifier};
    if (_impl->Declarations.contains(key))
        throw SignalError(fmt::format("Signal {} is already declared", Describe(type, desc.Identifier)));
    auto declaration = std::make_shared<Declaration>();
    declaration->Type = type;
    declaration->Identifier = desc.Identifier;
    declaration->Response = desc.MissingSubscriber == EMissingSubscriber::Default ? _impl->Desc.DefaultMissingSubscriber
                                                                                  : desc.MissingSubscriber;
    _impl->Declarations.emplace(std::move(key), std::move(declaration));
    // A type declared again under another identifier leaves the existing entry in place, as the
    // mapping does not depend on the identifier.
    _impl->RuntimeTypes.emplace(std::type_index(info), type);
}

bool SignalBus::IsDeclaredErased(TypeId type, const Id& id) const {
    for (const SignalBus* bus = this; bus; bus = bus->_impl->Parent)
        if (bus->_impl->FindLocal(type, id)) return true;
    return false;
}

void SignalBus::FireErased(TypeId type, const void* signal, const Id& id) {
    if (_impl->Disposed) return;
    const std::shared_ptr<Declaration>* found = nullptr;
    for (SignalBus* bus = this; bus && !found; bus = bus->_impl->Parent) found = bus->_impl->FindLocal(type, id);
    if (!found) throw SignalError(fmt::format("Fired undeclared signal {}", Describe(type, id)));

    if ((*found)->Count() == 0) {
        switch ((*found)->Response) {
        case EMissingSubscriber::Throw:
            throw SignalError(fmt::format("Signal {} fired without subscribers", Describe(type, id)));
        case EMissingSubscriber::Warn:
            Log::Debug(fmt::format("Signal {} fired without subscribers", Describe(type, id)));
            return;
        default:
            return;
        }
    }
    // Keeps the declaration alive if a handler disposes the bus.
    std::shared_ptr<Declaration> keep = *found;
    struct Delivery {
        Declaration& D;
        // Raising the depth blocks erasing, so indices stay valid. The destructor lowers it even
        // when a handler throws.
        explicit Delivery(Declaration& d) : D(d) { ++D.Depth; }
        ~Delivery() {
            --D.Depth;
            D.Compact();
        }
    } delivery(*keep);
    // Fixed before the loop, so a handler subscribed during this delivery first hears the next
    // fire.
    const std::size_t count = keep->Nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = keep->Nodes[i].get();
        // Tested just before each call, so a handler unsubscribed by an earlier one in the same
        // delivery is not called.
        if (node->Active) node->Handler(signal);
    }
}

void SignalBus::FireRuntime(const std::type_info& info, const void* signal, const Id& id) {
    if (_impl->Disposed) return;
    for (SignalBus* bus = this; bus; bus = bus->_impl->Parent) {
        auto it = bus->_impl->RuntimeTypes.find(std::type_index(info));
        // Only the type is looked up here. FireErased searches again from this bus with the
        // identifier, and throws if that pair is undeclared.
        if (it != bus->_impl->RuntimeTypes.end()) return FireErased(it->second, signal, id);
    }
    throw SignalError(fmt::format("Fired undeclared signal '{}'", DemangledName(info)));
}

rx::DisposablePtr SignalBus::SubscribeErased(TypeId type, Handler handler, const Id& id) {
    if (auto subscription = Impl::Subscribe(*this, type, std::move(handler), id)) return subscription;
    return rx::Disposable::Empty();
}

std::size_t SignalBus::SubscriberCountErased(TypeId type, const Id& id) const {
    for (const SignalBus* bus = this; bus; bus = bus->_impl->Parent)
        if (auto* declaration = bus->_impl->FindLocal(type, id)) return (*declaration)->Count();
    return 0;
}

void SignalBus::TieToObject(const rx::DisposablePtr& subscription, GameObject& owner) {
    // The callback shares ownership of the subscription until the owner is destroyed; disposing it
    // earlier by hand does no harm.
    owner.AddOnDestroyed([subscription] { subscription->Dispose(); });
}

detail::StreamBase* SignalBus::FindStream(TypeId type, const Id& id) const {
    auto it = _impl->Streams.find(TypedKey{type, id});
    return it == _impl->Streams.end() ? nullptr : it->second.get();
}

void SignalBus::AddStream(TypeId type, const Id& id, std::unique_ptr<detail::StreamBase> stream) {
    if (!IsDeclaredErased(type, id)) throw SignalError(fmt::format("Stream of undeclared signal {}", Describe(type, id)));
    // If a stream already exists for this key, emplace keeps it.
    _impl->Streams.emplace(TypedKey{type, id}, std::move(stream));
}

void SignalBus::Dispose() {
    if (_impl->Disposed) return;
    // Set first, so a nested Dispose returns at once. The declarations stay in the map with their
    // handlers cleared.
    _impl->Disposed = true;
    auto forwarded = std::move(_impl->Forwarded);
    for (auto& subscription : forwarded) subscription->Dispose();
    for (auto& [key, declaration] : _impl->Declarations) declaration->Clear();
}

} // namespace engine::di
