/*
 * Wires a table to a headless window: Resize sizes the window and the table together, and Update
 * paints only after an invalidation.
 */
#include "render/HeadlessWindow.h"

#include "board/BadukTable.h"

namespace pel {

HeadlessBoard::HeadlessBoard(ZBadukTable& table, int width, int height, Glyphs* glyphs, PixelFormat format)
    : table_(table), window_(width, height, format),
      painter_(std::make_unique<BoardPainter>(table, window_, glyphs)) {}

void HeadlessBoard::Resize(int width, int height) {
  window_.SetClientSize(width, height);
  table_.SetClientSize(window_.ClientWidth(), window_.ClientHeight());
}

bool HeadlessBoard::Update() {
  if (!window_.Dirty()) return false;
  // Cleared before Paint, so an invalidation raised while painting stays pending.
  window_.ClearDirty();
  painter_->Paint();
  return true;
}

}  // namespace pel
