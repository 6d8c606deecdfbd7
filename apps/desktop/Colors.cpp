#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include "widgets/FormDesc.h"

namespace pel::desktop {

QColor ToQColor(TColor color) {
  if (color == clDefaultColor) return {};
  if (color & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    // The classic system colour indices the descriptions use.
    switch (color & 0xFFu) {
      case 5: return palette.color(QPalette::Base);        // window background
      case 8: return palette.color(QPalette::Text);        // window text
      case 13: return palette.color(QPalette::Highlight);
      case 14: return palette.color(QPalette::HighlightedText);
      case 15: return palette.color(QPalette::Button);     // button face
      case 16: return palette.color(QPalette::Dark);       // button shadow
      case 18: return palette.color(QPalette::ButtonText);
      default: return palette.color(QPalette::Window);
    }
  }
  return QColor(GetR(color), GetG(color), GetB(color));
}

}  // namespace pel::desktop
