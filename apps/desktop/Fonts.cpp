#include "Fonts.h"

#include <QStringList>

#include "Text.h"
#include "platform/Glyphs.h"

namespace pel::desktop {

QFont ToQFont(const TFontDesc& desc) {
  const QString name = FromUtf8(desc.Name);
  // Korean text in a Latin face falls back to the Korean face, as the board's
  // glyphs do.
  QStringList families;
  if (IsKoreanFace(desc.Name)) {
    families = {"NanumGothic", "Baekmuk Gulim"};
  } else if (name.isEmpty() || name.compare("Arial", Qt::CaseInsensitive) == 0) {
    families = {"Liberation Sans", "NanumGothic"};
  } else {
    families = {name, "NanumGothic"};
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(desc.Height > 0 ? desc.Height : 13);
  font.setBold(desc.Bold);
  return font;
}

}  // namespace pel::desktop
