#pragma once
// Text between tavolin and the terminal. The core holds code page 949; the
// command line and the terminal speak UTF-8. Text that comes from a record or
// a string given by someone else may hold control characters, which must not
// reach a terminal as they are (they could move the cursor, retitle the window
// or worse).

#include <string>
#include <string_view>

namespace pel::cli {

// Whether standard output is a terminal.
bool StdoutIsTerminal();

// Control characters (C0, DEL and C1) written as escapes: "\x1b" for the C0
// ones and DEL, "\u009b" for the C1 ones. Everything else stays as it is,
// and so do the characters in `keep` (e.g. "\n" for a text of several lines).
std::string EscapeControls(std::string_view utf8, std::string_view keep = {});

// Writes text that came from a record or string (UTF-8) to standard output:
// escaped when standard output is a terminal, byte for byte otherwise.
void WriteUserText(std::string_view utf8);

// Command-line text (UTF-8) in code page 949. Characters that the code page
// cannot hold, and malformed UTF-8, become "?"; they are counted with the
// name of the option they came from (e.g. "--info"), to be told once.
std::string FromCommandLine(std::string_view utf8, std::string_view from = {});

// What command-line text lost so far, as one sentence ("--info, --text: 2
// characters that code page 949 cannot hold became '?'."), once: empty when
// nothing was lost or it was taken before. A file's own report carries it on
// its line; the run tells what is left at its end.
std::string TakeCommandLineLoss();

}  // namespace pel::cli
