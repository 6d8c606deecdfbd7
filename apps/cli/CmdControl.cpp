// tavolin control: a script drives one headless control as a page creates it.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "CliBoard.h"
#include "Commands.h"
#include "ControlHost.h"
#include "formats/RecordFile.h"

namespace pel::cli {

int RunControl(const Args& args) {
  int w = 474, h = 350;
  if (const std::string* size = args.Value("--size")) ParseSize("--size", *size, w, h);

  std::string text;
  if (args.positionals.empty() || args.positionals[0] == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::vector<uint8_t> bytes;
    if (!TryReadFileBytes(args.positionals[0], bytes)) {
      std::fprintf(stderr, "tavolin control: cannot read the script %s\n", args.positionals[0].c_str());
      return 1;
    }
    text.assign(bytes.begin(), bytes.end());
  }

  TScript script(std::move(text));
  TControlHost host(script, w, h);
  const bool ok = host.Run();
  std::fflush(stdout);
  return ok ? 0 : 1;
}

}  // namespace pel::cli
