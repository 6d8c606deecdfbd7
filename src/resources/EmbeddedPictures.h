#pragma once
// The editor's pictures, embedded in the core from the files in
// src/resources/pictures (EmbeddedPictures.cpp says how).

#include <cstdint>
#include <span>
#include <string_view>

namespace pel {

// The bytes of a stored picture file by its name in src/resources/pictures/
// ("tool05.bmp", "help.bmp", ...); empty for any other name.
std::span<const uint8_t> FindPictureFile(std::string_view name);

}  // namespace pel
