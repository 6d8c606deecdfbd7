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

// What a load gives besides the game on the board.
struct TRecordLoad {
  std::string Info;     // SGF and MGT: the Info string; empty for the other kinds
  bool HasComment = false;
  std::string Comment;  // with HasComment: the commentary as the memo holds it (CP949, CR LF lines)
};

// Clears the board and reads the file into it. Info is set for SGF and MGT
// files only. Unknown kinds and bad magic are reported by message boxes;
// platform errors (unreadable SGF/MGT/BDW/EPS file, a bad number in a BDX or
// EPS file) are thrown as FileError / ConversionError, the board keeping
// what was read. Sound and stone drawing are on again afterwards in every case.
void LoadRecordFile(ZBadukTable& table, const std::string& fileName, std::string& info);
void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    std::string& info);
void LoadRecordFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& result);
void LoadRecordData(ZBadukTable& table, std::string_view fileName, std::span<const uint8_t> bytes,
                    TRecordLoad& result);

// The whole file, or false when it cannot be opened or read.
bool TryReadFileBytes(const std::string& fileName, std::vector<uint8_t>& bytes);
// The file's text as the SGF and BDW readers see it: up to the first 0 byte,
// lines (ended by CR, LF or CR LF) joined with CR LF.
std::string RecordText(std::span<const uint8_t> bytes);

// BDL family. The extension of the name decides whether move records are read.
void ReadBdlFile(ZBadukTable& table, const std::string& fileName);
void ReadBdlData(ZBadukTable& table, std::span<const uint8_t> bytes, bool withMoves);

// BDX: INI text listing the moves.
void ReadBdxFile(ZBadukTable& table, const std::string& fileName);
void ReadBdxData(ZBadukTable& table, std::span<const uint8_t> bytes);

// BDW: a Data string in a text file.
void ReadBdwFile(ZBadukTable& table, const std::string& fileName);
void ReadBdwData(ZBadukTable& table, std::span<const uint8_t> bytes);

// SGF and MGT: the main line of the first game, its information (Info) and
// its comments (Comment, HasComment). False when the bytes hold no game tree.
bool ReadSgfFile(ZBadukTable& table, const std::string& fileName, TRecordLoad& load);
bool ReadSgfData(ZBadukTable& table, std::span<const uint8_t> bytes, TRecordLoad& load);

// EPS diagrams of the one converter; true when the file was recognised.
bool ReadEpsFile(ZBadukTable& table, const std::string& fileName);
bool ReadEpsData(ZBadukTable& table, std::span<const uint8_t> bytes);

}  // namespace pel
