#pragma once
// The control object: its surface holds the main editor form and answers the
// dispatch interface ITavolin by name or dispatch id, raises ITavolinEvents
// to one connected sink, writes the HTML snippet and restores itself from a
// page's parameters. Errors never leave a call: they become HRESULTs with
// error information, and the control stays usable.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "control/Pelmorat_TLB.h"
#include "control/Variant.h"
#include "forms/DescribedForm.h"

namespace pel {

class IUiServices;
class TFrmTavolinMain;

// The event sink, reached through its dispatch interface. OnKeyPress passes
// the key as args[0], by reference: the sink may change it.
class ITavolinEvents {
 public:
  virtual ~ITavolinEvents() = default;
  virtual void Invoke(int32_t dispId, std::span<TVariant> args) = 0;
};

enum class TInvokeKind : uint8_t { PropertyGet, PropertyPut, PropertyPutRef, Method };

// The control's size where a page gives none.
inline constexpr int32_t kTavolinWidth = 474, kTavolinHeight = 350;

const TFormDesc& TavolinDesc();

class TTavolin : public TDescribedForm {
 public:
  // ui: the host's services for the editor; null follows the host's default.
  explicit TTavolin(IUiServices* ui = nullptr);
  ~TTavolin() override;

  TFrmTavolinMain& MainForm() const { return *FMainForm; }

  // --- dispatch -------------------------------------------------------------
  HRESULT GetIDsOfNames(std::string_view name, int32_t& dispId) const;
  HRESULT Invoke(int32_t dispId, TInvokeKind kind, std::span<const TVariant> args, TVariant* result);
  HRESULT Get(std::string_view name, TVariant& result);
  HRESULT Put(std::string_view name, const TVariant& value);
  // The error information of the last call: empty unless it failed inside a
  // member (the dispatch refusals carry none).
  const TErrorInfo& ErrorInfo() const { return FErrorInfo; }

  // --- the game members -------------------------------------------------------
  std::u16string GetData();
  void SetData(std::u16string_view value);
  std::u16string GetInfo();
  void SetInfo(std::u16string_view value);
  std::u16string GetText();
  void SetText(std::u16string_view value);
  std::u16string GetHtmlObject();

  // --- events -------------------------------------------------------------------
  // Connects the one sink (null disconnects). Not owned.
  void Advise(ITavolinEvents* sink) { FEvents = sink; }
  ITavolinEvents* Sink() const { return FEvents; }
  // What the host reports of the surface itself.
  void Activate();
  void Deactivate();
  void Click();
  void DblClick();
  // A character typed while the surface has the keys; the sink may change it.
  void KeyPress(uint16_t& key);
  void Paint();

  // --- persistence ----------------------------------------------------------------
  // Applies the page's parameters in the order of the interface (Data before
  // Info before Text): `read` gives the value of a named parameter, or false
  // when the page has none. A parameter that fails is skipped.
  void LoadFromParams(const std::function<bool(std::string_view name, std::u16string& value)>& read);

 protected:
  void Resized() override;

 private:
  HRESULT GetValue(const TMemberInfo& member, TVariant& result);
  HRESULT PutValue(const TMemberInfo& member, const TVariant& value);
  void Raise(int32_t dispId);

  std::unique_ptr<TFrmTavolinMain> FMainForm;
  ITavolinEvents* FEvents = nullptr;
  TErrorInfo FErrorInfo;

  // Stored properties of the surface.
  bool FAutoScroll = false;
  bool FAutoSize = false;
  int32_t FAxBorderStyle = afbNone;
  TColor FColor = clBtnFace;
  TFontValue FFont;
  bool FKeyPreview = false;
  int32_t FPixelsPerInch = 96;
  int32_t FPrintScale = poProportional;
  bool FScaled = true;
  bool FActive = false;
  bool FDropTarget = false;
  std::u16string FHelpFile;
  bool FDoubleBuffered = false;
  int16_t FCursor = 0;
};

// Text as an HTML attribute value: "&" and the double quote as character references.
std::string HtmlAttributeText(std::string_view text);

}  // namespace pel
