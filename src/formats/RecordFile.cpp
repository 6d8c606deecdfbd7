#include "formats/RecordFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "board/BadukTable.h"
#include "formats/GenUtils.h"
#include "platform/BusyCursor.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

// "아직 지원되지 않는 파일 형식입니다"
constexpr std::string_view kMsgUnsupported =
    "\xBE\xC6\xC1\xF7 \xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xC6\xC4\xC0\xCF "
    "\xC7\xFC\xBD\xC4\xC0\xD4\xB4\xCF\xB4\xD9";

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
  // False when the file cannot be opened.
  virtual bool Get(std::span<const uint8_t>& bytes) = 0;
  virtual const std::string& Name() const = 0;
};

class TFileSource : public TSource {
 public:
  explicit TFileSource(const std::string& fileName) : name_(fileName) {}
  bool Get(std::span<const uint8_t>& bytes) override {
    if (!TryReadFileBytes(name_, data_)) return false;
    bytes = data_;
    return true;
  }
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  std::vector<uint8_t> data_;
};

class TMemorySource : public TSource {
 public:
  TMemorySource(std::string_view fileName, std::span<const uint8_t> bytes) : name_(fileName), bytes_(bytes) {}
  bool Get(std::span<const uint8_t>& bytes) override {
    bytes = bytes_;
    return true;
  }
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  std::span<const uint8_t> bytes_;
};

// The readers that fail on a file that cannot be opened throw the platform's file error.
std::span<const uint8_t> RequireBytes(TSource& source) {
  std::span<const uint8_t> bytes;
  if (!source.Get(bytes)) throw CannotOpenFile(source.Name());
  return bytes;
}

void Load(ZBadukTable& table, TSource& source, TRecordLoad& result) {
  result = TRecordLoad{};
  TLoadScope scope(table);
  table.ClearGame(false);
  std::span<const uint8_t> bytes;
  switch (RecordKindOf(source.Name())) {
    case TRecordKind::rkBdl:
      if (source.Get(bytes)) ReadBdlData(table, bytes, true);
      break;
    case TRecordKind::rkBdt:
    case TRecordKind::rkSplitPart:
      if (source.Get(bytes)) ReadBdlData(table, bytes, false);
      break;
    case TRecordKind::rkSgf:
      ReadSgfData(table, RequireBytes(source), result);
      break;
    case TRecordKind::rkBdx:
      // An unreadable BDX file lists no moves.
      if (source.Get(bytes)) ReadBdxData(table, bytes);
      break;
    case TRecordKind::rkBdw:
      ReadBdwData(table, RequireBytes(source));
      break;
    case TRecordKind::rkEps:
      ReadEpsData(table, RequireBytes(source));
      break;
    case TRecordKind::rkNone:
      // An empty caption is the platform's standard caption of the icon.
      table.UiServices().MessageBox(kMsgUnsupported, {}, mbOK | mbIconWarning);
      break;
  }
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

bool TryReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(fileName, ec);
  if (ec || std::filesystem::is_directory(status)) return false;
  // C streams: the C++ ones bring their whole locale machinery into the web build.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(fileName.c_str(), "rb"), &std::fclose);
  if (!in) return false;
  // Read to the end rather than trust a size: pipes and devices have none.
  if (std::filesystem::is_regular_file(status)) {
    const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
    if (!ec && size < (std::uintmax_t{1} << 31)) bytes.reserve(static_cast<size_t>(size));
  }
  char block[65536];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, in.get())) > 0) bytes.insert(bytes.end(), block, block + n);
  if (std::ferror(in.get())) {
    bytes.clear();
    return false;
  }
  return true;
}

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

void ReadBdlFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!TryReadFileBytes(fileName, bytes)) return;
  ReadBdlData(table, bytes, RecordKindOf(fileName) == TRecordKind::rkBdl);
}

void ReadBdxFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!TryReadFileBytes(fileName, bytes)) return;
  ReadBdxData(table, bytes);
}

void ReadBdwFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!TryReadFileBytes(fileName, bytes)) throw CannotOpenFile(fileName);
  ReadBdwData(table, bytes);
}

bool ReadSgfFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& load) {
  std::vector<uint8_t> bytes;
  if (!TryReadFileBytes(fileName, bytes)) throw CannotOpenFile(fileName);
  return ReadSgfData(table, bytes, load);
}

bool ReadEpsFile(ZBadukTable& table, const std::string& fileName) {
  std::vector<uint8_t> bytes;
  if (!TryReadFileBytes(fileName, bytes)) throw CannotOpenFile(fileName);
  return ReadEpsData(table, bytes);
}

}  // namespace pel
