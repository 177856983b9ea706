#include "game/config/ComplexValues.h"
#include "game/config/ConfigsExtensions.h"
#include "game/config/MaterialBase.h"
#include "game/config/PrefabsList.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Runtime::DataBase::General::GameCFG;

TEST(ComplexValuesTest, FormulasApplyTheirScale) {
    QuadFunctionValue linear;
    linear.b = 2.0f;
    linear.c = 1.0f;
    linear.Scale = 3.0f;
    EXPECT_FLOAT_EQ(linear.Evaluate(4.0f), (2.0f * 4.0f + 1.0f) * 3.0f);

    QuadFunctionValue square;
    square.a = 1.0f;
    square.Scale = 2.0f;
    EXPECT_FLOAT_EQ(square.Evaluate(3.0f), 18.0f);

    UpgradeableValue cost;
    cost.StartValue = 100.0f;
    cost.AddValuePerUpgrade = 25.0f;
    cost.Scale = 0.5f;
    EXPECT_FLOAT_EQ(cost.Evaluate(0.0f), 50.0f);
    EXPECT_FLOAT_EQ(cost.Evaluate(2.0f), 75.0f);

    // Used through the interface, the scale still applies.
    CurveValue speed;
    speed.Curve = KeyCurve({{0.0f, 2.0f}});
    speed.Scale = 1.5f;
    const IComplexValue& value = speed;
    EXPECT_FLOAT_EQ(value.Evaluate(7.0f), 3.0f);
}

TEST(KeyCurveTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
    const KeyCurve curve({{0.0f, 1.0f, ECurveInterpolation::Linear},
                          {10.0f, 2.0f, ECurveInterpolation::Smooth},
                          {20.0f, 4.0f, ECurveInterpolation::Linear}});
    struct Case { float Time; float Expected; };
    const Case cases[] = {
        {-5.0f, 1.0f},   // before the first key
        {0.0f, 1.0f},
        {2.5f, 1.25f},   // linear segment
        {10.0f, 2.0f},
        {12.5f, 2.3125f}, // smooth: u = 0.25 eases to 0.15625
        {15.0f, 3.0f},   // smooth passes the midpoint at the middle
        {20.0f, 4.0f},
        {99.0f, 4.0f},   // after the last key
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.Time), c.Expected) << "at " << c.Time;
    EXPECT_FLOAT_EQ(curve.MinValue(), 1.0f);
    EXPECT_FLOAT_EQ(curve.MaxValue(), 4.0f);
    EXPECT_FLOAT_EQ(KeyCurve().Evaluate(3.0f), 0.0f);
}

TEST(KeyCurveTest, RejectsKeysOutOfOrder) {
    EXPECT_THROW(KeyCurve({{1.0f, 1.0f}, {1.0f, 2.0f}}), std::invalid_argument);
    EXPECT_THROW(KeyCurve({{2.0f, 1.0f}, {1.0f, 2.0f}}), std::invalid_argument);
}

TEST(ConfigsExtensionsTest, GetConfigAnswersTheFirstMatchOrNull) {
    std::vector<LevelConfigElement> list(3);
    list[0].LevelIndex = 5;
    list[1].LevelIndex = 3;
    list[2].LevelIndex = 3;
    EXPECT_EQ(ConfigsExtensions::GetConfig(list, 3), &list[1]);
    EXPECT_EQ(ConfigsExtensions::GetConfig(list, 5), &list[0]);
    EXPECT_EQ(ConfigsExtensions::GetConfig(list, 4), nullptr);
}

TEST(PrefabsListTest, FindDominoMeshMatchesEitherOrder) {
    PrefabsList prefabs{"Domino", "Finish", {{"m25", 2, 5}, {"m33", 3, 3}, {"m52", 5, 2}}};
    ASSERT_NE(prefabs.FindDominoMesh(5, 2), nullptr);
    EXPECT_EQ(prefabs.FindDominoMesh(5, 2)->Mesh, "m25"); // the first element of either order
    EXPECT_EQ(prefabs.FindDominoMesh(3, 3)->Mesh, "m33");
    EXPECT_EQ(prefabs.FindDominoMesh(1, 2), nullptr);
}

TEST(MaterialBaseTest, GetMaterialElementByTypeAndIndex) {
    MaterialBase materials({{{{"Dark", {}}}, {{"Body", {}}}},
                            {{{"Side0", {}}}, {{"Side1", {}}}, {{"Side2", {}}}},
                            {{"Clear", {}}}});
    EXPECT_EQ(materials.GetMaterialElement(MaterialType::Domino, 1).Material.Name, "Body");
    EXPECT_EQ(materials.GetMaterialElement(MaterialType::DominoSide, 2).Material.Name, "Side2");
    EXPECT_EQ(materials.GetMaterialElement(MaterialType::FullTransparent, 99).Material.Name, "Clear");
    EXPECT_THROW(materials.GetMaterialElement(MaterialType::DominoSide, 3), std::out_of_range);
    EXPECT_THROW(materials.GetMaterialElement(MaterialType::Domino, -1), std::out_of_range);
    try {
        materials.GetMaterialElement(static_cast<MaterialType>(7), 0);
        FAIL() << "an unknown type must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
}
