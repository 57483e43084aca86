/*
 * Exercises containers that hold amounts of several liquids, from plain adding, draining and
 * transfer up to the tank and the syringe built on them. Most tests use two containers: a flask
 * that refuses what exceeds 1.4 and a jar that takes larger amounts. Amounts are looked up by
 * liquid id, while the entries sit in a list whose positions may shift, so several tests check
 * that lookups survive a removal. Ordinary changes keep the total up to date, whereas the raw ones
 * leave it until it is recalculated.
 */
#include <gmock/gmock.h>

#include "bodies/BodiesTypes.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/LiquidContainer.h"
#include "bodies/liquids/LiquidTankBehaviour.h"
#include "bodies/liquids/SyringeBehaviour.h"
#include "devices/activation/UseSignal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

/// Holds at most 1.4, like a syringe.
class Flask final : public LiquidContainer {
public:
    static void Describe(TypeBuilder<Flask>& type) { type.Base<LiquidContainer>(); }
    Vec2 Limits() const override { return {0, 1.4f}; }
    bool AllowsOverflow() const override { return false; }
};

/// Does nothing to what holds it.
class SyrupLiquid final : public Liquid {
public:
    SyrupLiquid() : Liquid({0.9f, 0.6f, 0.1f, 1}) {}
};

class LiquidContainerTest : public EngineTest {
protected:
    LiquidContainerTest() {
        RegisterBodiesTypes(TypeRegistry::Global());
        TypeRegistry::Global().Add<Flask>();
        RegisterBuiltInLiquids();
        // Beverage is an id the built-in liquids leave free; a taken id would keep its first
        // liquid and log an error.
        Liquid::Register(LiquidType::Beverage, std::make_shared<SyrupLiquid>());
    }

    // These helpers dereference what the registry returns, so they are usable only while it holds
    // the liquid.
    Liquid& Blood() const { return *Liquid::GetLiquid(LiquidType::Blood); }
    Liquid& Oil() const { return *Liquid::GetLiquid(LiquidType::Oil); }
    Liquid& Syrup() const { return *Liquid::GetLiquid(LiquidType::Beverage); }

    Flask& flask = SceneObject::Create("flask").AddComponent<Flask>();
    LiquidContainer& jar = SceneObject::Create("jar").AddComponent<LiquidContainer>();
};

TEST_F(LiquidContainerTest, AcceptsOnlyWhatFitsAndGivesBackOnlyWhatItHas) {
    EXPECT_FLOAT_EQ(flask.AddLiquid(Blood(), 1.3f), 1.3f);
    // The flask has 1.4 - 1.3 = 0.1 left, and the result is the amount accepted, not the amount
    // offered.
    EXPECT_NEAR(flask.AddLiquid(Oil(), 0.5f), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(jar.AddLiquid(Blood(), 5), 5);
    EXPECT_EQ(flask.AddLiquid(Blood(), 0), 0);

    // Removal reports a negative change: 0.3 is asked for, but only the 0.1 of oil held can go.
    EXPECT_NEAR(flask.RemoveLiquid(Oil(), 0.3f), -0.1f, 1e-6f);
    EXPECT_EQ(flask.RemoveLiquid(Syrup(), 1), 0);
    EXPECT_NEAR(flask.TotalLiquidAmount(), 1.3f, 1e-6f);
}

TEST_F(LiquidContainerTest, DrainTakesAnEqualShareOfEachLiquid) {
    jar.AddLiquid(Blood(), 1);
    jar.AddLiquid(Oil(), 0.05f);
    jar.AddLiquid(Syrup(), 1);

    // Each of the three liquids is asked for 0.3 / 3 = 0.1. Oil has only 0.05 and stops at zero,
    // and its shortfall is not passed on to the others, which would otherwise end at 0.875.
    jar.Drain(0.3f);

    EXPECT_NEAR(jar.GetAmount(Blood()), 0.9f, 1e-6f);
    EXPECT_NEAR(jar.GetAmount(Oil()), 0, 1e-6f);
    EXPECT_NEAR(jar.GetAmount(Syrup()), 0.9f, 1e-6f);
}

TEST_F(LiquidContainerTest, ASpentLiquidLeavesAtTheEndOfTheFrameAndTheOthersStayFindable) {
    jar.AddLiquid(Oil(), 0.5f);
    jar.AddLiquid(Blood(), 0.7f);
    jar.RemoveLiquid(Oil(), 0.5f);
    // The emptied entry is still listed until the frame ends. Oil was added first, so its
    // departure moves blood to position 0, and the lookup by id has to follow.
    EXPECT_EQ(jar.LiquidCount(), 2);

    RunFrames();

    ASSERT_EQ(jar.LiquidCount(), 1);
    EXPECT_EQ(jar.Liquids()[0].currentLiquidId, LiquidType::Blood);
    EXPECT_FLOAT_EQ(jar.GetAmount(Blood()), 0.7f);
    EXPECT_EQ(jar.TryGetLiquidAmount(LiquidType::Oil), nullptr);
}

TEST_F(LiquidContainerTest, ASavedMixComesBackFindableWithTheLaterOfTwiceNamedLiquidsAndRefusesAnUnknownId) {
    jar.serialisableDistributions = {{LiquidType::Oil, 0.2f}, {LiquidType::Blood, 0.5f}, {LiquidType::Oil, 0.3f}};
    jar.OnAfterDeserialise({});
    // All three entries are kept and count towards the total of 1.0, but a lookup of oil finds the
    // later one, 0.3.
    EXPECT_EQ(jar.LiquidCount(), 3);
    EXPECT_FLOAT_EQ(jar.GetAmount(Blood()), 0.5f);
    EXPECT_FLOAT_EQ(jar.GetAmount(Oil()), 0.3f);
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 1.0f);

    EXPECT_THROW(jar.TryGetLiquidAmount(static_cast<LiquidType>(300)), std::out_of_range);
    EXPECT_THROW(jar.AddLiquidRaw(LiquidType::None, {}), std::out_of_range);
    // The refused id leaves no entry behind.
    EXPECT_EQ(jar.LiquidCount(), 3);
}

TEST_F(LiquidContainerTest, ASmallButGrowingLiquidSurvivesUntilItStopsGrowing) {
    // A drain too small to change anything still asks for a look at the entries.
    const auto look = [&] {
        jar.Drain(1e-9f);
        RunFrames();
    };
    // This is little enough to be dropped, but each of the first two looks follows an addition.
    // Before the third nothing was added, so the entry goes.
    jar.AddLiquid(Blood(), 0.015f);
    look();
    jar.AddLiquid(Blood(), 0.0002f);
    look();
    EXPECT_EQ(jar.LiquidCount(), 1);
    look();
    EXPECT_EQ(jar.LiquidCount(), 0);
}

TEST_F(LiquidContainerTest, MixesColourByShareAndScalesItsContents) {
    jar.AddLiquid(Blood(), 0.2f);
    jar.AddLiquid(Oil(), 0.2f);
    const Color mixed = jar.GetComputedColor(Color::White());
    // Equal amounts weigh equally, so each channel lies midway between the two colours.
    EXPECT_NEAR(mixed.r, (Blood().color.r + Oil().color.r) / 2, 1e-5f);
    EXPECT_NEAR(mixed.b, (Blood().color.b + Oil().color.b) / 2, 1e-5f);

    // The argument is the new total, not an amount per liquid: 0.1 over two equal shares leaves
    // 0.05 of each.
    jar.ForceSetAllLiquid(0.1f);
    EXPECT_NEAR(jar.GetAmount(Blood()), 0.05f, 1e-6f);
    EXPECT_NEAR(jar.GetAmount(Oil()), 0.05f, 1e-6f);
    // An empty container has nothing to mix and returns the colour passed in.
    EXPECT_EQ(flask.GetComputedColor(Color::White()), Color::White());
}

TEST_F(LiquidContainerTest, TransferLosesWhatTheTargetRefuses) {
    jar.AddLiquid(Blood(), 1);
    flask.AddLiquid(Oil(), 1.2f);

    // The result is what left the jar. The flask has room for 0.2 of the 0.5, and the other 0.3 is
    // gone from both.
    EXPECT_FLOAT_EQ(jar.TransferTo(Blood(), 0.5f, flask), 0.5f);

    EXPECT_FLOAT_EQ(jar.GetAmount(Blood()), 0.5f);
    EXPECT_NEAR(flask.GetAmount(Blood()), 0.2f, 1e-6f);
}

// A container of one liquid moves it by a path of its own, which must come to what the walk over a mix gives.
TEST_F(LiquidContainerTest, AProportionalTransferMovesEachLiquidsShareAndTheTargetKeepsWhatFits) {
    struct Case {
        const char* name;
        float blood, oil, flaskBlood;
        float moved, leftBlood, leftOil, gotBlood, gotOil;
        // Calls of the target's hook, which come when a liquid is new to it and not when a held
        // one grows.
        int targetChanges;
    };
    // For the mix, 0.4 splits into 0.4 * 0.75 = 0.3 blood and 0.4 * 0.25 = 0.1 oil. In the second
    // case 1.2 + 0.4 would make 1.6, so the flask stops at 1.4 although the full 0.4 left the
    // source.
    const Case cases[] = {
        {"one liquid, new to the flask", 1, 0, 0, 0.4f, 0.6f, 0, 0.4f, 0, 1},
        {"one liquid, which the flask holds", 1, 0, 1.2f, 0.4f, 0.6f, 0, 1.4f, 0, 0},
        {"a mix", 0.75f, 0.25f, 0, 0.4f, 0.45f, 0.15f, 0.3f, 0.1f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& source = SceneObject::Create("source").AddComponent<LiquidContainer>();
        auto& target = SceneObject::Create("target").AddComponent<Flask>();
        if (c.blood > 0) source.AddLiquid(Blood(), c.blood);
        if (c.oil > 0) source.AddLiquid(Oil(), c.oil);
        if (c.flaskBlood > 0) target.AddLiquid(Blood(), c.flaskBlood);
        int changes = 0;
        // Attached after the target is filled, so that only the transfer is counted.
        target.onDistributionChange += [&] { ++changes; };

        EXPECT_NEAR(source.TransferTo(0.4f, target), c.moved, 1e-6f);
        EXPECT_NEAR(source.GetAmount(Blood()), c.leftBlood, 1e-6f);
        EXPECT_NEAR(source.GetAmount(Oil()), c.leftOil, 1e-6f);
        EXPECT_NEAR(target.GetAmount(Blood()), c.gotBlood, 1e-6f);
        EXPECT_NEAR(target.GetAmount(Oil()), c.gotOil, 1e-6f);
        EXPECT_EQ(changes, c.targetChanges);
    }

    // A liquid that is not registered stays where it is.
    jar.AddLiquidRaw(LiquidType::Tritium, {1, LiquidType::Tritium});
    // A raw entry does not touch the total, which must be recalculated before it shows the 1 unit.
    jar.ForceRecalculateTotalLiquidAmount();
    EXPECT_EQ(jar.TransferTo(0.4f, flask), 0);
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 1);
    EXPECT_EQ(flask.LiquidCount(), 0);
}

TEST_F(LiquidContainerTest, ARegisteredIdKeepsItsFirstLiquid) {
    Liquid& first = Blood();
    const int count = Liquid::LiquidsCount();
    Liquid::Register(LiquidType::Blood, std::make_shared<SyrupLiquid>());
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("\"Blood\" is already registered")));
    // The address is compared, because references handed out earlier must go on meaning the
    // registered liquid.
    EXPECT_EQ(Liquid::GetLiquid(LiquidType::Blood), &first);
    EXPECT_EQ(Liquid::LiquidsCount(), count);
}

TEST_F(LiquidContainerTest, TheWorldsLiquidsComeInTheOrderOfTheirIdsAndGoByTheirNames) {
    // Within this test `using enum` hides the fixture's Blood() and Oil(), so those names mean ids
    // here.
    std::vector<LiquidType> ids;
    for (const auto& liquid : Liquid::GetAll()) ids.push_back(liquid->id);
    using enum LiquidType;
    // The syrup comes from this fixture, after the world's eight.
    EXPECT_THAT(ids, ::testing::ElementsAre(Blood, CorrosiveBlood, Oil, Nitro, Acid, LifeSerum, UltraStrengthSerum,
                                            WaterBreathingSerum, Beverage));

    const std::pair<LiquidType, std::string_view> names[] = {
        {Blood, "Human blood"},
        {CorrosiveBlood, "Corrosive blood"},
        {Oil, "Oil"},
        {Nitro, "Nitroglycerine"},
        {Acid, "Acid"},
        {LifeSerum, "Life serum"},
        {UltraStrengthSerum, "Ultra strength serum"},
        {WaterBreathingSerum, "Water breathing serum"},
        // A liquid without a name of its own goes by its id's.
        {Beverage, "Beverage"},
    };
    for (const auto& [id, name] : names) {
        ASSERT_TRUE(Liquid::HasLiquid(id)) << name;
        EXPECT_EQ(Liquid::GetLiquid(id)->GetDisplayName(), name);
    }
    EXPECT_FALSE(Liquid::HasLiquid(Tritium));
    // An id outside the registry is a fault, not an absent liquid.
    EXPECT_THROW(Liquid::GetLiquid(None), std::out_of_range);
    // kRegistrySize is the first id past the end.
    EXPECT_THROW(Liquid::GetLiquid(static_cast<LiquidType>(Liquid::kRegistrySize)), std::out_of_range);

    Liquid::ClearLiquidRegistry();
    EXPECT_FALSE(Liquid::HasLiquid(Blood));
    EXPECT_EQ(Liquid::GetLiquid<Liquid>(Acid), nullptr);
    EXPECT_EQ(Liquid::LiquidsCount(), 0);
}

TEST_F(LiquidContainerTest, ACopyLeavesTheSourceAsItWasAndRawEntriesChangeNoTotalAndCallNoHook) {
    jar.AddLiquid(Blood(), 0.5f);
    jar.AddLiquid(Oil(), 0.3f);
    jar.AddLiquid(Syrup(), 0.1f);
    jar.CopyTo(0.5f, flask);
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 0.9f);
    // Each liquid is copied by its share of the jar's 0.9: blood gives 0.5 / 0.9 * 0.5, about
    // 0.278, and syrup about 0.056.
    EXPECT_NEAR(flask.GetAmount(Blood()), 0.5f / 0.9f * 0.5f, 1e-6f);
    EXPECT_NEAR(flask.GetAmount(Syrup()), 0.1f / 0.9f * 0.5f, 1e-6f);
    EXPECT_FALSE(jar.IsFull());
    // The argument replaces the container's own limit as the level that counts as full.
    EXPECT_TRUE(jar.IsFull(0.9f));

    // A copy into a full flask is cut to what fits, like any addition.
    jar.CopyTo(Blood(), 2, flask);
    EXPECT_FLOAT_EQ(jar.GetAmount(Blood()), 0.5f);
    EXPECT_NEAR(flask.TotalLiquidAmount(), 1.4f, 1e-6f);
    EXPECT_TRUE(flask.IsFull());

    int changes = 0;
    jar.onDistributionChange += [&] { ++changes; };
    jar.RemoveLiquidRaw(LiquidType::Blood);
    EXPECT_EQ(jar.LiquidCount(), 2);
    // The last entry fills the gap, so blood, oil, syrup becomes syrup, oil. Order is not
    // preserved, and the moved entry must stay findable.
    EXPECT_EQ(jar.Liquids()[0].currentLiquidId, LiquidType::Beverage);
    EXPECT_FLOAT_EQ(jar.GetAmount(Oil()), 0.3f);
    // Still the old total, as the raw removal did not subtract the 0.5; the recalculation below
    // brings it to 0.4.
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 0.9f);
    jar.ForceRecalculateTotalLiquidAmount();
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 0.4f);
    jar.ClearLiquidRaw();
    EXPECT_EQ(jar.LiquidCount(), 0);
    EXPECT_EQ(jar.TryGetLiquidAmount(LiquidType::Oil), nullptr);
    EXPECT_EQ(changes, 0);
}

// Removing a liquid that is not there takes nothing, so a transfer of it makes none in its target.
TEST_F(LiquidContainerTest, AnAbsentLiquidIsNeitherRemovedNorPassedOn) {
    jar.AddLiquid(Blood(), 1);
    EXPECT_EQ(jar.TransferTo(Oil(), 0.4f, flask), 0);
    EXPECT_EQ(flask.TotalLiquidAmount(), 0);
    EXPECT_FLOAT_EQ(jar.TotalLiquidAmount(), 1);
}

TEST_F(LiquidContainerTest, ATankGoesRoundItsModesAndDrainsOneUnitASecond) {
    auto& tank = SceneObject::Create("tank").AddComponent<LiquidTankBehaviour>();
    tank.AddLiquid(Blood(), 7);
    tank.AddLiquid(Oil(), 7);
    using Mode = LiquidTankBehaviour::TankMode;

    std::vector<Mode> seen;
    for (int use = 0; use < 4; ++use) {
        // Green steps to the next mode, and the fourth use closes the circle at Idle.
        tank.Use(UseSignal(true, UseSignal::kGreen));
        seen.push_back(tank.mode);
    }
    EXPECT_EQ(seen, (std::vector{Mode::Drain, Mode::Push, Mode::Pull, Mode::Idle}));
    tank.mode = Mode::Push;
    // Red goes from Push to Drain, where green would have gone on to Pull.
    tank.Use(UseSignal(true, UseSignal::kRed));
    ASSERT_EQ(tank.mode, Mode::Drain);
    EXPECT_EQ(tank.Pressure(), LiquidContainer::PressureDirection::Pull);

    RunSeconds(2);
    // Two seconds take about 2 of the 14 units; the tolerance allows for a few frames more or
    // less. Equal shares keep the two liquids level.
    EXPECT_NEAR(tank.TotalLiquidAmount(), 12, 0.1f);
    EXPECT_NEAR(tank.GetAmount(Blood()), tank.GetAmount(Oil()), 1e-4f);
}

TEST_F(LiquidContainerTest, ASyringeFillsItselfSwitchesItsPressureAndBurstsOnlyWithSomethingInside) {
    SceneObject& object = SceneObject::Create("syringe");
    auto& syringe =
        object.AddComponent<SyringeBehaviour>([](SyringeBehaviour& added) { added.liquid = LiquidType::Oil; });
    // The liquid is chosen as the component is added, and the syringe fills itself to capacity
    // once frames run.
    RunFrames();
    EXPECT_FLOAT_EQ(syringe.GetAmount(Oil()), SyringeBehaviour::kCapacity);

    using Direction = LiquidContainer::PressureDirection;
    const auto use = [&](UseSignal::Channel channel) {
        syringe.Use(UseSignal(true, channel));
        return syringe.Pressure();
    };
    // Green flips the direction, while blue asks for Pull and red for Push whatever it was.
    EXPECT_EQ(use(UseSignal::kGreen), Direction::Pull);
    EXPECT_EQ(use(UseSignal::kGreen), Direction::Push);
    EXPECT_EQ(use(UseSignal::kBlue), Direction::Pull);
    EXPECT_EQ(use(UseSignal::kRed), Direction::Push);
    syringe.finite = false;
    // Once the syringe is not finite, blue no longer makes it pull.
    EXPECT_EQ(use(UseSignal::kBlue), Direction::Push);

    syringe.ClearLiquid();
    syringe.BreakSyringe();
    RunFrames();
    EXPECT_FALSE(object.IsPendingDestroy());
    syringe.AddLiquid(Oil(), 0.1f);
    syringe.BreakSyringe();
    // Checked without running another frame, while the object is marked for destruction but can
    // still be asked.
    EXPECT_TRUE(object.IsPendingDestroy());
}

} // namespace
} // namespace yard
