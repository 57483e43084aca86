#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "interaction/undo/UndoActions.h"

namespace yard {

/// The history of what the player has made, newest last; there is no redo. Whatever is in it takes itself out when it
/// is destroyed. The static functions work on the sandbox's instance, and do nothing without one.
class UndoControllerBehaviour final : public Object, public IDisposable {
public:
    static inline Ref<UndoControllerBehaviour> main;

    UndoControllerBehaviour() { main = this; }
    void Dispose() override;

    /// `RegisterAction(std::make_shared<ObjectCreationAction>(pin, "pin"))`
    static void RegisterAction(std::shared_ptr<IUndoableAction> action);
    /// Null, or one that is not in the history, is harmless.
    static void DeregisterAction(const IUndoableAction* action);
    /// The oldest entry about that object, undone or not; null if there is none.
    static IUndoableAction* FindRelevantAction(const Object& object);
    /// The two together, for an object's OnDestroy.
    static void Forget(const Object& object) { DeregisterAction(FindRelevantAction(object)); }

    /// Undoes the newest entry that has anything left to undo.
    static void Undo();
    static void ClearHistory();
    /// The index of the entry to undo next; -1 for none.
    static int CurrentHistoryPosition() { return main ? main->_position : -1; }

private:
    std::vector<std::shared_ptr<IUndoableAction>> _history;
    int _position = -1;
};

} // namespace yard
