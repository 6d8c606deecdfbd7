/*
 * Keeps states in a vector with an index on the current one. Record drops redo states, then
 * appends, or in a typing run replaces. Trim then drops the oldest states. Modified compares with
 * the copy taken at Reset or MarkSaved.
 */
#include "forms/EditHistory.h"

#include <utility>

namespace pel {

TEditHistory::TEditHistory(size_t maxStates, size_t maxBytes)
    : states_(1), maxStates_(maxStates < 2 ? 2 : maxStates), maxBytes_(maxBytes) {}

void TEditHistory::Reset(TGameState state) {
  states_.clear();
  states_.push_back(std::move(state));
  index_ = 0;
  lastKind_ = TChangeKind::ckGame;
  saved_ = states_.front();
}

bool TEditHistory::Record(TGameState state, TChangeKind kind) {
  if (state == Current()) return false;
  states_.resize(index_ + 1);
  // A run of typing is one step, unless its start is what the file holds:
  // that state stays reachable.
  const bool run = kind != TChangeKind::ckGame && kind == lastKind_ && index_ > 0 && !(Current() == saved_);
  if (run) {
    states_[index_] = std::move(state);
  } else {
    states_.push_back(std::move(state));
    ++index_;
  }
  lastKind_ = kind;
  Trim();
  return true;
}

const TGameState& TEditHistory::Undo() {
  if (CanUndo()) --index_;
  lastKind_ = TChangeKind::ckGame;
  return Current();
}

const TGameState& TEditHistory::Redo() {
  if (CanRedo()) ++index_;
  lastKind_ = TChangeKind::ckGame;
  return Current();
}

void TEditHistory::Trim() {
  size_t bytes = 0;
  for (const TGameState& s : states_) bytes += s.Bytes();
  size_t drop = 0;
  // drop stays below index_, so the current and redo states survive even over maxBytes_. Four
  // states at index 3 with maxStates 3 drop one, and index becomes 2.
  while (drop < index_ && (states_.size() - drop > maxStates_ || bytes > maxBytes_)) {
    bytes -= states_[drop].Bytes();
    ++drop;
  }
  if (drop == 0) return;
  states_.erase(states_.begin(), states_.begin() + static_cast<std::ptrdiff_t>(drop));
  index_ -= drop;
}

}  // namespace pel
