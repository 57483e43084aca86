/*
 * Plays tweens and animator clips for a counted number of frames and checks the values they have
 * written by then. The tween tests share one box, read through X and Y, and an action that counts
 * completions and calls from within a sequence. The expected numbers hold for frames of 1/60 s, so
 * 30 frames are half a second. The animator tests spawn their object from JSON and compare its
 * scale, child and sprite with the keys of the clip.
 */
#include <gmock/gmock.h>

#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return _box->LocalPosition().x; }
    float Y() const { return _box->LocalPosition().y; }

    Ref<Transform> _box = SceneObject::Create("Box").GetTransform();
    int _completions = 0;
    Action _count = [this] { ++_completions; };
};

TEST_F(TweenTest, RunsOnUnscaledTimeUnlessToldOtherwise) {
    Time::SetScale(0.5f);
    tweens::LocalMoveX(*_box, 100, 1).Then(_count);
    tweens::LocalMoveY(*_box, 100, 1).With(Ease::Linear).OnGameTime();
    // Half a second of real time is a quarter of game time here: the linear move on game time
    // stands at 25, the eased one on real time at 75, ahead of the 50 a linear one would show.
    RunFrames(30);
    EXPECT_NEAR(X(), 75, 0.1f);
    EXPECT_NEAR(Y(), 25, 0.1f);
    RunFrames(40);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, TheNewerOfTwoWritesLastAndOneOfNoTimeAtOnce) {
    tweens::LocalMoveX(*_box, -1000, 0.5f);
    tweens::LocalMoveX(*_box, -200, 0.5f);
    tweens::LocalMoveY(*_box, 7, 0).Then(_count);
    // No frame has run yet, so the value must have been written within the call that made the
    // tween.
    EXPECT_EQ(Y(), 7);
    RunSeconds(1);
    EXPECT_EQ(X(), -200);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, ASequenceAppendsJoinsAndRepeats) {
    const Tween pulse = tweens::Sequence()
                            .Append(tweens::LocalMoveX(*_box, 10, 0.5f).With(Ease::Linear))
                            .Join(tweens::LocalMoveY(*_box, 4, 0.25f))
                            .Call(_count)
                            .Append(tweens::LocalMoveX(*_box, 0, 0.5f).With(Ease::Linear))
                            .Repeated();
    // A round lasts 1 s, because the joined move runs beside the first one. At 0.75 s X is halfway
    // back from 10 to 0.
    RunFrames(45);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(Y(), 4);
    // Frame 66 is 0.1 s into the second round, a fifth of the way to 10; the call at 0.5 s has run
    // once so far.
    RunFrames(21);
    EXPECT_NEAR(X(), 2, 0.01f);
    EXPECT_EQ(_completions, 1);

    // Completing finishes the round under way, including its pending call, and ends the sequence
    // although it repeats.
    pulse.Complete();
    EXPECT_EQ(Vec2(X(), Y()), Vec2(0, 4));
    EXPECT_EQ(_completions, 2);
    EXPECT_FALSE(pulse.IsRunning());
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWithItsTarget) {
    int tag = 0;
    Transform& other = SceneObject::Create("Other").GetTransform();
    const Tween byTag = tweens::LocalMoveX(*_box, 100, 1).Tagged(&tag).Then(_count);
    const Tween byTarget = tweens::Sequence().Append(tweens::Scale(other, 2, 1)).Then(_count);
    const Tween orphan = tweens::Sequence().Append(tweens::LocalMoveY(*_box, 100, 1)).Then(_count);
    RunFrames(10);
    tweens::Kill(&tag);
    // The sequence itself names no target; it is found through the tween inside it.
    tweens::Kill(&other);
    EXPECT_FALSE(byTag.IsRunning() || byTarget.IsRunning());
    EXPECT_TRUE(orphan.IsRunning());

    Destroy(_box->Owner());
    RunSeconds(2);
    orphan.Complete();
    EXPECT_EQ(_completions, 0);
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, AParameterPlaysItsClipAndLeavingItRestoresThePose) {
    SceneObject& object = Spawn(R"({"components": {"Animator": {"states": [{"when": "Happy", "clip": {"tracks": [
            {"member": "Transform.LocalScale", "channels": "y", "curve": [[0, 1], [1, 3]]},
            {"path": "Spark", "member": "active", "curve": 1}]}}]}},
        "children": [{"name": "Spark", "active": false}]})");
    auto& animator = object.RequireComponent<Animator>();
    const SceneObject& spark = object.GetTransform().Child(0).Owner();
    animator.SetBool("Happy", true);
    // At 1.5 s the one-second clip has looped and is at 0.5 s, where y is halfway between 1 and 3.
    RunFrames(90);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(object.GetTransform().LocalScale().y, 2, 0.01f);
    EXPECT_TRUE(spark.ActiveSelf());

    animator.SetBool("Happy", false);
    EXPECT_EQ(object.GetTransform().LocalScale().y, 1);
    EXPECT_FALSE(spark.ActiveSelf());
}

TEST_F(AnimatorTest, PlaysSpritesOnceAfterANegativeStartAndReportsBadTracks) {
    SceneObject& object = Spawn(R"({"components": {"Image": {}, "Animator": {"playOnce": true, "states": [{"clip": {
        "seconds": 1, "tracks": [{"member": "Image.nothing"},
                                 {"member": "Image.sprite", "sprites": ["Sprites/Ui/Circle", "Sprites/Ui/Ring"]}]}}]}}})");
    auto& animator = object.RequireComponent<Animator>();
    const auto& sprites = animator.states[0].clip->tracks[1].sprites;
    animator.PlayState(0, -0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("Image.nothing")));
    RunSeconds(0.9f);
    EXPECT_EQ(object.RequireComponent<Image>().sprite, sprites[0]);
    // The clip is now at 1.7 - 0.5 = 1.2 s. Played once it holds its last sprite; a looping one
    // would show the first again.
    RunSeconds(0.8f);
    EXPECT_EQ(object.RequireComponent<Image>().sprite, sprites[1]);
}

} // namespace
} // namespace yard
