/*
 * Holds the host's charset decoder as one global pointer, null until set and not owned.
 */
#include "platform/TextDecoder.h"

namespace pel {

namespace {
ITextDecoder* gTextDecoder = nullptr;
}  // namespace

ITextDecoder* DefaultTextDecoder() { return gTextDecoder; }
void SetDefaultTextDecoder(ITextDecoder* decoder) { gTextDecoder = decoder; }

}  // namespace pel
