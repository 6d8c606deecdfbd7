// tavolin control: a script drives one headless control as a page creates it.
#include <cstdio>
#include <string>
#include <vector>

#include "CliBoard.h"
#include "CliText.h"
#include "Commands.h"
#include "ControlHost.h"
#include "NativeFiles.h"
#include "formats/RecordFile.h"

namespace pel::cli {

int RunControl(const Args& args) {
  int w = 474, h = 350;
  if (const std::string* size = args.Value("--size")) ParseSize("--size", *size, w, h);

  // A script has the size limit of a record file, whether it comes from a file or standard input.
  std::string text;
  const bool fromStdin = args.positionals.empty() || args.positionals[0] == "-";
  const std::string name = fromStdin ? std::string("from standard input") : EscapeControls(args.positionals[0]);
  if (fromStdin) {
    char block[65536];
    size_t n = 0;
    while (text.size() <= kMaxRecordFileSize && (n = std::fread(block, 1, sizeof block, stdin)) > 0)
      text.append(block, n);
    if (text.size() > kMaxRecordFileSize) {
      std::fprintf(stderr, "tavolin control: cannot read the script %s: it is larger than %ju MB\n", name.c_str(),
                   kMaxRecordFileSize >> 20);
      return 1;
    }
    if (std::ferror(stdin)) {
      std::fprintf(stderr, "tavolin control: cannot read the script %s\n", name.c_str());
      return 1;
    }
  } else {
    std::vector<uint8_t> bytes;
    if (!TryReadFileBytes(args.positionals[0], bytes)) {
      std::string why = WhyUnreadable(args.positionals[0], kMaxRecordFileSize);
      if (why.empty()) why = "it could not be read";
      std::fprintf(stderr, "tavolin control: cannot read the script %s: %s\n", name.c_str(), why.c_str());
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
