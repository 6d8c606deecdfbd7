#pragma once
// The board's media, embedded in the core from the files in
// src/resources/media (EmbeddedMedia.cpp says how).

#include <cstdint>
#include <span>
#include <string_view>

namespace pel {

// The bytes of a named resource: "BMP_TABLEWOOD", "BMP_STONEBLACK_OPAQ",
// "BMP_STONEWHITE_OPAQ", "JPG_BLANK" or "WAV_SETSTONE"; empty for any other name.
std::span<const uint8_t> FindResource(std::string_view name);

// JPG_BLANK decoded once when the media were made: RGB triples, rows top-down.
// Lets hosts without a JPEG decoder (the web build) show the ornament.
struct DecodedPicture {
  int Width = 0;
  int Height = 0;
  std::span<const uint8_t> Rgb;
};
DecodedPicture BlankPictureDecoded();

#ifdef PELMORAT_PACKED_MEDIA
// The packed media carry the placement sound as its samples only, so
// FindResource("WAV_SETSTONE") is empty: the 8-bit PCM as stored, its
// channels and rate.
struct PackedSound {
  uint16_t Channels = 0;
  uint32_t Rate = 0;
  std::span<const uint8_t> Pcm8;
};
PackedSound StoneSoundPacked();

// The ornament comes from the page: its script carries the JPEG and the
// browser decodes it, so the download holds the picture once and small. Given
// before the first board is drawn: the JPEG's bytes and its pixels as RGB
// triples, rows top-down.
void SetBlankPicture(std::span<const uint8_t> jpeg, std::span<const uint8_t> rgb, int width, int height);
#endif

}  // namespace pel
