#pragma once
// Game-record files: choosing the reader by extension and the readers of
// the seven kinds. Every reader has a file entry point and one that takes
// the file's bytes (the file name then only chooses the reader).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

class IUiServices;
class ZBadukTable;

enum class TRecordKind : uint8_t {
  rkNone,       // no reader takes the extension
  rkBdl,        // ".BDL": board and move records
  rkBdt,        // ".BDT": board only, a diagram
  rkSplitPart,  // ".b01" .. ".b99" and the like: a part of a BDT diagram
  rkSgf,        // ".SGF" and ".MGT"
  rkBdx,
  rkBdw,
  rkEps,
};

// The part of the name from its last "." on, when that "." stands behind the
// last folder separator ("/" or "\"); empty otherwise.
std::string_view RecordExtension(std::string_view fileName);
TRecordKind RecordKindOf(std::string_view fileName);
// The kind the content shows, for a file whose name says nothing (standard
// input, a name without an extension): the BDL family's magic (with move
// records behind the board: BDL, else a BDT diagram), an SGF game tree, a
// PostScript header, INI text (BDX) or Data string entries (BDW).
TRecordKind SniffRecordKind(std::span<const uint8_t> bytes);
// The extension's kind; the content's when the name has no extension.
TRecordKind RecordKindOf(std::string_view fileName, std::span<const uint8_t> bytes);

// What a load gives besides the game on the board.
struct TRecordLoad {
  std::string Info;     // SGF and MGT: the Info string; empty for the other kinds
  bool HasComment = false;
  std::string Comment;  // with HasComment: the commentary as the memo holds it (CP949, CR LF lines)
  // The reader of the file's kind found nothing in it that it could read
  // (garbage, or a file of another kind), as opposed to an empty but valid
  // game; or the file was refused for its size. The loader has said so
  // already: an information box, the BDL family's "not a record file" error,
  // or the size box.
  bool FoundNothing = false;
  // The reader the name or, without an extension, the content chose; rkNone
  // when none took the file (the loader has given its warning).
  TRecordKind Kind = TRecordKind::rkNone;
};

// Files above this size are refused before they are read; no record comes near it.
inline constexpr std::uintmax_t kMaxRecordFileSize = std::uintmax_t{64} << 20;

// Clears the board and reads the file into it; the Data forms take the
// file's name and bytes, and the name without an extension lets the bytes
// choose the reader. Info is set for SGF and MGT files only. Unknown kinds, bad magic, files above kMaxRecordFileSize and
// files in which nothing was found are reported by message boxes; platform
// errors (a file of any kind that cannot be opened, or is no regular file; a
// bad number in a BDX or EPS file) are thrown as FileError / ConversionError,
// the board keeping what was read. Sound and stone drawing are on again
// afterwards in every case.
void LoadRecordFile(ZBadukTable& table, const std::string& fileName, std::string& info);
void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    std::string& info);
void LoadRecordFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& result);
void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    TRecordLoad& result);

enum class TFileRead : uint8_t {
  frRead,        // the bytes are there
  frCannotOpen,  // missing, unreadable, or not a regular file (folder, device, pipe)
  frTooLarge,    // above the limit: refused without reading it
};
// The whole of a regular file of at most maxSize bytes. Devices and pipes are
// never opened, so nothing can make the read endless or block it.
TFileRead ReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes,
                        std::uintmax_t maxSize = kMaxRecordFileSize);
// The whole file, or false when ReadFileBytes gives anything but frRead.
bool TryReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes);
// Why a file gave frCannotOpen, for the user (CP949): missing, a folder, no
// regular file, not permitted, or not readable.
std::string CannotOpenReason(const std::string& fileName);
// The box for a record file above kMaxRecordFileSize.
void ShowRecordTooLarge(IUiServices& ui);
// The file's text as the SGF and BDW readers see it: up to the first 0 byte,
// lines (ended by CR, LF or CR LF) joined with CR LF.
std::string RecordText(std::span<const uint8_t> bytes);

// The file entry points below throw FileError for a file that cannot be
// opened and show the "too large" message for one above the limit.

// BDL family. The extension of the name decides whether move records are read.
// False when the magic is wrong (the error box has been shown).
bool ReadBdlFile(ZBadukTable& table, const std::string& fileName);
bool ReadBdlData(ZBadukTable& table, std::span<const uint8_t> bytes, bool withMoves);

// BDX: INI text listing the moves. False when the file has neither the move
// count nor a game information section.
bool ReadBdxFile(ZBadukTable& table, const std::string& fileName);
bool ReadBdxData(ZBadukTable& table, std::span<const uint8_t> bytes);

// BDW: a Data string in a text file. False when no entry of it was taken.
bool ReadBdwFile(ZBadukTable& table, const std::string& fileName);
bool ReadBdwData(ZBadukTable& table, std::span<const uint8_t> bytes);

// SGF and MGT: the main line of the first game, its information (Info) and
// its comments (Comment, HasComment). False when the bytes hold no game tree.
bool ReadSgfFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& load);
bool ReadSgfData(ZBadukTable& table, std::span<const uint8_t> bytes, TRecordLoad& load);

// EPS diagrams of the one converter; true when the file was recognised.
bool ReadEpsFile(ZBadukTable& table, const std::string& fileName);
bool ReadEpsData(ZBadukTable& table, std::span<const uint8_t> bytes);

}  // namespace pel
