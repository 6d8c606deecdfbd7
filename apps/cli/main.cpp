// tavolin: show, convert and render Go game records without a window.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "IconvTextDecoder.h"
#include "NativeFiles.h"
#include "StandardStreams.h"

namespace pel::cli {
namespace {

// Each entry holds the name, the synopsis and summary for the help, the flags given to ParseArgs
// (options that take a value, switches, and a count that is 1 for every command but convert, whose
// many inputs take SIZE_MAX) and the function that runs it. Help lists the entries in this order.
const Command kCommands[] = {
    {"data", "tavolin data [--options OPT] [--make-moves] (--data STR | FILE)",
     "Reads the game and prints its Data string.",
     {{"--options", "--data"}, {"--make-moves"}, 1}, RunData},
    {"show", "tavolin show [--options OPT] [--move N] [--make-moves] (--data STR | FILE)",
     "Prints the position: one line per row ('.' empty, 'X' black, 'O' white, '#' label,\n"
     "    '+' mark, 'H' housing), then the counters and the replace notes.",
     {{"--options", "--data", "--move"}, {"--make-moves"}, 1}, RunShow},
    {"options", "tavolin options [OPT]",
     "Applies the Option string OPT (if given) to the editor's board and prints its Option string.",
     {{}, {}, 1}, RunOptions},
    {"render",
     "tavolin render [--options OPT] [--size WxH] [--move N] [--view L,T,R,B] [--image-back]\n"
     "                 [--make-moves] (--data STR | FILE) -o OUT.png",
     "Paints the board as the editor shows it (341x340 unless --size says otherwise) and\n"
     "    writes it as a PNG (-o - writes it to standard output). --view zooms to columns\n"
     "    L..R and rows T..B (20 is the ruler); --image-back shows the ornament around the board.",
     {{"--options", "--data", "--move", "--size", "--view", "-o", "--output"}, {"--image-back", "--make-moves"}, 1},
     RunRender},
    {"control", "tavolin control [--size WxH] [SCRIPT]",
     "Runs a script against one headless control as a page creates it (474x350 unless\n"
     "    --size says otherwise; no sound, timers tick only on 'tick'). SCRIPT is a file, or\n"
     "    standard input when absent or '-'; one statement a line, texts as JSON strings:\n"
     "      put NAME VALUE | get NAME         an ITavolin property by name or #DISPID\n"
     "      open STR                          open a record file through the editor\n"
     "      action NAME | press NAME          run an action, click a button, menu item or tab\n"
     "      type NAME STR | select NAME STR   type into an edit, choose an item\n"
     "      key CHORD | click X Y [right] [ctrl] [shift] | tick [N]\n"
     "      read NAME | board                 a control's state as JSON, the position\n"
     "      window main | window UserBoard [N] | close\n"
     "    Message boxes print 'box CAPTION TEXT' and wait for 'press OK|Cancel|Yes|No';\n"
     "    dialogs print 'dialog NAME CAPTION' and take the statements until they close.\n"
     "    A statement that cannot run stops the script: 'LINE: reason' on stderr, status 1.",
     {{"--size"}, {}, 1}, RunControl},
    {"snippet", "tavolin snippet [--options OPT] [--size WxH] [--info STR] [--text STR] (--data STR | FILE)",
     "Prints the control's HTML snippet (HtmlObject) byte for byte, CR LF line ends, after\n"
     "    opening FILE through the editor (or putting --data), then putting --info and --text.",
     {{"--options", "--data", "--size", "--info", "--text"}, {}, 1}, RunSnippet},
    {"info", "tavolin info FILE",
     "Opens the record file through the editor and prints the Info string it then holds.",
     {{}, {}, 1}, RunInfo},
    {"convert",
     "tavolin convert [--options OPT] [--to sgf|bdw] [--charset utf-8|cp949] INPUT... (-o OUT | -d DIR)",
     "Opens each record file as the editor does (with its information and commentary) and\n"
     "    writes it as SGF (FF[4], UTF-8 unless --charset cp949) or BDW: one file to OUT, or\n"
     "    each into DIR with the new extension. Unreadable files are reported and skipped;\n"
     "    an input is never overwritten. Many files show their progress on a terminal and\n"
     "    end with a summary.",
     {{"--options", "--to", "--charset", "-o", "--output", "-d", "--dir"}, {}, SIZE_MAX},
     RunConvert},
    {"page",
     "tavolin page [--options OPT] [--size WxH] [--info STR] [--text STR] [--inline] [--web DIR]\n"
     "               (--data STR | FILE) -o PAGE.html",
     "Writes a page with the snippet of that game and the web control beside it\n"
     "    (pelmorat.js, pelmorat.wasm, pelmorat-extra.wasm, pelmorat-wasm.js, pelmorat-async.js next\n"
     "    to the page,"
     " or inside it with --inline); it opens from disk or from a server. --web names the folder of the\n"
     "    web build (default: $PELMORAT_WEB_DIR, else share/pelmorat/web beside the program, else\n"
     "    the web build of the source tree it was built from). The page's\n"
     "    folder is made where it is missing. The snippet carries no board size: a game on\n"
     "    another board than 19 lines is published with a warning.",
     {{"--options", "--data", "--size", "--info", "--text", "--web", "-o", "--output"}, {"--inline"}, 1}, RunPage},
};

// %.*s with an explicit length is used because synopsis and summary are string views that need not
// end in a NUL; printf's precision must be an int.
void PrintCommand(std::FILE* out, const Command& c) {
  std::fprintf(out, "  %.*s\n    %.*s\n\n", static_cast<int>(c.synopsis.size()), c.synopsis.data(),
               static_cast<int>(c.summary.size()), c.summary.data());
}

// Declared ahead so PrintHelp, defined next, can end every help text with the options.
void PrintOptions(std::FILE* out);

// The whole help, or one command's with the options they share.
void PrintHelp(std::FILE* out, const Command* only = nullptr) {
  std::fprintf(out, "tavolin - Go game records on the command line\n\nUsage:\n");
  // With a command, only that entry is printed; without one, all entries plus the --version line.
  // The options follow in both cases.
  if (only) {
    PrintCommand(out, *only);
  } else {
    for (const Command& c : kCommands) PrintCommand(out, c);
    std::fprintf(out, "  tavolin --version\n    Prints the program's name and version.\n\n");
  }
  PrintOptions(out);
}

void PrintOptions(std::FILE* out) {
  std::fprintf(out,
               "Options:\n"
               "  --options OPT   an Option string applied first (it carries the board size,\n"
               "                  e.g. \"BoardSize=9;\"); the board starts as the editor's:\n"
               "                  19 lines, wooden look, ruler on, sound off\n"
               "  --data STR      a Data string, e.g. \"P=B,1;O1=B,4,4;O2=W,16,16;\"\n"
               "  FILE            a record file instead: .bdl, .bdt, .b01-.b99, .bdx, .bdw,\n"
               "                  .sgf, .mgt or .eps; its messages go to stderr\n"
               "  --make-moves    turn the numbered stones of a diagram (.bdt, split part, .eps)\n"
               "                  into moves; on a terminal a missing move is asked for\n"
               "                  (D4 or 4,4; an empty answer stops)\n"
               "  --move N        show the position after move N\n"
               "  --size WxH      the size in pixels of the board (render) or of the control\n"
               "                  (control, snippet)\n"
               "  --help          this text (after a command: that command's)\n"
               "  -               standard input for a record FILE (its content picks the\n"
               "                  reader; convert takes it with -o) or a control SCRIPT,\n"
               "                  standard output for render -o\n\n"
               "Text is read and written as UTF-8; characters that code page 949 cannot hold\n"
               "become '?' (with a warning on stderr). On a terminal, control characters in the\n"
               "game's texts are shown as escapes (\\x1b); into a pipe or file they pass as they are.\n"
               "Exit status: 0 done, 1 the game could not be loaded (a file that cannot be opened,\n"
               "is too large, or holds nothing readable; control: a statement stopped the script;\n"
               "convert: any file failed), 2 usage error.\n");
}

// Exact, case-sensitive match on the command name; null for an unknown name.
const Command* FindCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace
}  // namespace pel::cli

int main(int argc, char** argv) {
  using namespace pel::cli;
  pel::HoldStandardStreams();
  pel::ReportFileSizeLimitAsError();
  // Without a command the full help goes to stderr with status 2, the usage-error status the help
  // itself documents.
  if (argc < 2) {
    PrintHelp(stderr);
    return 2;
  }
  const std::string name = argv[1];
  // The version is accepted with or without dashes; standard output is finished like every other
  // successful exit.
  if (name == "--version" || name == "version") {
    std::printf("tavolin %s\n", PELMORAT_VERSION);
    return pel::FinishStandardOutput("tavolin " + name, 0);
  }
  if (name == "--help" || name == "-h" || name == "help") {
    // "help CMD": that command's help.
    const Command* about = argc > 2 ? FindCommand(argv[2]) : nullptr;
    // "help" alone prints all commands, but an unknown name after it is a usage error with status
    // 2.
    if (argc > 2 && !about) {
      // Text from the command line is passed through EscapeControls before it is echoed, so
      // control characters do not reach the terminal raw.
      std::fprintf(stderr, "tavolin: unknown command '%s' (try 'tavolin --help')\n", EscapeControls(argv[2]).c_str());
      return 2;
    }
    PrintHelp(stdout, about);
    return pel::FinishStandardOutput("tavolin " + name, 0);
  }
  const Command* command = FindCommand(name);
  if (!command) {
    std::fprintf(stderr, "tavolin: unknown command '%s' (try 'tavolin --help')\n", EscapeControls(name).c_str());
    return 2;
  }
  // --help or -h anywhere after the command prints that command's help before any other argument
  // is parsed, so other arguments are never checked and even an option's value spelled "--help"
  // triggers it.
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      PrintHelp(stdout, command);
      return pel::FinishStandardOutput("tavolin " + name, 0);
    }
  }
  // SGF files in charsets other than the core's own are read through iconv.
  pel::SetDefaultTextDecoder(&pel::NativeTextDecoder());
  int status = 1;
  try {
    // Arguments from index 2 on are parsed against the command's flags, and the command's return
    // value becomes the status.
    status = command->run(ParseArgs(command->name.data(), command->flags, argc, argv, 2));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "tavolin %s: %s (try 'tavolin --help')\n", name.c_str(), EscapeControls(e.what()).c_str());
    status = 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavolin %s: %s\n", name.c_str(), EscapeControls(e.what()).c_str());
    status = 1;
  }
  // Every path, including errors, finishes standard output here, and the status it returns is the
  // one the program exits with.
  status = pel::FinishStandardOutput("tavolin " + name, status);
  // Lost characters no file report has told yet.
  if (const std::string lost = TakeCommandLineLoss(); !lost.empty())
    std::fprintf(stderr, "tavolin: warning: %s\n", lost.c_str());
  return status;
}
