// Writes the core's constants that the page's script speaks in as an ES
// module (web/js imports it as "pelmorat:constants"), so the script copies
// none by hand. Built with em++ and run with node at build time: the values
// are the compiler's, from the core's own headers.
//
//   PageConstants OUT.js

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "../src/Boundary.h"
#include "../src/FormView.h"
#include "board/Types.h"
#include "control/Pelmorat_TLB.h"
#include "control/TavolinImpl.h"
#include "forms/DescribedForm.h"
#include "forms/ReadingKeys.h"
#include "platform/Cursor.h"
#include "platform/UiServices.h"
#include "text/Cp949.h"
#include "widgets/Controls.h"
#include "widgets/FormDesc.h"

namespace {

using namespace pel;

FILE* gOut = nullptr;

template <class T>
void Constant(const char* name, T value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    // Identifiers and version numbers: nothing to escape but a quote or backslash.
    std::fprintf(gOut, "export const %s = '", name);
    for (char c : std::string_view(value)) {
      if (c == '\'' || c == '\\') std::fputc('\\', gOut);
      std::fputc(c, gOut);
    }
    std::fputs("';\n", gOut);
  } else {
    std::fprintf(gOut, "export const %s = %lld;\n", name, static_cast<long long>(value));
  }
}

#define PEL_CONSTANT(name) Constant(#name, name)

void Write() {
  // The class id finds a page's OBJECTs before the core is loaded.
  Constant("CLSID", CLSID_Tavolin);
  Constant("VERSION", TRegistration{}.Version);
  Constant("DEFAULT_WIDTH", kTavolinWidth);
  Constant("DEFAULT_HEIGHT", kTavolinHeight);
  // The members' names: a page's script may use them before the core is loaded.
  std::string members;
  for (const TMemberInfo& m : TavolinMembers()) members.append(members.empty() ? "" : ",").append(m.Name);
  Constant("MEMBERS", members);

  // Control flags of the form descriptions.
  PEL_CONSTANT(cfReadOnly);
  PEL_CONSTANT(cfNoHint);
  PEL_CONSTANT(cfFlat);
  PEL_CONSTANT(cfDropDown);
  PEL_CONSTANT(cfHotTrack);
  PEL_CONSTANT(cfLowered);

  // Message boxes: the icons the page draws.
  PEL_CONSTANT(mbIconError);
  PEL_CONSTANT(mbIconQuestion);
  PEL_CONSTANT(mbIconWarning);
  PEL_CONSTANT(mbIconInformation);

  // Keys: chords' modifier bits, the pointer's shift state, key codes.
  PEL_CONSTANT(scShift);
  PEL_CONSTANT(scCtrl);
  PEL_CONSTANT(scAlt);
  PEL_CONSTANT(ssShift);
  PEL_CONSTANT(ssAlt);
  PEL_CONSTANT(ssCtrl);
  PEL_CONSTANT(kcBack);
  PEL_CONSTANT(kcTab);
  PEL_CONSTANT(kcReturn);
  PEL_CONSTANT(kcEscape);
  PEL_CONSTANT(kcSpace);
  PEL_CONSTANT(kcPrior);
  PEL_CONSTANT(kcNext);
  PEL_CONSTANT(kcEnd);
  PEL_CONSTANT(kcHome);
  PEL_CONSTANT(kcLeft);
  PEL_CONSTANT(kcUp);
  PEL_CONSTANT(kcRight);
  PEL_CONSTANT(kcDown);
  PEL_CONSTANT(kcInsert);
  PEL_CONSTANT(kcDelete);
  PEL_CONSTANT(kcF1);
  PEL_CONSTANT(rsReadStones);

  // Colours: the system colours the forms use and "the parent's colour".
  PEL_CONSTANT(clBtnFace);
  PEL_CONSTANT(clWindow);
  PEL_CONSTANT(clWindowText);
  PEL_CONSTANT(clDefaultColor);

  PEL_CONSTANT(kTabHeight);
  PEL_CONSTANT(crDefault);
  PEL_CONSTANT(crHandPoint);
  PEL_CONSTANT(crCross);
  Constant("mtFontDisp", TMemberType::FontDisp);
  PEL_CONSTANT(maGet);
  PEL_CONSTANT(maPut);
  PEL_CONSTANT(maPutRef);
  Constant("roleSurface", web::FormRole::Surface);
  Constant("roleWindow", web::FormRole::Window);
  Constant("roleModal", web::FormRole::Modal);
  Constant("roleEmbedded", web::FormRole::Embedded);

  // The codes of this host's exports.
  Constant("vkBool", web::vkBool);
  Constant("vkInt32", web::vkInt32);
  Constant("vkText", web::vkText);
  Constant("vkFont", web::vkFont);
  Constant("seActivate", web::seActivate);
  Constant("seDeactivate", web::seDeactivate);
  Constant("seClick", web::seClick);
  Constant("seDblClick", web::seDblClick);
  Constant("seKeyPress", web::seKeyPress);
  Constant("sePaint", web::sePaint);
  Constant("pePress", web::pePress);
  Constant("peRelease", web::peRelease);
  Constant("peMove", web::peMove);
  Constant("teLongPress", web::teLongPress);
  Constant("teSwipe", web::teSwipe);
  Constant("bwMove", web::bwMove);
  Constant("bwPosition", web::bwPosition);

  // The double-byte half of code page 949, which the page's decoder fills.
  PEL_CONSTANT(kCp949LeadFirst);
  PEL_CONSTANT(kCp949LeadLast);
  PEL_CONSTANT(kCp949TrailFirst);
  PEL_CONSTANT(kCp949TrailLast);
  PEL_CONSTANT(kCp949Pairs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: PageConstants OUT.js\n", stderr);
    return 2;
  }
  gOut = std::fopen(argv[1], "w");
  if (!gOut) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputs("// Generated from the core's headers by web/tools/PageConstants.cpp; do not edit.\n", gOut);
  Write();
  return std::fclose(gOut) == 0 ? 0 : 1;
}
