/*
 * Boots the game with InitializationQueueConfiguration.json named to the base fixture, lets it run
 * for 20 seconds and checks that the loader still shows 5 while neither Humans nor Ui/MainScreen
 * exists.
 */
#include <gtest/gtest.h>

#include "support/game/GameTest.h"

namespace yard {

namespace {

class WithoutTheStartUpQueue : public GameTest {
protected:
    WithoutTheStartUpQueue()
        : GameTest(DisplayMode::NoDraw, InputMode::Touch, {"InitializationQueueConfiguration.json"}) {}
};

TEST_F(WithoutTheStartUpQueue, TheLoaderStaysAtFivePerCentAndTheSandboxNeverLoads) {
    Play("boot nowait\n wait 20");
    Play(
        "expect Ui/Loader LoaderScreen.CurrentProgress 5 within 0.01\n"
        "expect Ui/Loader LoaderScreen.TargetProgress 5 within 0.01\n"
        "expect Humans Object.Exists false\n"
        "expect Ui/MainScreen Object.Exists false");
}

} // namespace

} // namespace yard
