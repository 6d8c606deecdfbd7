// Reading SGF text into a TSgfGame: one pass over the bytes, no recursion,
// so a file nested as deep as it likes costs no more than its length.

#include <algorithm>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "formats/SgfReader.h"
#include "platform/TextDecoder.h"

namespace pel {

namespace {

constexpr uint32_t Id(std::string_view name) {
  uint32_t v = 0;
  for (char c : name) v = v << 8 | static_cast<uint8_t>(c);
  return v;
}

constexpr std::string_view kBlackKey = "\xC8\xE6";  // "흑"
constexpr std::string_view kWhiteKey = "\xB9\xE9";  // "백"

enum class TCharset : uint8_t { Cp949, Utf8, Latin1, Other };

// Double-byte charsets whose second bytes may be "\" or "]": a value must be
// scanned a character at a time or it ends inside a character.
enum class TDbcs : uint8_t { None, ShiftJis, Wide };

std::string Normalized(std::string_view name) {
  std::string s;
  for (char c : TrimView(name)) {
    if (c == '-' || c == '_' || c == ' ') continue;
    s.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return s;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A short value as a message may quote it: printable ASCII only.
std::string Printable(std::string_view raw) {
  std::string out;
  for (char c : TrimView(raw).substr(0, 16))
    if (c >= 32 && c < 127) out.push_back(c);
  return out;
}

// "a".."z" are 1..26, "A".."Z" 27..52; 0 for anything else.
int32_t Coord(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 27;
  return 0;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Moves past one line break: CR, LF, CR LF or LF CR.
size_t SkipLineBreak(std::string_view s, size_t i) {
  const char c = s[i++];
  if (i < s.size() && IsLineBreak(s[i]) && s[i] != c) ++i;
  return i;
}

// Every byte valid UTF-8, and at least one character beyond ASCII.
bool LooksLikeUtf8(std::string_view text) {
  bool wide = false;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t at = pos;
    if (static_cast<uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (Utf8DecodeNext(text, pos) == kReplacementChar && !(pos - at == 3 && text.substr(at, 3) == "\xEF\xBF\xBD"))
      return false;
    wide = true;
  }
  return wide;
}

std::string Utf16ToCp949(std::span<const uint8_t> bytes, bool bigEndian, int64_t& lost) {
  std::u32string text;
  text.reserve(bytes.size() / 2);
  auto unit = [&](size_t i) -> char32_t {
    return bigEndian ? static_cast<char32_t>(bytes[i] << 8 | bytes[i + 1])
                     : static_cast<char32_t>(bytes[i + 1] << 8 | bytes[i]);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c == 0) break;
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (c >= 0xD800 && c <= 0xDFFF) c = kReplacementChar;
    text.push_back(c);
  }
  return Utf32ToCp949(text, lost);
}

class TSgfParser {
 public:
  TSgfParser(std::string_view text, TCharset charset, bool charsetFixed, TSgfGame& game)
      : s_(text), charset_(charset), detected_(charset), charsetFixed_(charsetFixed), g_(game) {}

  void Run() {
    // Whatever stands before the first "(" belongs to no game.
    const size_t open = s_.find('(');
    if (open == std::string_view::npos) return;
    p_ = open + 1;
    // The main line is the first variation at every branch: go down at each
    // "(", and the first ")" ends it.
    int64_t depth = 1;
    while (!stop_) {
      if (p_ >= s_.size()) {  // a missing final ")": the file was cut off
        g_.CutOff = true;
        EndNode();
        return;
      }
      const char c = s_[p_];
      if (c == ';') {
        EndNode();
        StartNode();
        ++p_;
      } else if (c == '(') {
        EndNode();
        ++depth;
        ++p_;
      } else if (c == ')') {
        EndNode();
        --depth;
        ++p_;
        break;
      } else if (c == '[') {
        // Values behind a blank or stray bytes still belong to the last property.
        if (inNode_ && !props_.empty()) ReadValues(props_.back());
        else SkipValue();
      } else if (IsLetter(c)) {
        ReadProperty();
      } else {
        Outside(CharWidth());
      }
    }
    if (stop_) return;
    SkipTree(depth, true);
    CountOtherGames();
  }

 private:
  struct TProp {
    uint32_t Id = 0;  // 0: not a property this reader knows by name
    size_t First = 0;
    size_t Count = 0;
  };

  std::string_view s_;
  size_t p_ = 0;
  TCharset charset_;
  TCharset detected_;    // what the bytes look like, for a CA nothing can decode
  std::string charsetName_;  // the CA value, for the platform's decoder
  bool charsetFixed_;
  TDbcs dbcs_ = TDbcs::None;
  TSgfGame& g_;
  bool stop_ = false;

  const char* cutValue_ = nullptr;  // where the value the file ends in starts
  bool inNode_ = false;
  size_t nodes_ = 0;
  bool movesStarted_ = false;
  std::vector<TProp> props_;
  std::vector<std::string_view> values_;
  std::string outside_;  // the root's text outside its values, for the Korean name lines

  bool InRoot() const { return inNode_ && nodes_ == 1; }

  bool IsLead(uint8_t b) const {
    switch (dbcs_) {
      case TDbcs::ShiftJis: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
      case TDbcs::Wide: return b >= 0x81 && b <= 0xFE;
      case TDbcs::None: break;
    }
    return false;
  }
  size_t CharWidth() const { return IsLead(static_cast<uint8_t>(s_[p_])) ? 2 : 1; }

  void Outside(size_t width) {
    const size_t end = std::min(p_ + width, s_.size());
    if (InRoot()) outside_.append(s_.substr(p_, end - p_));
    p_ = end;
  }

  void StartNode() {
    inNode_ = true;
    ++nodes_;
    g_.Found = true;
  }

  // At "[": the value up to the next "]" that no "\" escapes; a value the
  // file does not close runs to its end.
  std::string_view ScanValue() {
    const size_t start = ++p_;
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == ']') break;
      p_ += (c == '\\' || IsLead(static_cast<uint8_t>(c))) ? 2 : 1;
    }
    p_ = std::min(p_, s_.size());
    const std::string_view value = s_.substr(start, p_ - start);
    if (p_ < s_.size()) {
      ++p_;
    } else {
      // No "]": the file ends inside this value.
      g_.CutOff = true;
      cutValue_ = value.data();
    }
    return value;
  }
  void SkipValue() { ScanValue(); }

  void SkipBlanks() {
    while (p_ < s_.size() && IsBlank(s_[p_])) Outside(1);
  }

  void ReadValues(TProp& prop) {
    while (p_ < s_.size() && s_[p_] == '[') {
      values_.push_back(ScanValue());
      ++prop.Count;
      if (InRoot()) outside_.push_back('\n');  // a name line never runs across a value
      SkipBlanks();
    }
  }

  // Upper-case letters name the property; lower-case ones are ignored, so the
  // old "Black[pd]" is "B[pd]". Letters not followed by a value are no property.
  void ReadProperty() {
    const size_t start = p_;
    uint32_t id = 0;
    int32_t upper = 0;
    while (p_ < s_.size() && IsLetter(s_[p_])) {
      const char c = s_[p_++];
      if (c >= 'A' && c <= 'Z') {
        upper = std::min(upper + 1, 5);  // five or more name nothing known
        id = id << 8 | static_cast<uint8_t>(c);
      }
    }
    if (InRoot()) outside_.append(s_.substr(start, p_ - start));
    SkipBlanks();
    if (p_ >= s_.size() || s_[p_] != '[') return;
    if (!inNode_) StartNode();  // the ";" before the node is missing
    props_.push_back({upper >= 1 && upper <= 4 ? id : 0, values_.size(), 0});
    ReadValues(props_.back());
    if (props_.back().Id == Id("CA") && nodes_ == 1 && !charsetFixed_) SetCharset(values_[props_.back().First]);
  }

  void SetCharset(std::string_view rawName) {
    const std::string name = Normalized(rawName);
    dbcs_ = TDbcs::None;
    if (name == "UTF8") {
      charset_ = TCharset::Utf8;
    } else if (name.empty()) {
      charset_ = detected_;
    } else if (name == "EUCKR" || name == "KSC56011987" || name == "KSC5601" || name == "CP949" ||
               name == "MS949" || name == "UHC" || name == "WINDOWS949") {
      charset_ = TCharset::Cp949;
    } else if (name == "ISO88591" || name == "LATIN1" || name == "L1" || name == "ISOLATIN1" || name == "CP819" ||
               name == "ISOIR100") {
      charset_ = TCharset::Latin1;
    } else {
      charset_ = TCharset::Other;
      charsetName_ = std::string(TrimView(rawName));
      if (name == "SHIFTJIS" || name == "SJIS" || name == "CP932" || name == "MS932" || name == "WINDOWS31J")
        dbcs_ = TDbcs::ShiftJis;
      else if (name == "BIG5" || name == "CP950" || name == "GBK" || name == "CP936" || name == "GB18030" ||
               name == "GB2312" || name == "EUCCN" || name == "BIG5HKSCS")
        dbcs_ = TDbcs::Wide;
      // A charset the platform cannot decode either: the text is read as the
      // bytes look, and the report names the charset.
      std::string probe;
      ITextDecoder* decoder = DefaultTextDecoder();
      if (!decoder || !decoder->DecodeToUtf8(charsetName_, {}, probe)) {
        for (char c : charsetName_.substr(0, 32))
          if (c > ' ' && c < 127) g_.UnknownCharset.push_back(c);
        charset_ = detected_;
      }
    }
  }

  // Escapes resolved and soft line breaks dropped; other line breaks become
  // CR LF in text and a blank in simple text (names, labels). Then CP949.
  std::string Text(std::string_view raw, bool simple) const {
    std::string out;
    out.reserve(raw.size());
    size_t i = 0;
    while (i < raw.size()) {
      const char c = raw[i];
      if (c == '\\') {
        if (++i >= raw.size()) break;
        if (IsLineBreak(raw[i])) i = SkipLineBreak(raw, i);
        else out.push_back(raw[i++]);
      } else if (IsLineBreak(c)) {
        i = SkipLineBreak(raw, i);
        out += simple ? " " : "\r\n";
      } else if (IsLead(static_cast<uint8_t>(c)) && i + 1 < raw.size()) {
        out.append(raw.substr(i, 2));
        i += 2;
      } else {
        out.push_back(c);
        ++i;
      }
    }
    return Convert(out);
  }
  std::string Convert(std::string_view bytes) const {
    switch (charset_) {
      case TCharset::Cp949: break;
      case TCharset::Utf8: return Utf8ToCp949(bytes, g_.Replaced);
      case TCharset::Latin1: {
        std::u32string text;
        text.reserve(bytes.size());
        for (char c : bytes) text.push_back(static_cast<uint8_t>(c));
        return Utf32ToCp949(text, g_.Replaced);
      }
      case TCharset::Other: {
        std::string utf8;
        if (ITextDecoder* decoder = DefaultTextDecoder(); decoder && decoder->DecodeToUtf8(charsetName_, bytes, utf8))
          return Utf8ToCp949(utf8, g_.Replaced);
        break;
      }
    }
    return std::string(bytes);
  }

  std::string_view Value(const TProp& prop, size_t i = 0) const {
    return i < prop.Count ? values_[prop.First + i] : std::string_view{};
  }

  void EndNode() {
    if (!inNode_) return;
    if (nodes_ == 1) EndRoot();
    if (!stop_) EndAnyNode();
    inNode_ = false;
    props_.clear();
    values_.clear();
  }

  void EndRoot() {
    // TE and RD name the event and the date in some Korean exports: they
    // stand in for EV and DT when those are missing.
    const TProp* last[11] = {};
    static constexpr uint32_t kInfo[11] = {Id("EV"), Id("RO"), Id("PB"), Id("BR"), Id("PW"), Id("WR"),
                                           Id("DT"), Id("PC"), Id("RE"), Id("TE"), Id("RD")};
    std::string* const fields[9] = {&g_.Event, &g_.Round, &g_.Black, &g_.BlackRank, &g_.White,
                                    &g_.WhiteRank, &g_.Date, &g_.Place, &g_.Result};
    const TProp* size = nullptr;
    for (const TProp& prop : props_) {
      if (prop.Id == Id("SZ")) size = &prop;
      else if (prop.Id == Id("KM")) g_.Komi = Printable(Value(prop));
      else if (prop.Id == Id("HA")) g_.Handicap = Printable(Value(prop));
      for (size_t k = 0; k < 11; ++k)
        if (prop.Id == kInfo[k]) last[k] = &prop;  // a later value replaces an earlier one
    }
    if (!last[0]) last[0] = last[9];
    if (!last[6]) last[6] = last[10];
    if (size && !ReadSize(Value(*size))) {
      g_.SizeRefused = true;
      g_.SizeText = Printable(Value(*size));
      stop_ = true;
      return;
    }
    for (size_t k = 0; k < 9; ++k)
      if (last[k]) *fields[k] = Text(Value(*last[k]), true);

    // Lines "흑:name" and "백:name" among the root's properties override PB and PW.
    const std::string converted = Convert(outside_);
    std::string_view lines = converted;
    while (!lines.empty()) {
      size_t end = 0;
      while (end < lines.size() && !IsLineBreak(lines[end])) ++end;
      std::string_view line = lines.substr(0, end);
      lines.remove_prefix(std::min(end + 1, lines.size()));
      const std::string_view key = CutTokenTrimView(line, ":");
      if (key == kBlackKey) g_.Black = TrimView(line);
      else if (key == kWhiteKey) g_.White = TrimView(line);
    }
    outside_.clear();
    outside_.shrink_to_fit();

    for (const TProp& prop : props_)
      if (prop.Id == Id("GC")) AddComment(Value(prop), 0);
  }

  bool ReadSize(std::string_view raw) {
    std::string_view text = TrimView(raw);
    std::string_view cols = CutTokenView(text, ":");
    int32_t n = 0;
    int32_t m = 0;
    if (!TryIntegerText(TrimView(cols), n)) return false;
    if (!text.empty() && (!TryIntegerText(TrimView(text), m) || m != n)) return false;
    if (n != 9 && n != 13 && n != 15 && n != 19) return false;
    g_.BoardSize = n;
    return true;
  }

  void AddComment(std::string_view raw, size_t afterMoves) {
    std::string text = Text(raw, false);
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty()) return;
    g_.Comments.push_back({afterMoves, std::string(trimmed)});
  }

  // One point of a move; false for anything off the board. "" and "tt" pass.
  bool MovePoint(std::string_view raw, uint8_t& x, uint8_t& y) const {
    const std::string_view v = TrimView(raw);
    x = y = 0;
    if (v.empty() || v == "tt") return true;
    if (v.size() != 2) return false;
    const int32_t cx = Coord(v[0]);
    const int32_t cy = Coord(v[1]);
    if (cx < 1 || cx > g_.BoardSize || cy < 1 || cy > g_.BoardSize) return false;
    x = static_cast<uint8_t>(cx);
    y = static_cast<uint8_t>(cy);
    return true;
  }

  struct TArea {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Points() const { return (Right - Left + 1) * (Bottom - Top + 1); }
  };

  // A point or a rectangle "aa:cc", its corners either way round; false when malformed.
  static bool ReadArea(std::string_view raw, TArea& area) {
    std::string_view v = TrimView(raw);
    const std::string_view a = TrimView(CutTokenView(v, ":"));
    const std::string_view b = v.empty() ? a : TrimView(v);
    if (a.size() != 2 || b.size() != 2) return false;
    const int32_t x1 = Coord(a[0]), y1 = Coord(a[1]), x2 = Coord(b[0]), y2 = Coord(b[1]);
    if (x1 == 0 || y1 == 0 || x2 == 0 || y2 == 0) return false;
    area = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return true;
  }
  // How many points a value names; a malformed one counts as one.
  static int64_t PointCount(std::string_view raw) {
    TArea area;
    return ReadArea(raw, area) ? area.Points() : 1;
  }

  // Calls add(x, y) for each point of the value on the board and returns how
  // many lay off it.
  template <class TAdd>
  int64_t ForEachPoint(std::string_view raw, TAdd add) const {
    TArea area;
    if (!ReadArea(raw, area)) return 1;
    const int32_t right = std::min(area.Right, g_.BoardSize);
    const int32_t bottom = std::min(area.Bottom, g_.BoardSize);
    int32_t on = 0;
    for (int32_t y = area.Top; y <= bottom; ++y)
      for (int32_t x = area.Left; x <= right; ++x) {
        add(x, y);
        ++on;
      }
    return area.Points() - on;
  }

  void EndAnyNode() {
    // Setup is read up to and including the node of the first move; behind it
    // the board holds no start position, so it is counted, not read.
    const bool setupNode = !movesStarted_;
    if (setupNode) Setup();
    bool commented = false;
    for (const TProp& prop : props_) {
      switch (prop.Id) {
        case Id("B"):
        case Id("W"): {
          // A value the file ends in is a move only when it names a point
          // whole: cut off, it is neither a pass nor a move off the board.
          TSgfMove m;
          m.Colour = prop.Id == Id("B") ? stBlack : stWhite;
          const bool valid = MovePoint(Value(prop), m.X, m.Y);
          if (cutValue_ && Value(prop).data() == cutValue_ && (!valid || m.X == 0)) break;
          movesStarted_ = true;
          if (valid) g_.Moves.push_back(m);
          else ++g_.OffBoard;
          break;
        }
        case Id("MN"): {
          int32_t n = 0;
          // The numbers the board can give; others are told, not wrapped.
          if (!setupNode) break;
          if (TryIntegerText(TrimView(Value(prop)), n) && ZBadukTable::InOrderRange(n)) {
            g_.FirstNumber = n;
            g_.FirstNumberText.clear();
          } else {
            g_.FirstNumber = 0;
            g_.FirstNumberText = Printable(Value(prop));
          }
          break;
        }
        case Id("AB"):
        case Id("AW"):
        case Id("AE"):
          if (setupNode) break;
          for (size_t i = 0; i < prop.Count; ++i) g_.LaterSetup += PointCount(Value(prop, i));
          break;
        case Id("C"):
          commented = true;
          break;
        default:
          break;
      }
    }
    // MN counts only on the first move.
    if (setupNode && !movesStarted_) {
      g_.FirstNumber = 0;
      g_.FirstNumberText.clear();
    }
    if (!commented) return;
    const size_t after = movesStarted_ ? g_.Moves.size() : 0;
    for (const TProp& prop : props_)
      if (prop.Id == Id("C")) AddComment(Value(prop), after);
  }

  // The start position: stones first, then marks and labels on top.
  void Setup() {
    for (const TProp& prop : props_) {
      stType stone;
      if (prop.Id == Id("AB")) stone = stBlack;
      else if (prop.Id == Id("AW")) stone = stWhite;
      else if (prop.Id == Id("AE")) stone = stNone;
      else continue;
      for (size_t i = 0; i < prop.Count; ++i) {
        const int64_t off = ForEachPoint(Value(prop, i), [&](int32_t x, int32_t y) {
          TSgfSetupPoint& p = g_.SetupAt(x, y);
          p.HasStone = true;
          p.Stone = stone;
        });
        if (stone != stNone) g_.OffBoard += off;
      }
    }
    for (const TProp& prop : props_) {
      shShape shape;
      if (prop.Id == Id("CR")) shape = shCircle;
      else if (prop.Id == Id("TR")) shape = shTriangle;
      else if (prop.Id == Id("SQ")) shape = shRect;
      else if (prop.Id == Id("MA") || prop.Id == Id("M")) shape = shCross;
      else continue;
      for (size_t i = 0; i < prop.Count; ++i)
        ForEachPoint(Value(prop, i), [&](int32_t x, int32_t y) { g_.SetupAt(x, y).Shape = shape; });
    }
    for (const TProp& prop : props_) {
      if (prop.Id == Id("LB")) {
        for (size_t i = 0; i < prop.Count; ++i) {
          std::string_view v = Value(prop, i);
          const std::string_view at = CutTokenView(v, ":");
          const std::string label = Text(v, true);
          if (!label.empty()) ForEachPoint(at, [&](int32_t x, int32_t y) { g_.SetupAt(x, y).Label = label; });
        }
      } else if (prop.Id == Id("L")) {
        // The old labels: "a", "b", ... in the order of the points.
        for (size_t i = 0; i < prop.Count && i < 26; ++i) {
          const std::string label(1, static_cast<char>('a' + i));
          ForEachPoint(Value(prop, i), [&](int32_t x, int32_t y) { g_.SetupAt(x, y).Label = label; });
        }
      } else if (prop.Id == Id("PL")) {
        const std::string_view v = TrimView(Value(prop));
        if (v == "B" || v == "b" || v == "1") g_.FirstPlayer = stBlack;
        else if (v == "W" || v == "w" || v == "2") g_.FirstPlayer = stWhite;
      }
    }
  }

  // From inside a game to the ")" that closes it; the variations passed on
  // the way are counted for the first game.
  void SkipTree(int64_t depth, bool countVariations) {
    while (depth > 0 && p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '[') {
        SkipValue();
        continue;
      }
      p_ += CharWidth();
      p_ = std::min(p_, s_.size());
      if (c == '(') {
        ++depth;
        if (countVariations && StartsNode()) ++g_.Variations;
      } else if (c == ')') {
        --depth;
      }
    }
    if (depth > 0) g_.CutOff = true;
  }

  // Behind a "(": a ";" or a property, so a game and not just brackets.
  bool StartsNode() const {
    size_t q = p_;
    while (q < s_.size() && IsBlank(s_[q])) ++q;
    if (q < s_.size() && s_[q] == ';') return true;
    const size_t letters = q;
    while (q < s_.size() && IsLetter(s_[q])) ++q;
    while (q < s_.size() && IsBlank(s_[q])) ++q;
    return q > letters && q < s_.size() && s_[q] == '[';
  }

  void CountOtherGames() {
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '[') {
        SkipValue();
        continue;
      }
      p_ = std::min(p_ + CharWidth(), s_.size());
      if (c != '(') continue;
      if (StartsNode()) ++g_.OtherGames;
      SkipTree(1, false);
    }
  }
};

}  // namespace

std::string TSgfGame::Info() const {
  // A ";" inside a field would shift every later field of the Info string.
  auto field = [](std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ';', ',');
    return s;
  };
  std::string info;
  info.reserve(32 + Event.size() + Round.size() + Black.size() + BlackRank.size() + White.size() +
               WhiteRank.size() + Date.size() + Place.size() + Result.size());
  info += ";" + field(Event) + ";" + field(Round) + ";";
  info += field(Black) + " " + field(BlackRank) + ";;";
  info += field(White) + " " + field(WhiteRank) + ";;;";
  info += field(Date) + ";" + field(Place) + ";" + field(Result) + ";";
  return info;
}

TSgfGame ParseSgf(std::span<const uint8_t> bytes) {
  TSgfGame game;
  std::string decoded;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  TCharset charset = TCharset::Cp949;
  bool fixed = false;
  const bool le = bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] != 0 && bytes[1] == 0));
  const bool be = bytes.size() >= 2 && ((bytes[0] == 0xFE && bytes[1] == 0xFF) || (bytes[0] == 0 && bytes[1] != 0));
  if (le || be) {
    // UTF-16, with its mark or recognised by the zero bytes of its ASCII.
    const size_t skip = (bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF) ? 2 : 0;
    decoded = Utf16ToCp949(bytes.subspan(skip), be, game.Replaced);
    text = decoded;
    fixed = true;
  } else if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    text.remove_prefix(3);
    charset = TCharset::Utf8;
    fixed = true;
  }
  // A 0 byte ends the text.
  text = text.substr(0, text.find('\0'));
  // Without a mark or a CA, text that is valid UTF-8 with characters beyond
  // ASCII is UTF-8 (many servers write it so): as code page 949 it would be
  // nonsense, while code page 949 text is hardly ever valid UTF-8.
  if (!fixed && LooksLikeUtf8(text)) charset = TCharset::Utf8;
  TSgfParser(text, charset, fixed, game).Run();
  return game;
}

TSgfGame ParseSgf(std::string_view text) {
  return ParseSgf(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace pel
