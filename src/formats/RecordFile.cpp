#include "formats/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "platform/BusyCursor.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

// "아직 지원되지 않는 파일 형식입니다"
constexpr std::string_view kMsgUnsupported =
    "\xBE\xC6\xC1\xF7 \xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xC6\xC4\xC0\xCF "
    "\xC7\xFC\xBD\xC4\xC0\xD4\xB4\xCF\xB4\xD9";

// "기보 화일이 너무 큽니다. 64MB가 넘는 화일은 열지 않습니다."
constexpr std::string_view kMsgTooLarge =
    "\xB1\xE2\xBA\xB8 \xC8\xAD\xC0\xCF\xC0\xCC \xB3\xCA\xB9\xAB \xC5\xAE\xB4\xCF\xB4\xD9. 64MB"
    "\xB0\xA1 \xB3\xD1\xB4\xC2 \xC8\xAD\xC0\xCF\xC0\xBA \xBF\xAD\xC1\xF6 \xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9.";

// "화일에서 읽을 수 있는 기보를 찾지 못했습니다."
constexpr std::string_view kMsgNothingFound =
    "\xC8\xAD\xC0\xCF\xBF\xA1\xBC\xAD \xC0\xD0\xC0\xBB \xBC\xF6 \xC0\xD6\xB4\xC2 \xB1\xE2\xBA\xB8"
    "\xB8\xA6 \xC3\xA3\xC1\xF6 \xB8\xF8\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.";

std::string Upper(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// While a file is read: busy pointer, no sound, no stones drawn. Afterwards
// sound and stones are on again whatever they were, also after an error.
class TLoadScope {
 public:
  explicit TLoadScope(ZBadukTable& table) : table_(table), busy_(DefaultBusyCursor()) {
    table_.SetSoundEnabled(false);
    table_.SetShowStone(false);
  }
  ~TLoadScope() {
    table_.SetShowStone(true);
    table_.SetSoundEnabled(true);
  }
  TLoadScope(const TLoadScope&) = delete;
  TLoadScope& operator=(const TLoadScope&) = delete;

 private:
  ZBadukTable& table_;
  TBusyScope busy_;
};

// Reads the bytes of one kind of file, from disk or from memory.
class TSource {
 public:
  virtual ~TSource() = default;
  virtual TFileRead Get(std::span<const uint8_t>& bytes) = 0;
  virtual const std::string& Name() const = 0;
};

class TFileSource : public TSource {
 public:
  explicit TFileSource(const std::string& fileName) : name_(fileName) {}
  TFileRead Get(std::span<const uint8_t>& bytes) override {
    const TFileRead read = ReadFileBytes(name_, data_);
    bytes = data_;
    return read;
  }
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  std::vector<uint8_t> data_;
};

class TMemorySource : public TSource {
 public:
  TMemorySource(std::string_view fileName, std::span<const uint8_t> bytes) : name_(fileName), bytes_(bytes) {}
  TFileRead Get(std::span<const uint8_t>& bytes) override {
    bytes = bytes_;
    return TFileRead::frRead;
  }
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  std::span<const uint8_t> bytes_;
};

// A file of any kind that cannot be opened is the platform's file error; one
// above the limit is refused with a message of our own before it is read.
bool Accept(ZBadukTable& table, TFileRead read, const std::string& fileName) {
  switch (read) {
    case TFileRead::frRead: return true;
    case TFileRead::frCannotOpen: throw CannotOpenFile(fileName);
    case TFileRead::frTooLarge: break;
  }
  ShowRecordTooLarge(table.UiServices());
  return false;
}

void Load(ZBadukTable& table, TSource& source, TRecordLoad& result) {
  result = TRecordLoad{};
  TLoadScope scope(table);
  table.ClearGame(false);
  // An empty caption is the platform's standard caption of the icon.
  auto unsupported = [&] { table.UiServices().MessageBox(kMsgUnsupported, {}, mbOK | mbIconWarning); };
  // A name with an extension decides before anything is read.
  const bool named = !RecordExtension(source.Name()).empty();
  TRecordKind kind = RecordKindOf(source.Name());
  if (named && kind == TRecordKind::rkNone) {
    unsupported();
    return;
  }
  std::span<const uint8_t> bytes;
  if (!Accept(table, source.Get(bytes), source.Name())) {
    result.FoundNothing = true;
    return;
  }
  if (!named) kind = SniffRecordKind(bytes);
  if (kind == TRecordKind::rkNone) {
    unsupported();
    return;
  }
  result.Kind = kind;
  bool found = true;
  switch (kind) {
    case TRecordKind::rkBdl:
    case TRecordKind::rkBdt:
    case TRecordKind::rkSplitPart:
      // A file without the record magic has had its error box already.
      result.FoundNothing = !ReadBdlData(table, bytes, kind == TRecordKind::rkBdl);
      return;
    case TRecordKind::rkSgf:
      found = ReadSgfData(table, bytes, result);
      break;
    case TRecordKind::rkBdx:
      found = ReadBdxData(table, bytes);
      break;
    case TRecordKind::rkBdw:
      found = ReadBdwData(table, bytes);
      break;
    case TRecordKind::rkEps:
      found = ReadEpsData(table, bytes);
      break;
    case TRecordKind::rkNone:
      break;
  }
  if (!found) {
    result.FoundNothing = true;
    table.UiServices().MessageBox(kMsgNothingFound, {}, mbOK | mbIconInformation);
  }
}

bool GetFileBytes(ZBadukTable& table, const std::string& fileName, std::vector<uint8_t>& bytes) {
  return Accept(table, ReadFileBytes(fileName, bytes), fileName);
}

}  // namespace

std::string_view RecordExtension(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {};
  const size_t sep = fileName.find_last_of("/\\");
  if (sep != std::string_view::npos && sep > dot) return {};
  return fileName.substr(dot);
}

TRecordKind RecordKindOf(std::string_view fileName) {
  const std::string ext = Upper(RecordExtension(fileName));
  if (ext == ".BDL") return TRecordKind::rkBdl;
  if (ext == ".BDT") return TRecordKind::rkBdt;
  // Split parts: the second and third characters behind the dot, as many as
  // there are, are integer text above 0 (".b01" .. ".b99", ".x12", ...).
  if (ext.size() > 2) {
    int32_t part = 0;
    if (TryIntegerText(std::string_view(ext).substr(2, 2), part) && part > 0) return TRecordKind::rkSplitPart;
  }
  if (ext == ".SGF" || ext == ".MGT") return TRecordKind::rkSgf;
  if (ext == ".BDX") return TRecordKind::rkBdx;
  if (ext == ".BDW") return TRecordKind::rkBdw;
  if (ext == ".EPS") return TRecordKind::rkEps;
  return TRecordKind::rkNone;
}

namespace {

bool StartsWith(std::span<const uint8_t> bytes, size_t at, std::string_view text) {
  return bytes.size() >= at + text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<ptrdiff_t>(at),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

bool IsBlank(uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

size_t SkipBlanks(std::span<const uint8_t> bytes, size_t at) {
  while (at < bytes.size() && IsBlank(bytes[at])) ++at;
  return at;
}

bool IsAsciiLetter(uint8_t b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

}  // namespace

TRecordKind SniffRecordKind(std::span<const uint8_t> bytes) {
  std::string magic;
  for (size_t i = 0; i < 10 && i < bytes.size() && bytes[i] != 0; ++i) magic.push_back(static_cast<char>(bytes[i]));
  if (magic == "%%BADUK21" || magic == "%%BADUK10") {
    // Header, the second version's block, then 361 cells of 4 bytes; a
    // BDL's move records follow, a diagram has at most its information text.
    const size_t board = 46 + (magic == "%%BADUK21" ? 233 : 0) + 361 * 4;
    const size_t rest = SkipBlanks(bytes, board);
    return rest < bytes.size() && bytes[rest] != '[' ? TRecordKind::rkBdl : TRecordKind::rkBdt;
  }
  // PostScript; the one converter whose diagrams are read doubles the "%".
  if (StartsWith(bytes, 0, "%!PS") || StartsWith(bytes, 0, "%%!PS")) return TRecordKind::rkEps;
  size_t at = StartsWith(bytes, 0, "\xEF\xBB\xBF") ? 3 : 0;  // a UTF-8 byte order mark
  at = SkipBlanks(bytes, at);
  if (at < bytes.size() && bytes[at] == '(') {
    const size_t node = SkipBlanks(bytes, at + 1);
    return node < bytes.size() && bytes[node] == ';' ? TRecordKind::rkSgf : TRecordKind::rkNone;
  }
  if (at < bytes.size() && bytes[at] == '[') return TRecordKind::rkBdx;
  // A Data string begins with an entry: a key of letters and digits, "=".
  if (at < bytes.size() && IsAsciiLetter(bytes[at])) {
    size_t end = at;
    while (end < bytes.size() && (IsAsciiLetter(bytes[end]) || (bytes[end] >= '0' && bytes[end] <= '9'))) ++end;
    if (end < bytes.size() && bytes[end] == '=') return TRecordKind::rkBdw;
  }
  return TRecordKind::rkNone;
}

TRecordKind RecordKindOf(std::string_view fileName, std::span<const uint8_t> bytes) {
  return RecordExtension(fileName).empty() ? SniffRecordKind(bytes) : RecordKindOf(fileName);
}

void LoadRecordFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& result) {
  TFileSource source(fileName);
  Load(table, source, result);
}

void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    TRecordLoad& result) {
  TMemorySource source(fileName, bytes);
  Load(table, source, result);
}

namespace {
// The board keeps what was read even when the reader throws; so does info.
template <class TLoadFn>
void LoadKeepingInfo(std::string& info, TLoadFn load) {
  TRecordLoad result;
  try {
    load(result);
  } catch (...) {
    info = std::move(result.Info);
    throw;
  }
  info = std::move(result.Info);
}
}  // namespace

void LoadRecordFile(ZBadukTable& table, const std::string& fileName, std::string& info) {
  LoadKeepingInfo(info, [&](TRecordLoad& r) { LoadRecordFile(table, fileName, r); });
}

void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    std::string& info) {
  LoadKeepingInfo(info, [&](TRecordLoad& r) { LoadRecordData(table, fileName, bytes, r); });
}

TFileRead ReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes, std::uintmax_t maxSize) {
  bytes.clear();
  // Only regular files (a link counts as what it names): a folder cannot be
  // read, a device such as /dev/zero never ends, and a pipe can block forever.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return TFileRead::frCannotOpen;
  const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
  if (ec) return TFileRead::frCannotOpen;
  if (size > maxSize) return TFileRead::frTooLarge;
  // C streams: the C++ ones bring their whole locale machinery into the web build.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(fileName.c_str(), "rb"), &std::fclose);
  if (!in) return TFileRead::frCannotOpen;
  bytes.reserve(static_cast<size_t>(size));
  // The file may grow while it is read: never take more than the limit allows.
  char block[65536];
  for (;;) {
    const std::uintmax_t room = maxSize + 1 - bytes.size();
    const size_t n = std::fread(block, 1, static_cast<size_t>(std::min<std::uintmax_t>(sizeof block, room)), in.get());
    if (n == 0) break;
    bytes.insert(bytes.end(), block, block + n);
    if (bytes.size() > maxSize) {
      bytes.clear();
      return TFileRead::frTooLarge;
    }
  }
  if (std::ferror(in.get())) {
    bytes.clear();
    return TFileRead::frCannotOpen;
  }
  return TFileRead::frRead;
}

bool TryReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes) {
  return ReadFileBytes(fileName, bytes) == TFileRead::frRead;
}

std::string CannotOpenReason(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_type type = fs::status(fileName, ec).type();
  if (type == fs::file_type::not_found) return Utf8ToCp949("파일이 없습니다.");
  if (type == fs::file_type::directory) return Utf8ToCp949("폴더입니다.");
  if (!ec && type != fs::file_type::regular) return Utf8ToCp949("일반 파일이 아닙니다.");
  errno = 0;
  if (std::FILE* in = std::fopen(fileName.c_str(), "rb")) {
    std::fclose(in);
  } else if (errno == EACCES || errno == EPERM) {
    return Utf8ToCp949("읽을 권한이 없습니다.");
  }
  return Utf8ToCp949("읽을 수 없습니다.");
}

void ShowRecordTooLarge(IUiServices& ui) { ui.MessageBox(kMsgTooLarge, {}, mbOK | mbIconError); }

std::string RecordText(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t b = bytes[i];
    if (b == 0) break;
    if (b == 13 || b == 10) {
      if (b == 13 && i + 1 < bytes.size() && bytes[i + 1] == 10) ++i;
      // Lines are joined, so a line end at the very end adds nothing.
      if (i + 1 < bytes.size() && bytes[i + 1] != 0) text += "\r\n";
      continue;
    }
    text.push_back(static_cast<char>(b));
  }
  return text;
}

bool ReadBdlFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!GetFileBytes(table, fileName, bytes)) return false;
  return ReadBdlData(table, bytes, RecordKindOf(fileName) == TRecordKind::rkBdl);
}

bool ReadBdxFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!GetFileBytes(table, fileName, bytes)) return false;
  return ReadBdxData(table, bytes);
}

bool ReadBdwFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!GetFileBytes(table, fileName, bytes)) return false;
  return ReadBdwData(table, bytes);
}

bool ReadSgfFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& load) {
  std::vector<uint8_t> bytes;
  if (!GetFileBytes(table, fileName, bytes)) return false;
  return ReadSgfData(table, bytes, load);
}

bool ReadEpsFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!GetFileBytes(table, fileName, bytes)) return false;
  return ReadEpsData(table, bytes);
}

}  // namespace pel
