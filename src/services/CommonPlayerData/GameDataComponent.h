#pragma once
#include <chrono>
#include <memory>
#include <utility>

#include "engine/rx/ReactiveProperty.h"

namespace ECS::Game::Components {

// The plain values of the player's progress. Field names and order are part of the stored format.
struct ValueGameData {
    // The value a date holds when none was set (also after loading a record, whose file never
    // carries dates).
    static constexpr std::chrono::system_clock::time_point NoDate{};

    std::chrono::system_clock::time_point FirstPlayDate = NoDate;
    int UpdateVersionShot = 0;
    std::chrono::system_clock::time_point CurrentLevelStartTime = NoDate;
    bool IsTutorialMode = false;

    bool operator==(const ValueGameData&) const = default;
};

// The observable part of the progress. Each field points to an observable value shared by every
// copy, so all holders of a copy see (and can subscribe to) the same changes. Never null: a field
// not given at construction gets a new observable holding 0 or false.
struct ReferenceGameData {
    template <class T>
    using Observable = engine::rx::ReactivePropertyPtr<T>;

    explicit ReferenceGameData(Observable<int> coins = nullptr, Observable<bool> isNextLevelUnlocked = nullptr,
                               Observable<int> currentLevelIndex = nullptr, Observable<int> incomeUpgrade = nullptr,
                               Observable<int> squadUpgrade = nullptr)
        : Coins(Given(std::move(coins))),
          IsNextLevelUnlocked(Given(std::move(isNextLevelUnlocked))),
          CurrentLevelIndex(Given(std::move(currentLevelIndex))),
          IncomeUpgrade(Given(std::move(incomeUpgrade))),
          SquadUpgrade(Given(std::move(squadUpgrade))) {}

    Observable<int> Coins;
    Observable<bool> IsNextLevelUnlocked;
    Observable<int> CurrentLevelIndex;
    Observable<int> IncomeUpgrade;
    Observable<int> SquadUpgrade;

    // A copy with observables of its own holding the same values (a snapshot nobody else sees).
    ReferenceGameData Detached() const {
        return ReferenceGameData(Make(Coins->Value()), Make(IsNextLevelUnlocked->Value()), Make(CurrentLevelIndex->Value()),
                                 Make(IncomeUpgrade->Value()), Make(SquadUpgrade->Value()));
    }

    // True when both hold the same values (shared or not).
    bool SameValues(const ReferenceGameData& other) const {
        return Coins->Value() == other.Coins->Value() && IsNextLevelUnlocked->Value() == other.IsNextLevelUnlocked->Value() &&
               CurrentLevelIndex->Value() == other.CurrentLevelIndex->Value() &&
               IncomeUpgrade->Value() == other.IncomeUpgrade->Value() && SquadUpgrade->Value() == other.SquadUpgrade->Value();
    }

private:
    template <class T>
    static Observable<T> Make(T value) {
        return std::make_shared<engine::rx::ReactiveProperty<T>>(value);
    }
    template <class T>
    static Observable<T> Given(Observable<T> given) {
        return given ? std::move(given) : Make(T{});
    }
};

// The player's persistent progress; exactly one entity holds it. Copies share the observables
// of ReferenceGameData (see there).
struct GameDataComponent {
    GameDataComponent() = default;
    GameDataComponent(const Components::ValueGameData& valueGameData, const Components::ReferenceGameData& referenceGameData)
        : ValueGameData(valueGameData), ReferenceGameData(referenceGameData) {}

    Components::ValueGameData ValueGameData;
    Components::ReferenceGameData ReferenceGameData;

    // A copy whose observables are its own (values equal, nobody else subscribed).
    GameDataComponent Detached() const { return GameDataComponent(ValueGameData, ReferenceGameData.Detached()); }
    bool SameValues(const GameDataComponent& other) const {
        return ValueGameData == other.ValueGameData && ReferenceGameData.SameValues(other.ReferenceGameData);
    }
};

} // namespace ECS::Game::Components
