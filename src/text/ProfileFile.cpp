#include "text/ProfileFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "text/Cp949.h"
#include "text/GenUtils.h"

namespace pel {

namespace {

// One line of the file: [begin, end) is its text, next where the following line starts.
struct Line {
  size_t begin;
  size_t end;
  size_t next;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    if (end > pos && text[end - 1] == '\r') --end;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

enum class LineKind { Blank, Comment, Section, Entry };

struct ParsedLine {
  LineKind kind = LineKind::Blank;
  std::string_view name;   // section name or key, trimmed
  std::string_view value;  // raw value after "=", untrimmed
};

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  std::string_view t = TrimView(line);
  if (t.empty()) return parsed;
  if (t[0] == ';') {
    parsed.kind = LineKind::Comment;
    return parsed;
  }
  if (t[0] == '[') {
    size_t close = t.rfind(']');
    if (close != std::string_view::npos && close > 0) {
      parsed.kind = LineKind::Section;
      parsed.name = TrimView(t.substr(1, close - 1));
      return parsed;
    }
    // No closing bracket: an ordinary line, as the system reads it.
  }
  parsed.kind = LineKind::Entry;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) {
    parsed.name = t;
  } else {
    parsed.name = TrimView(t.substr(0, eq));
    parsed.value = t.substr(eq + 1);
  }
  return parsed;
}

std::string CleanValue(std::string_view raw) {
  std::string_view v = TrimView(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(CutCp949(v, kProfileValueMax));
}

std::string OneLine(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

}  // namespace

std::string_view CutCp949(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t pos = 0;
  while (pos < maxBytes) {
    size_t len = IsCp949LeadByte(static_cast<uint8_t>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    if (pos + len > maxBytes) break;
    pos += len;
  }
  return text.substr(0, pos);
}

std::string FoldProfileName(std::string_view name) {
  std::string folded(name);
  for (size_t i = 0; i < folded.size(); ++i) {
    auto b = static_cast<uint8_t>(folded[i]);
    if (IsCp949LeadByte(b) && i + 1 < folded.size()) {
      ++i;  // the trail byte may look like a letter; it is not one
    } else if (b >= 'A' && b <= 'Z') {
      folded[i] = static_cast<char>(b - 'A' + 'a');
    }
  }
  return folded;
}

ProfileText::ProfileText(std::string_view text) {
  Section* current = nullptr;
  for (const Line& line : SplitLines(text)) {
    ParsedLine p = ParseLine(text.substr(line.begin, line.end - line.begin));
    if (p.kind == LineKind::Section) {
      // A repeated section is not read: the first of a name counts.
      auto [it, added] = sections_.try_emplace(FoldProfileName(p.name));
      current = added ? &it->second : nullptr;
    } else if (p.kind == LineKind::Entry && current) {
      current->try_emplace(FoldProfileName(p.name), CleanValue(p.value));
    }
  }
}

std::string ProfileText::Value(std::string_view section, std::string_view key) const {
  auto s = sections_.find(FoldProfileName(TrimView(section)));
  if (s == sections_.end()) return {};
  auto k = s->second.find(FoldProfileName(TrimView(key)));
  return k == s->second.end() ? std::string() : k->second;
}

bool ProfileText::Has(std::string_view section, std::string_view key) const {
  auto s = sections_.find(FoldProfileName(TrimView(section)));
  return s != sections_.end() && s->second.count(FoldProfileName(TrimView(key))) != 0;
}

bool ProfileText::HasSection(std::string_view section) const {
  return sections_.count(FoldProfileName(TrimView(section))) != 0;
}

std::string ProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                 std::string_view value) {
  const std::string sectionName = OneLine(TrimView(section));
  const std::string keyName = OneLine(TrimView(key));
  const std::string entry = keyName + "=" + OneLine(value);
  const std::string wantSection = FoldProfileName(sectionName);
  const std::string wantKey = FoldProfileName(keyName);

  std::vector<Line> lines = SplitLines(text);
  bool inSection = false;
  bool found = false;
  size_t lastOfSection = 0;  // index of the section's last non-blank line
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    ParsedLine p = ParseLine(text.substr(line.begin, line.end - line.begin));
    if (p.kind == LineKind::Section) {
      if (inSection) break;  // the section ended without the key
      if (!found && FoldProfileName(p.name) == wantSection) {
        inSection = found = true;
        lastOfSection = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (p.kind != LineKind::Blank) lastOfSection = i;
    if (p.kind == LineKind::Entry && FoldProfileName(p.name) == wantKey) {
      // Replace the line's text; its line end and every other byte stay.
      std::string out(text.substr(0, line.begin));
      out += entry;
      out += text.substr(line.end);
      return out;
    }
  }

  std::string out;
  if (found) {
    const Line& after = lines[lastOfSection];
    out.assign(text.substr(0, after.next));
    if (text[after.next - 1] != '\n') out += "\r\n";  // the last line had no line end
    out += entry + "\r\n";
    out += text.substr(after.next);
    return out;
  }
  out.assign(text);
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  out += "[" + sectionName + "]\r\n" + entry + "\r\n";
  return out;
}

bool ProfileFileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

namespace {

// Writes a temporary file beside the target, then renames it over the
// target: a full disk or a failed write leaves the old file as it was, never
// a cut-off one. A symbolic link is written through; the file keeps its
// permissions.
bool ReplaceFileWhole(const std::string& path, std::string_view text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    target = fs::weakly_canonical(target, ec);
    if (ec) return false;
  }
  const fs::file_status old = fs::status(target, ec);
  std::FILE* out = nullptr;
  fs::path temp;
  for (int attempt = 0; attempt < 100 && !out; ++attempt) {
    temp = target;
    temp += ".~" + std::to_string(attempt) + ".tmp";
    // "x": never a file someone else is writing.
    out = std::fopen(temp.c_str(), "wbx");
  }
  if (!out) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  written = std::fflush(out) == 0 && written;
  written = std::fclose(out) == 0 && written;
  if (written && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
  if (written) fs::rename(temp, target, ec);
  if (!written || ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

bool ReadProfileFile(const std::string& path, std::string& text) {
  text.clear();
  if (!ProfileFileExists(path)) return false;
  // The editor reads the keys of whatever record file it opened; a huge one
  // holds no settings worth reading it for.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxProfileFileSize) return false;
  // C streams: the C++ ones bring their whole locale machinery into the web build.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) return false;
  char block[4096];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, in.get())) > 0) text.append(block, n);
  return !std::ferror(in.get());
}

std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key) {
  std::string text;
  if (!ReadProfileFile(path, text)) return {};
  return ProfileText(text).Value(section, key);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (path.empty()) return false;
  std::string text;
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !ReadProfileFile(path, text)) return false;
  return ReplaceFileWhole(path, ProfileTextWithValue(text, section, key, value));
}

}  // namespace pel
