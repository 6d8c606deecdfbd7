#pragma once
// An open dialog's filter as the forms give it ("description|patterns|..."
// with patterns separated by ";") as Qt name filters. The description is
// shown as written; the patterns Qt filters with follow it in parentheses,
// which the dialog hides.

#include <QStringList>
#include <string_view>

namespace pel::desktop {

// filter in code page 949.
QStringList NameFilters(std::string_view filter);

}  // namespace pel::desktop
