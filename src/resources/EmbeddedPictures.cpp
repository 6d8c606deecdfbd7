// The editor's pictures. The build turns the files of src/resources/pictures
// into arrays and a table of them by name (PictureData.inc, made by
// tools/embed_assets.py). The web's split build (PELMORAT_PICTURES_APART)
// leaves those only the editor shows to pelmorat-extra.wasm, which the page
// copies into a store here.
#include "resources/EmbeddedPictures.h"

namespace pel {

namespace {

struct Entry {
  std::string_view Name;
  std::span<const uint8_t> Bytes;
};

#ifdef PELMORAT_PICTURES_APART
struct ApartEntry {
  std::string_view Name;
  size_t Offset, Size;
};
#endif

#include "PictureData.inc"

#ifdef PELMORAT_PICTURES_APART
// Filled by the page from pelmorat-extra.wasm: the pictures only the editor
// shows, one after another.
alignas(4) uint8_t kApart[kApartSize];
volatile int gApartAsked = 0;

// Left out of pelmorat.wasm (web/bundle.py checks): its first call brings
// the extra module, and with it the pictures. The store keeps the call.
[[gnu::noinline]] const uint8_t* ApartPictures() {
  gApartAsked = 1;
  return kApart;
}
#endif

}  // namespace

std::span<const uint8_t> FindPictureFile(std::string_view name) {
#ifdef PELMORAT_PICTURES_APART
  for (const ApartEntry& e : kApartFiles)
    if (e.Name == name) return {ApartPictures() + e.Offset, e.Size};
#endif
  for (const Entry& e : kFiles)
    if (e.Name == name) return e.Bytes;
  return {};
}

}  // namespace pel

#ifdef PELMORAT_PICTURES_APART
// Where the page puts the pictures carried apart, and their size. Kept and
// exported to the page's script as its other entry points are.
extern "C" [[gnu::used]] uint8_t* pel_apart_pictures(int32_t* size) {
  *size = static_cast<int32_t>(sizeof pel::kApart);
  return pel::kApart;
}
#endif
