/*
 * Gives the persistence tests one shared record and the exact text that LocalStorageDao writes for
 * it. The two must change together, since tests compare them byte for byte.
 */
#pragma once
#include <chrono>
#include <memory>

#include "services/CommonPlayerData/CommonGameData.h"

// A record with every field away from its default.
inline std::shared_ptr<Runtime::Services::CommonPlayerData::Data::CommonGameData> KnownRecord() {
    using namespace std::chrono;
    auto record = std::make_shared<Runtime::Services::CommonPlayerData::Data::CommonGameData>();
    auto& values = record->GameData.ValueGameData;
    // The nanoseconds show whether a format keeps the full precision of a date.
    values.FirstPlayDate = sys_days{year{2024} / 5 / 17} + hours{9} + nanoseconds{123456789};
    values.UpdateVersionShot = 30;
    values.CurrentLevelStartTime = sys_days{year{2024} / 5 / 18};
    values.IsTutorialMode = true;
    auto& refs = record->GameData.ReferenceGameData;
    refs.Coins->SetValue(1250);
    refs.IsNextLevelUnlocked->SetValue(true);
    refs.CurrentLevelIndex->SetValue(7);
    // A negative number and the largest 32-bit int cover sign and range.
    refs.IncomeUpgrade->SetValue(-3);
    refs.SquadUpgrade->SetValue(2147483647);
    return record;
}

// The dates are missing because LocalStorageDao does not write them.
inline constexpr const char* KnownRecordJson =
    R"({"GameData":{"ValueGameData":{"UpdateVersionShot":30,"IsTutorialMode":true},"ReferenceGameData":{)"
    R"("Coins":{"value":1250},"IsNextLevelUnlocked":{"value":true},"CurrentLevelIndex":{"value":7},)"
    R"("IncomeUpgrade":{"value":-3},"SquadUpgrade":{"value":2147483647}}}})";
