/*
 * Tests the undo history by registering created objects and then undoing, destroying or clearing
 * them. The history is a list with a current position, reached through static functions; -1 means
 * there is nothing left to undo. Destruction is deferred, so the tests run frames before they look
 * at references or at the list. Notifications show which entries an undo really removed.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

/// Takes its entry out of the history when it goes, as the game's objects do.
class LeavesHistory final : public Component {
    void OnDestroy() override { UndoControllerBehaviour::Forget(Owner()); }
};

// Derives from the plain engine fixture, so it has to supply the notification component that undo
// reports to.
class UndoHistory : public EngineTest {
protected:
    void SetUp() override {
        notifications = &SceneObject::Create("Notifications").AddComponent<NotificationControllerBehaviour>();
        RunFrames();
    }
    // The functions used by the tests are static and share their state, so the history is disposed
    // of before the next test.
    void TearDown() override { history.Dispose(); }

    // Creates an object and registers its creation, so that an undo destroys it. Unless told
    // otherwise, the object also removes its own entry when it goes.
    SceneObject& Made(std::string name, bool leavesHistory = true) {
        SceneObject& object = SceneObject::Create(std::move(name));
        if (leavesHistory) object.AddComponent<LeavesHistory>();
        UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(object));
        return object;
    }

    UndoControllerBehaviour history;
    NotificationControllerBehaviour* notifications = nullptr;
};

TEST_F(UndoHistory, EntriesRegisteredAfterAnUndoGoInFrontOfTheUndoneOnes) {
    Ref<SceneObject> a = &Made("A"), b = &Made("B"), c = &Made("C");
    // A, B and C sit at 0, 1 and 2, so two undos bring the position from 2 to 0.
    UndoControllerBehaviour::Undo();
    UndoControllerBehaviour::Undo();
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), 0);

    Ref<SceneObject> d = &Made("D");
    // D takes place 1, ahead of the undone B and C, which have not been destroyed yet.
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), 1);
    RunFrames();

    EXPECT_FALSE(b || c);
    EXPECT_TRUE(a && d);
    // B and C have now withdrawn their entries. They lay behind D, so the position must stay where
    // it is.
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), 1);
    EXPECT_EQ(notifications->ShownTexts(), (std::vector<std::string>{"<b>C</b> removed", "<b>B</b> removed"}));

    UndoControllerBehaviour::Undo();
    RunFrames();
    EXPECT_FALSE(d);
    EXPECT_TRUE(a);
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), 0);
}

TEST_F(UndoHistory, DeletingAnOldObjectKeepsTheNewestUndoable) {
    Ref<SceneObject> a = &Made("A"), b = &Made("B"), c = &Made("C");
    Destroy(a.Get());
    RunFrames();
    // A leaves place 0, so C slides from 2 to 1 and the position has to slide with it. Otherwise
    // the next undo would miss the newest entry.
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), 1);

    UndoControllerBehaviour::Undo();
    RunFrames();
    EXPECT_FALSE(c);
    EXPECT_TRUE(b);
}

TEST_F(UndoHistory, AnEntryWhoseObjectsAreGoneIsSkippedRatherThanAnnounced) {
    Ref<SceneObject> crate = &Made("crate");
    // Made directly and without LeavesHistory, so its entry stays behind when it is destroyed.
    SceneObject& pinObject = SceneObject::Create("Pin");
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(pinObject, "pin"));
    Destroy(pinObject); // torn out without telling the history
    RunFrames();

    UndoControllerBehaviour::Undo();
    RunFrames();
    EXPECT_FALSE(crate);
    EXPECT_EQ(notifications->ShownTexts(), std::vector<std::string>{"<b>CRATE</b> removed"});
    // One undo went from 1 to -1: it passed over the dead pin without a text, then removed the
    // crate.
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), -1);
}

TEST_F(UndoHistory, ComponentsShowTheirGivenNameInUpperCase) {
    SceneObject& cable = SceneObject::Create("Cable");
    Component& part = cable.AddComponent<LeavesHistory>();
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(part, "spring cable"));
    // The entry belongs to the component and not to its owner, so a lookup by the object finds
    // nothing, and the undo removes the component while the cable stays.
    EXPECT_NE(UndoControllerBehaviour::FindRelevantAction(part), nullptr);
    EXPECT_EQ(UndoControllerBehaviour::FindRelevantAction(cable), nullptr);

    UndoControllerBehaviour::Undo();
    RunFrames();
    EXPECT_EQ(cable.GetComponent<LeavesHistory>(), nullptr);
    EXPECT_EQ(notifications->ShownTexts(), std::vector<std::string>{"<b>SPRING CABLE</b> removed"});
}

TEST_F(UndoHistory, AnEmptyHistoryIgnoresUndoAndClearing) {
    UndoControllerBehaviour::Undo();
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), -1);

    SceneObject& kept = Made("kept");
    UndoControllerBehaviour::ClearHistory();
    UndoControllerBehaviour::Undo();
    RunFrames();
    // Clearing forgets the entries but leaves their objects alone, so the undo after it has
    // nothing to destroy.
    EXPECT_FALSE(kept.IsPendingDestroy());
    EXPECT_EQ(UndoControllerBehaviour::FindRelevantAction(kept), nullptr);
    // A creation can be undone but not redone.
    EXPECT_THROW(ObjectCreationAction(kept).Redo(), std::logic_error);
}

} // namespace

} // namespace yard
