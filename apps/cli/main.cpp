// tavolin: show, convert and render Go game records without a window.

#include <cstdio>
#include <exception>
#include <string>

#include "Commands.h"

namespace pel::cli {
namespace {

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
     "    writes it as a PNG. --view zooms to columns L..R and rows T..B (20 is the ruler);\n"
     "    --image-back shows the ornament around the board.",
     {{"--options", "--data", "--move", "--size", "--view", "-o", "--output"}, {"--image-back", "--make-moves"}, 1},
     RunRender},
    {"snippet",
     "tavolin snippet [--options OPT] [--size WxH] [--info STR] [--text STR] (--data STR | FILE)",
     "Prints the control's HTML snippet (HtmlObject, CR LF line ends) after opening FILE\n"
     "    through the editor or putting --data, then putting --info and --text.",
     {{"--options", "--data", "--size", "--info", "--text"}, {}, 1}, RunSnippet},
    {"page",
     "tavolin page [--options OPT] [--size WxH] [--info STR] [--text STR] [--inline] [--web DIR]\n"
     "               (--data STR | FILE) -o PAGE.html",
     "Writes a page with the snippet of that game and the web control beside it\n"
     "    (pelmorat.js, pelmorat.wasm, pelmorat-wasm.js next to the page, or inside it with\n"
     "    --inline); it opens from disk or from a server. --web names the folder of the\n"
     "    web build (default: $PELMORAT_WEB_DIR, else build/web of this source tree).",
     {{"--options", "--data", "--size", "--info", "--text", "--web", "-o", "--output"}, {"--inline"}, 1}, RunPage},
};

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "tavolin - Go game records on the command line\n\n"
               "Usage:\n");
  for (const Command& c : kCommands)
    std::fprintf(out, "  %.*s\n    %.*s\n\n", static_cast<int>(c.synopsis.size()), c.synopsis.data(),
                 static_cast<int>(c.summary.size()), c.summary.data());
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
               "  --help          this text\n\n"
               "Text is read and written as UTF-8. Exit status: 0 done, 1 the game could not be\n"
               "loaded, 2 usage error.\n");
}

const Command* FindCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace
}  // namespace pel::cli

int main(int argc, char** argv) {
  using namespace pel::cli;
  if (argc < 2) {
    PrintHelp(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(stdout);
    return 0;
  }
  const Command* command = FindCommand(name);
  if (!command) {
    std::fprintf(stderr, "tavolin: unknown command '%s' (try 'tavolin --help')\n", name.c_str());
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      PrintHelp(stdout);
      return 0;
    }
  }
  try {
    return command->run(ParseArgs(command->name.data(), command->flags, argc, argv, 2));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "tavolin %s: %s (try 'tavolin --help')\n", name.c_str(), e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavolin %s: %s\n", name.c_str(), e.what());
    return 1;
  }
}
