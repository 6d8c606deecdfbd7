#pragma once
// The editor's changes as whole published states: undo and redo step between
// them, and the state last opened or saved tells whether there is unsaved work.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Rect.h"

namespace pel {

// What a file holds of the editor, and what a load changes besides.
struct TGameState {
  std::string FileName;  // the form's caption: the file the game came from or went to
  int32_t BoardSize = 19;
  TRect View;        // the view rectangle, also in Data: changed without an event
  std::string Data;  // the Data string
  std::string Info;  // the Info string
  std::string Text;  // the Text string
  bool operator==(const TGameState&) const = default;
  size_t Bytes() const { return FileName.size() + Data.size() + Info.size() + Text.size(); }
};

// Typing runs: a change of the same kind right after another replaces it, so
// that one undo takes back a run of typing rather than a letter.
enum class TChangeKind : uint8_t { ckGame, ckComment, ckInfo };

class TEditHistory {
 public:
  // The oldest states go first beyond either bound; the current one stays.
  explicit TEditHistory(size_t maxStates = 200, size_t maxBytes = size_t{64} << 20);

  // A fresh history of one state, which counts as saved.
  void Reset(TGameState state);
  // A new current state; redo is gone. False when it equals the current one.
  bool Record(TGameState state, TChangeKind kind);
  const TGameState& Current() const { return states_[index_]; }

  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ + 1 < states_.size(); }
  // The state to show after the step; the current one when there is none.
  const TGameState& Undo();
  const TGameState& Redo();

  // The current state now belongs to another file (saved under a new name).
  void RenameCurrent(const std::string& fileName) { states_[index_].FileName = fileName; }
  // The current state is what the file now holds.
  void MarkSaved() { saved_ = Current(); }
  bool Modified() const { return !(Current() == saved_); }
  const TGameState& Saved() const { return saved_; }
  size_t Count() const { return states_.size(); }

 private:
  void Trim();

  std::vector<TGameState> states_;
  size_t index_ = 0;
  TChangeKind lastKind_ = TChangeKind::ckGame;
  TGameState saved_;
  size_t maxStates_;
  size_t maxBytes_;
};

}  // namespace pel

namespace pel {

// While one is alive, the editor's own rewrites of the game are not changes.
class TQuietScope {
 public:
  explicit TQuietScope(int& depth) : depth_(depth) { ++depth_; }
  ~TQuietScope() { --depth_; }
  TQuietScope(const TQuietScope&) = delete;
  TQuietScope& operator=(const TQuietScope&) = delete;

 private:
  int& depth_;
};

}  // namespace pel
