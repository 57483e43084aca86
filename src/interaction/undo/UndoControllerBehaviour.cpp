/*
 * Keeps the undo history as a list with a cursor. Entries up to _position can still be undone, and
 * those behind it have been undone but stay listed. Every insertion or removal must move the
 * cursor along with the entries.
 */
#include "interaction/undo/UndoControllerBehaviour.h"

#include <algorithm>

namespace yard {

void UndoControllerBehaviour::Dispose() {
    _history.clear();
    _position = -1;
    // A newer instance may have taken over main, and must keep it.
    if (main == this) main = nullptr;
}

void UndoControllerBehaviour::RegisterAction(std::shared_ptr<IUndoableAction> action) {
    if (!main || !action) return;
    auto& history = main->_history;
    const auto index = static_cast<std::ptrdiff_t>(main->_position + 1);
    // The new entry goes right after the cursor, ahead of undone ones. With A, B, C and C undone,
    // adding D gives A, B, D, C and moves the cursor from 1 to 2.
    history.insert(history.begin() + index, std::move(action));
    ++main->_position;
}

void UndoControllerBehaviour::DeregisterAction(const IUndoableAction* action) {
    if (!main || !action) return;
    auto& history = main->_history;
    const auto found = std::find_if(history.begin(), history.end(), [&](const std::shared_ptr<IUndoableAction>& entry) {
        return entry.get() == action;
    });
    if (found == history.end()) return;
    const auto index = static_cast<int>(found - history.begin());
    // Removing an entry at or before the cursor shifts the rest down by one, so the cursor
    // follows.
    if (main->_position >= index) --main->_position;
    history.erase(found);
}

IUndoableAction* UndoControllerBehaviour::FindRelevantAction(const Object& object) {
    if (!main) return nullptr;
    for (const auto& entry : main->_history) {
        if (entry->IsRelatedTo(object)) return entry.get();
    }
    return nullptr;
}

void UndoControllerBehaviour::Undo() {
    if (!main) return;
    // Entries whose objects have all gone by other means (a pin torn out, a group emptied) would only announce a
    // removal that removes nothing: they leave the history instead.
    while (main->_position >= 0) {
        // This copy keeps the entry alive if it leaves the history during the calls below.
        const std::shared_ptr<IUndoableAction> entry = main->_history[static_cast<std::size_t>(main->_position)];
        if (entry->HasAnythingLeft()) {
            // The cursor moves first: if destroying the objects makes them call Forget, the entry
            // is then past the cursor and DeregisterAction does not lower it a second time.
            --main->_position;
            entry->Undo();
            return;
        }
        DeregisterAction(entry.get());
    }
}

void UndoControllerBehaviour::ClearHistory() {
    if (!main) return;
    main->_history.clear();
    main->_position = -1;
}

} // namespace yard
