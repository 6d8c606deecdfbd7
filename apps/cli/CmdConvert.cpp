// tavolin convert: record files to SGF or BDW, one file to OUT or each into DIR.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CliRecord.h"
#include "CliText.h"
#include "Commands.h"
#include "NativeFiles.h"
#include "text/Cp949.h"
#include "formats/RecordFile.h"
#include "forms/RecordExport.h"

namespace pel::cli {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Files are told apart by what they are, not by their names: a hard link
// or a symbolic link to an input is that input. A name that leads to no file
// yet is none of them.
bool Taken(const std::set<TFileId>& taken, const fs::path& path) {
  TFileId id;
  return FileIdOf(path.string(), id) && taken.count(id);
}

// The progress line on a terminal: drawn over itself, wiped before any other output.
class TProgress {
 public:
  explicit TProgress(bool shown) : shown_(shown) {}
  void Show(size_t n, size_t total, const std::string& name) {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", n, total, EscapeControls(name).c_str());
    std::fflush(stderr);
  }
  void Wipe() {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  }

 private:
  bool shown_;
};

}  // namespace

int RunConvert(const Args& args) {
  const std::vector<std::string>& inputs = args.positionals;
  const std::string* out = args.Value("-o") ? args.Value("-o") : args.Value("--output");
  const std::string* dir = args.Value("-d") ? args.Value("-d") : args.Value("--dir");
  if (inputs.empty()) throw UsageError("no input file given");
  if (!out == !dir) throw UsageError("give either -o OUT (one input) or -d DIR");
  if (out && inputs.size() > 1) throw UsageError("-o writes one file; use -d DIR for several inputs");
  // Standard input has no name to make an output's name of.
  if (dir && std::find(inputs.begin(), inputs.end(), "-") != inputs.end())
    throw UsageError("standard input (-) is converted with -o OUT");

  TExportOptions options;
  if (const std::string* o = args.Value("--options")) options.OptionString = FromCommandLine(*o, "--options");
  std::string to = args.Value("--to") ? Lower(*args.Value("--to")) : std::string();
  if (to.empty()) to = out && Lower(fs::path(*out).extension().string()) == ".bdw" ? "bdw" : "sgf";
  if (to != "sgf" && to != "bdw") throw UsageError("--to takes sgf or bdw, not '" + to + "'");
  options.Format = to == "bdw" ? TExportFormat::efBdw : TExportFormat::efSgf;
  if (const std::string* c = args.Value("--charset")) {
    const std::string cs = Lower(*c);
    if (cs == "utf-8" || cs == "utf8") options.Charset = TSgfCharset::csUtf8;
    else if (cs == "cp949" || cs == "euc-kr") options.Charset = TSgfCharset::csEucKr;
    else throw UsageError("--charset takes utf-8 or cp949, not '" + *c + "'");
  }

  std::set<TFileId> taken;  // inputs, and outputs written so far
  for (const std::string& in : inputs) {
    TFileId id;
    if (FileIdOf(in, id)) taken.insert(id);
  }
  if (dir) {
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (!fs::is_directory(*dir)) {
      std::fprintf(stderr, "tavolin convert: cannot create the folder %s: %s\n", EscapeControls(*dir).c_str(),
                   ec ? ec.message().c_str() : "a file of that name is in the way");
      return 1;
    }
  }

  TProgress progress(inputs.size() > 1 && ::isatty(STDERR_FILENO));
  size_t written = 0;
  auto fail = [&](const std::string& input, const std::string& reason) {
    progress.Wipe();
    std::fprintf(stderr, "tavolin convert: %s: %s\n", EscapeControls(input).c_str(), EscapeControls(reason).c_str());
  };
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string& input = inputs[i];
    progress.Show(i + 1, inputs.size(), input);

    // Into DIR: the input's name with the new extension, or its whole name
    // with the extension added when another file of this run has that name.
    fs::path target;
    const bool toStdout = out && *out == "-";
    if (toStdout) {
      // "-" is standard output, as for other tools.
    } else if (out) {
      target = *out;
      if (Taken(taken, target)) {
        fail(input, "will not overwrite an input file (" + *out + ")");
        continue;
      }
    } else {
      const fs::path name = fs::path(input).filename();
      fs::path natural = fs::path(*dir) / name.stem();
      natural += "." + to;
      fs::path whole = fs::path(*dir) / name;
      whole += "." + to;
      for (const fs::path& candidate : {natural, whole}) {
        if (!Taken(taken, candidate)) {
          target = candidate;
          break;
        }
      }
      if (target.empty()) {
        fail(input, "its output would overwrite an input or another output");
        continue;
      }
    }

    if (const std::string why = input == "-" ? std::string() : WhyUnreadable(input, kMaxRecordFileSize);
        !why.empty()) {
      fail(input, "cannot read it: " + why);
      continue;
    }
    // A FIFO or a device is refused before the input is even read.
    if (const std::string why = toStdout ? std::string() : WhyUnwritable(target.string()); !why.empty()) {
      fail(input, "cannot write " + target.string() + ": " + why);
      continue;
    }
    std::vector<uint8_t> stdinBytes;
    if (input == "-" && !ReadRecordInput(input, stdinBytes)) continue;
    const TExportResult result =
        input == "-" ? ExportRecordData(input, stdinBytes, options) : ExportRecordFile(input, options);
    // What the reader and the writer could not carry over: one line a file.
    if (!result.Notes.empty()) {
      std::string line;
      for (const std::string& note : result.Notes) {
        if (!line.empty()) line += ' ';
        line += Cp949ToUtf8(note);
      }
      progress.Wipe();
      std::fprintf(stderr, "tavolin convert: %s: %s\n", EscapeControls(input).c_str(), EscapeControls(line).c_str());
    }
    if (!result.Ok) {
      fail(input, Cp949ToUtf8(result.Error));
      continue;
    }
    // Whole or not at all: a full disk leaves no cut-off game that reads as a shorter one.
    if (toStdout) {
      if (std::fwrite(result.Bytes.data(), 1, result.Bytes.size(), stdout) != result.Bytes.size() ||
          std::fflush(stdout) != 0) {
        fail(input, "cannot write to standard output");
        continue;
      }
      ++written;
      continue;
    }
    std::string error;
    if (!WriteFileAtomically(target.string(), result.Bytes, error)) {
      fail(input, "cannot write " + error);
      continue;
    }
    if (TFileId id; FileIdOf(target.string(), id)) taken.insert(id);
    ++written;
  }
  progress.Wipe();
  const size_t failed = inputs.size() - written;
  if (inputs.size() > 1)
    std::printf("%zu files: %zu written, %zu failed\n", inputs.size(), written, failed);
  return failed ? 1 : 0;
}

}  // namespace pel::cli
