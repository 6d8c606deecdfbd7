/*
 * Turns a CP949 filter of description|patterns pairs into Qt name filters: "SGF|*.sgf; *.gib"
 * gives "SGF (*.sgf *.gib)"; an unpaired last part is dropped and empty patterns become "*".
 */
#include "FileFilter.h"

#include "Text.h"

namespace pel::desktop {

QStringList NameFilters(std::string_view filter) {
  const QStringList parts = FromCp949(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    patterns.removeAll(QString());
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters;
}

}  // namespace pel::desktop
