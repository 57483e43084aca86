/*
 * Feeds step sequences written as JSON to the booted game and checks how they end and what they
 * leave behind. Run parses the text, injects the steps, starts a transition and lets the game go
 * on for a second. Its answer has three values: true or false as the sequence reported it, and
 * nullopt if nothing was reported in that time.
 */
#include <gmock/gmock.h>

#include "catalogue/ItemData.h"
#include "engine/core/Json.h"
#include "shell/economy/ResourcesController.h"
#include "shell/scene/ClassFactory.h"
#include "shell/services/SpawnService.h"
#include "shell/steps/ComplexStep.h"
#include "shell/steps/StepByStepManager.h"
#include "shell/tutorial/SandboxSteps.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

class StepsTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    /// Runs a sequence for a second; gives nothing if it has not ended by then.
    std::optional<bool> Run(std::string_view stepsJson) {
        ReadJsonText(stepsJson, steps, Resources::ContentOptions("steps"));
        // Steps nested in other steps need injecting too, so this walks the whole tree and not
        // just the top list.
        for (Step* step : StepUtils::GetAllStepsRecursively(steps)) Get<ClassFactory>().Inject(*step);
        std::optional<bool> result;
        SequentialStepsTransition transition;
        // Subscribed before Run, so a sequence that ends inside Run is caught as well. The check
        // asks whether a result is present, not whether it is true: an earlier false also counts
        // as a report.
        transition.allStepsFinished += [&](bool success) {
            EXPECT_FALSE(result) << "reported twice";
            result = success;
        };
        transition.Run(steps);
        Play("wait 1");
        return result;
    }
    static int Coins() { return Get<ResourcesController>().GetAmount(ResourceType::Coins); }

    Steps steps;
};

TEST_F(StepsTest, AFailedStepDoesNotStopTheSequenceAndCountsOnlyIfMandatory) {
    Play("allow \"no characters\"");
    for (const bool mandatory : {false, true}) {
        const int before = Coins();
        // The reward comes after the failing step, so the extra coin in both rounds shows that the
        // sequence went on; the flag changes just the reported result.
        EXPECT_EQ(
            Run(std::string(R"([{"$type": "CheckCharacterIsDeadStep", "IsMandatory": )") +
                (mandatory ? "true" : "false") +
                R"(}, {"$type": "RewardStep", "_reward": {"Type": "Coins", "Amount": 1}, "_placement": "Tutorial"}])"),
            !mandatory);
        EXPECT_EQ(Coins(), before + 1);
    }
    EXPECT_EQ(Run("[]"), true);
    // With no child steps a ConcurrentStep reports nothing within the second.
    EXPECT_EQ(Run(R"([{"$type": "ConcurrentStep"}])"), std::nullopt);
}

TEST_F(StepsTest, AnInterruptedSequenceDoesNotGoOnToItsReward) {
    // The 0.1 s wait ends the outer step while the other branch is still in its 0.5 s wait. That
    // branch's reward would fall due within the second that Run waits, so zero coins means it was
    // cut off.
    EXPECT_EQ(Run(R"([{"$type": "ConcurrentAnyStep", "Steps": [
        {"$type": "SequentialStep", "Steps": [{"$type": "WaitingStep", "_delaySec": 0.5},
            {"$type": "RewardStep", "_reward": {"Type": "Coins", "Amount": 1}, "_placement": "Tutorial"}]},
        {"$type": "WaitingStep", "_delaySec": 0.1}]}])"),
              true);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(StepsTest, EachAddedObjectFacesItsOwnWayAndTheCatalogueIsLeftAsItWas) {
    // The two mirror steps cancel out, which is why IsMirrored is false below.
    EXPECT_EQ(Run(R"([
        {"$type": "AddConsumableObjectStep", "_parentTransformName": "Humans", "_isMirrored": true,
         "_templateToAdd": "Prefabs/Characters/Buddy", "Position": [3, 1]},
        {"$type": "AddCustomObjectStep", "_parentTransformName": "Objects", "_templateToAdd": "Prefabs/Items/Crate",
         "Position": [-3, 0.8], "_templateScale": 2},
        {"$type": "MirrorItemPanelStep"}, {"$type": "MirrorItemPanelStep"}])"),
              true);
    Play("expect Humans/Buddy Transform.LocalScale.x < 0\n expect Objects/Crate(Clone) Transform.LocalScale.x 2");
    EXPECT_FALSE(Get<SpawnService>().IsMirrored());

    EXPECT_EQ(
        Run(R"([{"$type": "HoverObjectStep", "_category": "Character", "Action": "HoverOn"}, {"$type": "ClearSceneStep"}])"),
        true);
    Play("expect Hovers Transform.ChildCount 0");
}

TEST_F(StepsTest, TheHoverStepFindsTheConfigOfAnyTabItemAndNothingElse) {
    ReadJsonText(R"([{"$type": "HoverObjectStep"}])", steps, Resources::ContentOptions("steps"));
    auto& hover = dynamic_cast<HoverObjectStep&>(*steps.front());
    Get<ClassFactory>().Inject(hover);
    const ItemData* config = nullptr;
    ASSERT_TRUE(hover.TryFoundObjectConfig("LightWeapon/Pistol", config));
    EXPECT_EQ(config->gameName, "Pistol");
    // The key is category, slash and name, with case respected. A miss also clears the pointer
    // left by the Pistol search.
    for (const std::string_view missing : {"LightWeapon/pistol", "Pistol", ""}) {
        EXPECT_FALSE(hover.TryFoundObjectConfig(missing, config)) << missing;
        EXPECT_EQ(config, nullptr);
    }
}

} // namespace

} // namespace yard
