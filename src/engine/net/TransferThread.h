#pragma once

#include <memory>

namespace yard {

struct TransferState;

/// The one background thread that carries out all web transfers. It starts with the first of them.
namespace TransferThread {

void Add(std::shared_ptr<TransferState> transfer);
/// Has the thread drop the connections of transfers that were ended from outside.
void DropEnded();

} // namespace TransferThread
} // namespace yard
