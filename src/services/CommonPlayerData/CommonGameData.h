#pragma once
#include <string>
#include <string_view>

#include "services/CommonPlayerData/GameDataComponent.h"

namespace Runtime::Services::CommonPlayerData::Data {

// The player's progress record: the whole progress component, nothing else. A new record holds
// every field at its default. Copies share the observable values of GameData.
struct CommonGameData {
    ECS::Game::Components::GameDataComponent GameData;
};

// The record file's format, compact JSON with members in field order, observables as
// {"value":…}, dates left out:
// {"GameData":{"ValueGameData":{"UpdateVersionShot":30,"IsTutorialMode":true},
//  "ReferenceGameData":{"Coins":{"value":5},"IsNextLevelUnlocked":{"value":false},
//  "CurrentLevelIndex":{"value":3},"IncomeUpgrade":{"value":0},"SquadUpgrade":{"value":0}}}}
// (one line in the file). Reading ignores unknown members and leaves missing ones at their
// default; it fails (answers false) for text that is not a JSON object, for a known member of
// the wrong type and for an integer outside 32 bits.
std::string ToRecordJson(const CommonGameData& record);
bool FromRecordJson(std::string_view text, CommonGameData& record);

// The general serializer's form used by the threaded store: the same members, but members at
// their default (0, false, no date) and objects left empty by that are not written; dates are
// UTC texts "YYYY-MM-DDTHH:MM:SS.fffffffffZ". Reading follows the same rules as above.
std::string ToSerializerJson(const CommonGameData& record);
bool FromSerializerJson(std::string_view text, CommonGameData& record);

// A copy whose observables belong to it alone: what a background serializer may read while the
// game goes on changing the original.
CommonGameData DetachedCopy(const CommonGameData& record);

} // namespace Runtime::Services::CommonPlayerData::Data
