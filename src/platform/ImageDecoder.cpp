/*
 * Holds the host's JPEG decoder as one global pointer, which stays null until
 * SetDefaultJpegDecoder installs one.
 */
#include "platform/ImageDecoder.h"

namespace pel {

namespace {
IJpegDecoder* gJpegDecoder = nullptr;
}  // namespace

IJpegDecoder* DefaultJpegDecoder() { return gJpegDecoder; }
void SetDefaultJpegDecoder(IJpegDecoder* decoder) { gJpegDecoder = decoder; }

}  // namespace pel
