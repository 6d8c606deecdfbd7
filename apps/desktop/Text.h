#pragma once
// Text at the widget edge: the core keeps code page 949 bytes, widgets take
// Unicode. Descriptions are UTF-8 already.

#include <QString>
#include <string>
#include <string_view>

#include "text/Cp949.h"

namespace pel::desktop {

inline QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString FromCp949(std::string_view cp949) { return FromUtf8(Cp949ToUtf8(cp949)); }

inline std::string ToCp949(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp949(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace pel::desktop
