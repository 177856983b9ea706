/*
 * Keeps the substitutes for contracts in two separate maps, one of types and one of ready
 * instances, behind a single shared registry. The templates in the header turn C++ types into
 * TypeId keys and type-erased values, then call the functions here to add, find or remove entries.
 * Bindings look entries up when they are made, so a substitute has to be added before the binding
 * it should affect.
 */
#include "shell/Context/ResourceSubstitute.h"

#include <stdexcept>
#include <unordered_map>

namespace Runtime::Context {
namespace {

struct Registry {
    std::unordered_map<engine::di::TypeId, SubstituteType> Types;
    std::unordered_map<engine::di::TypeId, std::any> Instances;
};

// Built on first use, so code running during static initialisation also finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ResourceSubstitute::AddType(engine::di::TypeId contract, SubstituteType type, bool replace) {
    auto& types = TheRegistry().Types;
    // The check comes before the write, so a refused entry leaves the first one in place. With
    // replace set, a missing contract is simply added.
    if (!replace && types.count(contract))
        throw std::invalid_argument("[ResourceSubstitute] A substitute type is already registered for " + contract.Name());
    types[contract] = std::move(type);
}

void ResourceSubstitute::AddInstance(engine::di::TypeId contract, std::any instance, bool replace) {
    auto& instances = TheRegistry().Instances;
    if (!replace && instances.count(contract))
        throw std::invalid_argument("[ResourceSubstitute] A substitute instance is already registered for " +
                                    contract.Name());
    instances[contract] = std::move(instance);
}

bool ResourceSubstitute::Remove(engine::di::TypeId contract) {
    Registry& registry = TheRegistry();
    // Both erasures run before the results are combined; a direct || would skip the second map
    // when the first held the contract.
    const bool type = registry.Types.erase(contract) > 0;
    const bool instance = registry.Instances.erase(contract) > 0;
    return type || instance;
}

void ResourceSubstitute::Clear() {
    TheRegistry().Types.clear();
    TheRegistry().Instances.clear();
}

const SubstituteType* ResourceSubstitute::FindType(engine::di::TypeId contract) {
    auto& types = TheRegistry().Types;
    auto it = types.find(contract);
    // Points into the map: it stays valid while other entries are added, but not after this one is
    // removed.
    return it == types.end() ? nullptr : &it->second;
}

const std::any* ResourceSubstitute::FindInstance(engine::di::TypeId contract) {
    auto& instances = TheRegistry().Instances;
    auto it = instances.find(contract);
    return it == instances.end() ? nullptr : &it->second;
}

void ResourceSubstitute::BindFromSubstitutions(engine::di::Container& container,
                                               const std::vector<SubstitutableInstance>& instances) {
    // Bound in list order, each through its own closure, which looks up the substitute at that
    // moment.
    for (const SubstitutableInstance& instance : instances) instance.Bind(container);
}

} // namespace Runtime::Context
