/*
 * Maps picture ids and image-list indices to the names their files are stored under, then fetches
 * the bytes through FindPictureFile. kNames must follow the order of TPictureId exactly, because
 * Index uses the enum value as its position.
 */
#include "resources/Pictures.h"

#include <array>
#include <string_view>

#include "resources/EmbeddedPictures.h"

namespace pel {

namespace {

// File names in the order of TPictureId.
constexpr std::array<std::string_view, kPictureIdCount> kNames = {
    "",
    "userboard_play.bmp", "replay_gofirst.bmp", "replay_goprev.bmp", "replay_goback.bmp",
    "replay_goback_grey.bmp", "replay_gonext.bmp", "replay_golast.bmp", "replay_shownum.bmp",
    "replay_sound.bmp",
    "shape_circle.bmp", "shape_triangle.bmp", "shape_cross.bmp", "shape_plus.bmp", "shape_rect.bmp",
    "shape_infocross.bmp",
    "prohibition.bmp", "help.bmp", "toolbox.bmp",
};

// The enum's underlying value is its slot in kNames.
size_t Index(TPictureId id) { return static_cast<size_t>(id); }

}  // namespace

bool PictureHasKeyColor(TPictureId id) {
  // The bound check rejects values outside the enum's named range.
  return id != TPictureId::None && id != TPictureId::Help && id != TPictureId::Toolbox &&
         Index(id) < kNames.size();
}

std::string PictureFileName(TPictureId id) {
  return Index(id) < kNames.size() ? std::string(kNames[Index(id)]) : std::string();
}

// The names are two-digit and zero-padded: index 7 gives "tool07.bmp" and 23 gives "tool23.bmp".
// The limit of 40 keeps every index at two digits.
std::string ToolImageFileName(int index) {
  if (index < 0 || index >= kToolImageCount) return {};
  std::string name = "tool00.bmp";
  name[4] = static_cast<char>('0' + index / 10);
  name[5] = static_cast<char>('0' + index % 10);
  return name;
}

std::span<const uint8_t> PictureFile(TPictureId id) {
  const std::string name = PictureFileName(id);
  // None maps to an empty name, which returns an empty span without a lookup.
  return name.empty() ? std::span<const uint8_t>() : FindPictureFile(name);
}

std::span<const uint8_t> ToolImageFile(int index) {
  const std::string name = ToolImageFileName(index);
  return name.empty() ? std::span<const uint8_t>() : FindPictureFile(name);
}

}  // namespace pel
