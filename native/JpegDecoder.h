#pragma once
// JPEG decoding on libjpeg(-turbo) for native hosts.

#include "platform/ImageDecoder.h"

namespace pel {

class LibJpegDecoder final : public IJpegDecoder {
 public:
  bool Decode(std::span<const uint8_t> bytes, Bitmap& out) override;
};

// One decoder for the whole program, to hand to SetDefaultJpegDecoder.
LibJpegDecoder& NativeJpegDecoder();

}  // namespace pel
