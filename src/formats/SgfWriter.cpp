// The SGF writer: the board's game and the editor's texts as FF[4].
//
// How the points of the start position are written, all in the root node
// (the only place readers take a diagram from):
//
//   point of the start position          property        notes
//   -----------------------------------  --------------  -------------------------------------
//   black stone, white stone             AB, AW          also a setup stone a move captured
//   number on a stone (its move number   LB[pt:12]
//     or a numeric label)
//   text label (stChar)                  LB[pt:text]
//   circle, triangle, square, cross      CR, TR, SQ, MA  on a stone or on an empty point
//   information cross (stInfo, cross)    MA
//   plus (shPlus)                        LB[pt:+]        SGF has no plus mark; a "+" label looks
//                                                        the same in every viewer and reads back
//                                                        here as a label, where MA would turn it
//                                                        into a cross. A stone's own number or
//                                                        label wins over it
//   territory point (stHousing)          TB, TW          by the colour of the stones around its
//                                                        empty area; none when both colours or
//                                                        no stone border it (it draws nothing)
//
// Moves are B[]/W[] nodes in order, a pass as B[] or W[]. A move number the
// game used up without a stone (a move on an occupied point, or on a label)
// becomes the move as it stands when a replace note names its point, noted
// in the root comment, and a pass otherwise, so every later move keeps its
// number and colour.

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/GameInfo.h"
#include "text/GenUtils.h"
#include "formats/RecordWriter.h"

namespace pel {

namespace {

struct TShapeProperty {
  shShape Shape;
  std::string_view Ident;
};
constexpr TShapeProperty kShapeProperties[] = {
    {shCircle, "CR"},
    {shTriangle, "TR"},
    {shRect, "SQ"},
    {shCross, "MA"},
};

constexpr int32_t kMax = ZBadukTable::kGridSize - 1;  // 19

stType Other(stType t) { return t == stWhite ? stBlack : stWhite; }

// One point of the start position.
struct TSetupPoint {
  stType Type = stNone;
  shShape Shape = shNone;
  std::string Label;
  int32_t Number = 0;
};

using TSetup = std::array<std::array<TSetupPoint, kMax + 1>, kMax + 1>;  // [x][y], 1..19

// The start position as the game began: the preset points the board shows,
// and the setup stones that moves have taken off since, from their records.
TSetup StartPosition(const ZBadukTable& table) {
  // Each point starts empty by its own initialisers (an empty "{}" here makes clang 14 crash).
  TSetup setup;
  std::array<std::array<const ZMoveRecord*, kMax + 1>, kMax + 1> captured{};
  const int32_t size = table.BoardSize();
  for (const ZMoveRecord& r : table.MoveList())
    if (r.Kind != 0 && r.WasPreset && r.X >= 1 && r.X <= size && r.Y >= 1 && r.Y <= size && !captured[r.X][r.Y])
      captured[r.X][r.Y] = &r;
  for (int32_t y = 1; y <= size; ++y)
    for (int32_t x = 1; x <= size; ++x) {
      const ZBadukStone& p = *table.Stone(x, y);
      TSetupPoint& s = setup[x][y];
      if (p.StoneType() != stNone && p.Preset()) {
        s = {p.StoneType(), p.StoneShape(), p.StoneChar(), p.StoneOrderNo()};
      } else if (const ZMoveRecord* r = captured[x][y]) {
        s = {r->StoneType, r->Shape, table.RemovedLabel(*r), r->StoneNo};
      }
    }
  return setup;
}

// The colour of the stones around the empty area of (x, y); stNone when
// both colours or none border it.
stType AreaOwner(const TSetup& setup, int32_t size, int32_t x, int32_t y) {
  auto isStone = [&](int32_t cx, int32_t cy) {
    const stType t = setup[cx][cy].Type;
    return t == stBlack || t == stWhite;
  };
  std::array<std::array<bool, kMax + 1>, kMax + 1> seen{};
  std::vector<std::pair<int32_t, int32_t>> todo{{x, y}};
  seen[x][y] = true;
  bool black = false, white = false;
  while (!todo.empty()) {
    const auto [cx, cy] = todo.back();
    todo.pop_back();
    static constexpr int32_t kDx[4] = {-1, 1, 0, 0};
    static constexpr int32_t kDy[4] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      const int32_t nx = cx + kDx[d], ny = cy + kDy[d];
      if (nx < 1 || nx > size || ny < 1 || ny > size || seen[nx][ny]) continue;
      seen[nx][ny] = true;
      if (isStone(nx, ny)) (setup[nx][ny].Type == stBlack ? black : white) = true;
      else todo.push_back({nx, ny});
    }
  }
  return black == white ? stNone : black ? stBlack : stWhite;
}

std::string Point(int32_t x, int32_t y) {
  std::string p(2, 'a');
  p[0] = static_cast<char>('a' + x - 1);
  p[1] = static_cast<char>('a' + y - 1);
  return p;
}

// A value with SGF's escapes; in a composed value ("pt:text") a ":" too.
std::string Escaped(std::string_view text, bool compose = false) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == ']' || (compose && c == ':')) out += '\\';
    out += c;
  }
  return out;
}

// The finished CP949 text in the file's charset. A 0 byte would end the file
// for many readers and is left out; a byte that is no character becomes "?".
std::string Encode(std::string_view cp949, TSgfCharset charset) {
  std::string out;
  out.reserve(cp949.size() + cp949.size() / 2);
  size_t pos = 0;
  while (pos < cp949.size()) {
    const size_t start = pos;
    const char32_t c = Cp949DecodeNext(cp949, pos);
    if (c == 0) continue;
    if (c == kReplacementChar) out += '?';
    else if (charset == TSgfCharset::csUtf8) AppendUtf8(out, c);
    else out.append(cp949.substr(start, pos - start));
  }
  return out;
}

class TSgfText {
 public:
  // IDENT[value] with the value escaped; nothing for an empty value.
  void Property(std::string_view ident, std::string_view value) {
    if (value.empty()) return;
    out_.append(ident).append("[").append(Escaped(value)).append("]");
  }
  // IDENT[v1][v2]... of values already escaped; nothing for none.
  void List(std::string_view ident, const std::vector<std::string>& values) {
    if (values.empty()) return;
    out_.append(ident);
    for (const std::string& v : values) out_.append("[").append(v).append("]");
  }
  void Raw(std::string_view text) { out_.append(text); }
  // Ends the line unless nothing stands on it yet.
  void NewLine() {
    if (!out_.empty() && out_.back() != '\n') out_ += '\n';
  }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

struct TWrittenMove {
  stType Colour;
  int32_t X;  // 0 and 0: a pass
  int32_t Y;
};

struct TReplaceNote {
  stType Colour = stNone;
  int32_t MoveNo = 0;
  int32_t StoneNo = 0;  // the number of the stone already on the point
  std::string Text;     // as the board noted it
};

bool CutNumber(std::string_view& s, int32_t& n) {
  size_t digits = 0;
  while (digits < s.size() && digits < 9 && s[digits] >= '0' && s[digits] <= '9') ++digits;
  if (digits == 0) return false;
  n = 0;
  for (size_t i = 0; i < digits; ++i) n = n * 10 + (s[i] - '0');
  s.remove_prefix(digits);
  return true;
}

bool CutGlyph(std::string_view& s, stType& colour) {
  for (stType t : {stBlack, stWhite}) {
    const std::string glyph = MoveGlyph(t);
    if (s.substr(0, glyph.size()) == glyph) {
      s.remove_prefix(glyph.size());
      colour = t;
      return true;
    }
  }
  return false;
}

// The notes "●15-○3, " of moves played on occupied points.
std::vector<TReplaceNote> ReplaceNotes(std::string_view list) {
  std::vector<TReplaceNote> notes;
  while (!list.empty()) {
    std::string_view item = TrimView(CutTokenView(list, ","));
    TReplaceNote n;
    n.Text = std::string(item);
    stType other = stNone;
    if (!CutGlyph(item, n.Colour) || !CutNumber(item, n.MoveNo) || item.substr(0, 1) != "-") continue;
    item.remove_prefix(1);
    if (CutGlyph(item, other) && CutNumber(item, n.StoneNo) && item.empty()) notes.push_back(std::move(n));
  }
  return notes;
}

// The moves as written, and the replace notes of those played on occupied points.
std::vector<TWrittenMove> WrittenMoves(const ZBadukTable& table, std::vector<std::string>& usedNotes,
                                       int32_t& firstNo) {
  std::vector<const ZMoveRecord*> puts;
  for (const ZMoveRecord& r : table.MoveList())
    if (r.Kind == 0) puts.push_back(&r);
  bool numbered = true;  // each move number once, in order
  for (size_t i = 1; i < puts.size(); ++i) numbered = numbered && puts[i]->MoveNo > puts[i - 1]->MoveNo;

  const int32_t size = table.BoardSize();
  auto onBoard = [&](int32_t x, int32_t y) { return x >= 1 && x <= size && y >= 1 && y <= size; };
  // Colours alternate; the first stone fixes the parity.
  stType anchorColour = table.StartStoneType() == stWhite ? stWhite : stBlack;
  int32_t anchorNo = table.StartOrderNo();
  for (const ZMoveRecord* r : puts)
    if (r->StoneType == stBlack || r->StoneType == stWhite) {
      anchorColour = r->StoneType;
      anchorNo = r->MoveNo;
      break;
    }
  auto colourOf = [&](int64_t n) { return (n - anchorNo) % 2 == 0 ? anchorColour : Other(anchorColour); };
  auto written = [&](const ZMoveRecord& r) {
    const stType c = r.StoneType == stBlack || r.StoneType == stWhite ? r.StoneType : colourOf(r.MoveNo);
    return onBoard(r.X, r.Y) ? TWrittenMove{c, r.X, r.Y} : TWrittenMove{c, 0, 0};
  };

  // Every number from the first move to the last the game counted; a start
  // number far from the moves (a Data string can say anything) is not filled.
  int64_t first = table.StartOrderNo();
  int64_t last = table.OrderNum();
  if (!puts.empty()) {
    first = std::min<int64_t>(first, puts.front()->MoveNo);
    last = std::max<int64_t>(last, puts.back()->MoveNo);
  } else if (!table.HasMoves()) {
    last = first - 1;  // no move at all
  }
  constexpr int64_t kMostNumbers = 65536;  // move records number in 16 bits
  std::vector<TWrittenMove> moves;
  if (!numbered || last - first >= kMostNumbers) {
    for (const ZMoveRecord* r : puts) moves.push_back(written(*r));
    firstNo = puts.empty() ? table.StartOrderNo() : puts.front()->MoveNo;
    return moves;
  }
  firstNo = static_cast<int32_t>(first);

  // The first note of each number, and the stone each names (a put record's
  // StoneNo is its MoveNo, so the sorted records find it).
  std::map<int32_t, const TReplaceNote*> noteOf;
  const std::vector<TReplaceNote> notes = ReplaceNotes(table.ReplaceList());
  for (const TReplaceNote& note : notes) noteOf.emplace(note.MoveNo, &note);
  auto stoneNumbered = [&](int32_t no) -> const ZMoveRecord* {
    auto it = std::lower_bound(puts.begin(), puts.end(), no,
                               [](const ZMoveRecord* r, int32_t v) { return r->MoveNo < v; });
    return it != puts.end() && (*it)->MoveNo == no && (*it)->StoneNo == no ? *it : nullptr;
  };

  size_t next = 0;
  for (int64_t n = first; n <= last; ++n) {
    if (next < puts.size() && puts[next]->MoveNo == n) {
      moves.push_back(written(*puts[next++]));
      continue;
    }
    // A number used up without a record: its note tells where, if any.
    TWrittenMove m{colourOf(n), 0, 0};
    if (auto it = noteOf.find(static_cast<int32_t>(n)); it != noteOf.end()) {
      const TReplaceNote& note = *it->second;
      const ZMoveRecord* stone = note.StoneNo < n ? stoneNumbered(note.StoneNo) : nullptr;
      if (stone && onBoard(stone->X, stone->Y)) {
        m = {note.Colour, stone->X, stone->Y};
        usedNotes.push_back(note.Text);
      }
    }
    moves.push_back(m);
  }
  return moves;
}

}  // namespace

std::string WriteSgf(const ZBadukTable& table, const TGameTexts& texts, TSgfCharset charset) {
  const int32_t size = table.BoardSize();
  const TInfoFields info = SplitInfoString(texts.Info);
  std::vector<std::string> notes;
  int32_t firstNo = 1;
  const std::vector<TWrittenMove> moves = WrittenMoves(table, notes, firstNo);

  TSgfText sgf;
  sgf.Raw("(;FF[4]GM[1]CA[");
  sgf.Raw(charset == TSgfCharset::csUtf8 ? "UTF-8" : "EUC-KR");
  sgf.Raw("]AP[");
  sgf.Raw(kSgfApplication);
  sgf.Raw("]SZ[" + std::to_string(size) + "]");
  sgf.NewLine();

  // Game information.
  sgf.Property("EV", SgfEventText(info[ifNum], info[ifName]));
  sgf.Property("RO", info[ifStep]);
  const TPlayerName black = SplitPlayerRank(info[ifBlack]);
  const TPlayerName white = SplitPlayerRank(info[ifWhite]);
  sgf.Property("PB", black.Name);
  sgf.Property("BR", black.Rank);
  sgf.Property("PW", white.Name);
  sgf.Property("WR", white.Rank);
  sgf.Property("DT", SgfDateText(info[ifDate]));
  sgf.Property("PC", info[ifPlace]);
  sgf.Property("RE", SgfResultText(info[ifResult]));
  std::string times;
  for (const auto& [side, field] : {std::pair{"흑", ifBTime}, std::pair{"백", ifWTime}}) {
    if (TrimView(info[field]).empty()) continue;
    if (!times.empty()) times += "\r\n";
    times += Utf8ToCp949(std::string(side) + " 소비시간: ") + info[field];
  }
  sgf.Property("GC", times);
  // Readers trim comments and drop empty ones.
  std::string comment = TrimView(texts.Comment).empty() ? std::string() : texts.Comment;
  if (!notes.empty()) {
    if (!comment.empty()) comment += "\r\n\r\n";
    comment += Utf8ToCp949("이미 돌이 있는 자리에 둔 수: ");
    for (size_t i = 0; i < notes.size(); ++i) comment += (i ? ", " : "") + notes[i];
  }
  sgf.Property("C", comment);
  sgf.NewLine();

  // Who plays first, and the part of the board in view.
  const stType firstColour = moves.empty() ? table.StartStoneType() : moves.front().Colour;
  if (firstColour == stWhite) sgf.Raw("PL[W]");
  const TRect& v = table.ViewRect();
  const int32_t right = std::min(v.Right, size), bottom = std::min(v.Bottom, size);
  if (v.Left >= 1 && v.Top >= 1 && v.Left <= right && v.Top <= bottom &&
      (v.Left > 1 || v.Top > 1 || right < size || bottom < size))
    sgf.Raw("VW[" + Point(v.Left, v.Top) + ":" + Point(right, bottom) + "]");

  // The start position, by the table at the top of this file.
  const TSetup setup = StartPosition(table);
  std::vector<std::string> ab, aw, lb, tb, tw;
  std::vector<std::string> shapes[std::size(kShapeProperties)];
  for (int32_t y = 1; y <= size; ++y)
    for (int32_t x = 1; x <= size; ++x) {
      const TSetupPoint& s = setup[x][y];
      const std::string at = Point(x, y);
      const bool stone = s.Type == stBlack || s.Type == stWhite;
      if (s.Type == stBlack) ab.push_back(at);
      if (s.Type == stWhite) aw.push_back(at);
      if (s.Type == stHousing) {
        const stType owner = AreaOwner(setup, size, x, y);
        if (owner == stBlack) tb.push_back(at);
        if (owner == stWhite) tw.push_back(at);
        continue;
      }
      if (!stone && s.Type != stChar && s.Type != stInfo) continue;
      std::string label = s.Type == stInfo ? std::string() : s.Label;
      if (stone && label.empty() && s.Number != 0) label = std::to_string(s.Number);
      if (s.Shape == shPlus && s.Type != stChar && label.empty()) label = "+";
      if (!label.empty()) lb.push_back(at + ":" + Escaped(label, true));
      if (s.Type == stChar) continue;
      for (size_t i = 0; i < std::size(kShapeProperties); ++i)
        if (kShapeProperties[i].Shape == s.Shape) shapes[i].push_back(at);
    }
  sgf.List("AB", ab);
  sgf.List("AW", aw);
  sgf.List("LB", lb);
  for (size_t i = 0; i < std::size(kShapeProperties); ++i) sgf.List(kShapeProperties[i].Ident, shapes[i]);
  sgf.List("TB", tb);
  sgf.List("TW", tw);

  // The moves, ten to a line.
  for (size_t i = 0; i < moves.size(); ++i) {
    const TWrittenMove& m = moves[i];
    if (i % 10 == 0) sgf.NewLine();
    sgf.Raw(";");
    sgf.Raw(m.Colour == stWhite ? "W[" : "B[");
    if (m.X != 0) sgf.Raw(Point(m.X, m.Y));
    sgf.Raw("]");
    if (i == 0 && firstNo != 1) sgf.Raw("MN[" + std::to_string(firstNo) + "]");
  }
  sgf.NewLine();
  sgf.Raw(")\n");
  return Encode(sgf.Text(), charset);
}

}  // namespace pel
