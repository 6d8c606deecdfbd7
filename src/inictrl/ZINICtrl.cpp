/*
 * Keeps control values in one section of a profile file and moves them between the file and the
 * controls bound to it. ZIniData resolves the file's path, reads and writes keyed strings,
 * integers and flags, and on load walks its owner's components, calling IniLoadSave on each one
 * bound to it. Each control kind stores its value under its IniKey, numbered by its Tag. A
 * CachedReads scope parses the file once for many reads, valid only while no write has happened
 * since; TextReads serves reads from given text instead.
 */
#include "inictrl/ZINICtrl.h"

#include <cstdlib>
#include <utility>
#include <filesystem>
#include <system_error>
#include <vector>

#include "text/GenUtils.h"
#include "platform/Errors.h"
#include "platform/SystemDirs.h"

namespace pel {

namespace {

// Text after the last '/', '\' or ':', e.g. "C:\cfg\a.ini" gives "a.ini"; a name with none comes
// back whole.
std::string_view FileNamePart(std::string_view name) {
  size_t p = name.find_last_of("/\\:");
  return p == std::string_view::npos ? name : name.substr(p + 1);
}

// Adds '/' unless dir already ends with one: "/opt" and "a.ini" give "/opt/a.ini".
std::string JoinDir(const std::string& dir, std::string_view file) {
  if (dir.empty()) return std::string(file);
  return dir.back() == '/' ? dir + std::string(file) : dir + "/" + std::string(file);
}

// True for "1" or "true" in any letter case, e.g. "True" or "TRUE"; any other text, such as "0" or
// "yes", is false.
bool IsTrueText(std::string_view text) {
  if (text == "1") return true;
  if (text.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != "TRUE"[i]) return false;
  }
  return true;
}

std::string NumberedKey(std::string_view key, std::string_view infix, int i) {
  return std::string(key) + std::string(infix) + std::to_string(i);
}

// Counts read from the file are held to 0..kIniMaxItems, so a negative count loads no items.
int32_t ClampCount(int32_t n) { return n < 0 ? 0 : (n > kIniMaxItems ? kIniMaxItems : n); }

}  // namespace

// ---- ZIniData ----

ZIniData::~ZIniData() {
  if (OnDestroy) OnDestroy(this);
}

void ZIniData::SetEnable(bool enable) {
  enable_ = enable;
  if (enable) LoadIniControls();
}

void ZIniData::SetIniSection(std::string section) {
  iniSection_ = std::move(section);
  LoadIniControls();
}

void ZIniData::Loaded() {
  TComponent::Loaded();
  LoadIniControls();
}

// dirWindows and dirExefile keep only the file name and join it to that directory, e.g.
// "cfg/app.ini" becomes the executable's directory plus "/app.ini"; while designing, dirExefile
// gives the bare name.
std::string ZIniData::ResolveIniFileName() const {
  std::string_view name = FileNamePart(iniFileName_);
  switch (iniFileDir_) {
    case dirWindows:
      return JoinDir(WindowsDirectory(), name);
    case dirExefile:
      return Designing() ? std::string(name) : JoinDir(ExecutableDirectory(), name);
    case dirAbsolute:
      break;
  }
  return iniFileName_;
}

// A positive number is appended after '#', e.g. ("Name", 2) gives "Name#2", while 0 adds nothing;
// the result is then cut to kIniKeyMax by CutCp949.
std::string ZIniData::KeyName(std::string_view key, int32_t number) {
  std::string name(key);
  if (number > 0) {
    name.push_back('#');
    name.append(std::to_string(number));
  }
  return std::string(CutCp949(name, kIniKeyMax));
}

// Does nothing if a cache already exists, from an outer scope or a TextReads, so only the
// outermost scope parses the file and owns the cache it drops on exit.
ZIniData::CachedReads::CachedReads(const ZIniData& data) : data_(data) {
  if (data_.cache_) return;
  std::string path = data_.ResolveIniFileName();
  std::string text;
  ReadProfileFile(path, text);
  data_.cache_ = std::make_unique<Cache>(Cache{std::move(path), data_.writes_, ProfileText(text), false});
  owns_ = true;
}

ZIniData::CachedReads::~CachedReads() {
  if (owns_) data_.cache_.reset();
}

// Moves any existing cache aside and installs one parsed from the given text, marked fromText so
// LoadIniControls runs even with no file; the destructor puts the old cache back.
ZIniData::TextReads::TextReads(const ZIniData& data, std::string_view text)
    : data_(data), saved_(std::move(data.cache_)) {
  data_.cache_ = std::make_unique<Cache>(Cache{data_.ResolveIniFileName(), data_.writes_, ProfileText(text), true});
}

ZIniData::TextReads::~TextReads() { data_.cache_ = std::move(saved_); }

void ZIniData::Walk(bool save) {
  TComponent* owner = Owner();
  if (!owner) return;
  // By index: a control's handlers may add components while we walk.
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    // Only components of the same owner that name this object as their source are loaded or saved.
    auto* bound = dynamic_cast<ZIniBound*>(owner->Components(i));
    if (bound && bound->IniDataSource() == this) bound->IniLoadSave(save);
  }
}

void ZIniData::LoadIniControls() {
  if (Designing()) return;
  // Returns without touching the controls when the file is missing and no text cache is in place,
  // so the controls keep their current values.
  if (!(cache_ && cache_->fromText) && !ProfileFileExists(ResolveIniFileName())) return;
  CachedReads reads(*this);
  Walk(false);
}

void ZIniData::SaveIniControls() { Walk(true); }

std::string ZIniData::ReadIniString(std::string_view key, int32_t number) const {
  std::string path = ResolveIniFileName();
  std::string name = KeyName(key, number);
  std::string value;
  // The cache answers only if no write has happened since it was made and the path still matches:
  // a cache made at writes_ 3 is bypassed once a write makes it 4.
  if (cache_ && cache_->generation == writes_ && cache_->path == path) {
    value = cache_->text.Value(iniSection_, name);
  } else {
    value = ReadProfileString(path, iniSection_, name);
  }
  // A stored literal \n is turned back into CR LF, undoing the escaping done on write.
  if (value.empty()) return value;
  return ReplaceAll(value, "\\n", "\r\n");
}

void ZIniData::WriteIniString(std::string_view key, int32_t number, std::string_view value) {
  std::string path = ResolveIniFileName();
  // Without a path or a section the write is dropped silently.
  if (path.empty() || iniSection_.empty()) return;
  // CR LF is the line break of our texts; a lone CR or LF would otherwise
  // break the entry apart in the file, so it becomes "\n" too.
  std::string escaped = ReplaceAll(value, "\r\n", "\\n");
  // CR LF was replaced first, so "a\r\nb" gives one \n rather than two; these passes catch a lone
  // CR or LF.
  escaped = ReplaceAll(escaped, "\r", "\\n");
  escaped = ReplaceAll(escaped, "\n", "\\n");
  if (iniFileDir_ == dirWindows) {
    // Stands in for a directory that always exists.
    std::error_code ec;
    std::filesystem::create_directories(WindowsDirectory(), ec);
  }
  // Counted before writing, so any cache made earlier stops answering reads.
  ++writes_;
  WriteProfileString(path, iniSection_, KeyName(key, number), escaped);
}

int32_t ZIniData::ReadIniInteger(std::string_view key, int32_t number, int32_t def) const {
  return IntegerTextDef(ReadIniString(key, number), def);
}

void ZIniData::WriteIniInteger(std::string_view key, int32_t number, int32_t value) {
  WriteIniString(key, number, std::to_string(value));
}

bool ZIniData::ReadIniBool(std::string_view key, int32_t number) const {
  return IsTrueText(ReadIniString(key, number));
}

void ZIniData::WriteIniBool(std::string_view key, int32_t number, bool value) {
  WriteIniString(key, number, value ? "1" : "0");
}

// ---- bound controls ----

void ZIniBound::SetIniDataSource(ZIniData* source) {
  // Registering for free notification lets the bound component hear when its source is destroyed;
  // a null source just clears the link.
  dataSource_ = source;
  if (source) BoundComponent().FreeNotification(*source);
}

template <class Base>
void ZIniListControl<Base>::LoadItems(ZIniData& data) {
  ZIniData::CachedReads reads(data);
  const std::string& key = this->IniKey();
  int32_t n = ClampCount(data.ReadIniInteger(key + "_Count", this->Tag(), 0));
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) items.push_back(data.ReadIniString(NumberedKey(key, "_", i), this->Tag()));
  this->SetItems(std::move(items));
}

template <class Base>
void ZIniListControl<Base>::SaveItemList(ZIniData& data) {
  const std::string& key = this->IniKey();
  const auto& items = this->Items();
  data.WriteIniInteger(key + "_Count", this->Tag(), static_cast<int32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    data.WriteIniString(NumberedKey(key, "_", static_cast<int>(i)), this->Tag(), items[i]);
  }
}

template class ZIniListControl<TComboBox>;
template class ZIniListControl<TListBox>;
template class ZIniListControl<TCheckListBox>;

namespace {

// One value under the control's own key: written on save, read back on load.
template <class Get, class Set>
void LoadSaveString(ZIniData* data, bool save, const std::string& key, int32_t tag, Get get, Set set) {
  if (!data) return;
  if (save) data->WriteIniString(key, tag, get());
  else set(data->ReadIniString(key, tag));
}

template <class Get, class Set>
void LoadSaveBool(ZIniData* data, bool save, const std::string& key, int32_t tag, Get get, Set set) {
  if (!data) return;
  if (save) data->WriteIniBool(key, tag, get());
  else set(data->ReadIniBool(key, tag));
}

template <class Get, class Set>
void LoadSaveInteger(ZIniData* data, bool save, const std::string& key, int32_t tag, Get get, Set set) {
  if (!data) return;
  if (save) data->WriteIniInteger(key, tag, get());
  else set(data->ReadIniInteger(key, tag, 0));
}

}  // namespace

void ZIniEdit::IniLoadSave(bool save) {
  LoadSaveString(IniDataSource(), save, IniKey(), Tag(), [&] { return Text(); }, [&](auto v) { SetText(v); });
}

void ZIniEdit::KeyDown(uint16_t& key, TShiftState shift) {
  TEdit::KeyDown(key, shift);
  // Moving among fields applies only when moveCursor_ is on and the owner is a form, and only for
  // Return and the four arrows.
  if (!moveCursor_ || !dynamic_cast<TForm*>(Owner())) return;
  if (key != vkReturn && key != vkLeft && key != vkUp && key != vkRight && key != vkDown) return;

  TComponent* owner = Owner();
  ZIniEdit* target = nullptr;
  // A candidate replaces the best only if it is no farther on both axes, starting from 1000; ties
  // go to the later component. From (4, 20) going down, (44, 44) wins with dy 24, then (44, 68)
  // fails on dy 48.
  int64_t bestDx = 1000, bestDy = 1000;
  const int64_t left = Left(), top = Top();
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* other = dynamic_cast<ZIniEdit*>(owner->Components(i));
    if (!other || other == this) continue;
    const int64_t oLeft = other->Left(), oTop = other->Top();
    bool inDirection = false;
    switch (key) {
      case vkReturn:
      case vkDown:
        inDirection = oTop > top && oLeft >= left;
        break;
      case vkUp:
        inDirection = oTop < top && oLeft <= left;
        break;
      case vkRight:
        inDirection = oLeft > left && oTop >= top;
        break;
      case vkLeft:
        inDirection = oLeft < left && oTop <= top;
        break;
      default:
        break;
    }
    const int64_t dx = std::llabs(oLeft - left), dy = std::llabs(oTop - top);
    if (inDirection && dx <= bestDx && dy <= bestDy) {
      target = other;
      bestDx = dx;
      bestDy = dy;
    }
  }
  if (target && target->Showing()) target->SetFocus();
}

void ZIniMaskEdit::IniLoadSave(bool save) {
  LoadSaveString(IniDataSource(), save, IniKey(), Tag(), [&] { return Text(); }, [&](auto v) { SetText(v); });
}

void ZIniPanel::IniLoadSave(bool save) {
  LoadSaveString(IniDataSource(), save, IniKey(), Tag(), [&] { return Caption(); }, [&](auto v) { SetCaption(v); });
}

void ZIniMemo::IniLoadSave(bool save) {
  LoadSaveString(IniDataSource(), save, IniKey(), Tag(), [&] { return Text(); }, [&](auto v) { SetText(v); });
}

void ZIniComboBox::IniLoadSave(bool save) {
  ZIniData* data = IniDataSource();
  if (!data) return;
  if (save) {
    if (SaveItems()) SaveItemList(*data);
    // A csDropDown combo saves its typed text; other styles save the item index.
    if (Style() == csDropDown) {
      data->WriteIniString(IniKey(), Tag(), Text());
    } else {
      data->WriteIniInteger(IniKey(), Tag(), ItemIndex());
    }
    return;
  }
  if (SaveItems()) LoadItems(*data);
  if (Style() == csDropDown) {
    SetText(data->ReadIniString(IniKey(), Tag()));
  } else {
    SetItemIndex(data->ReadIniInteger(IniKey(), Tag(), 0));
  }
}

void ZIniListBox::IniLoadSave(bool save) {
  ZIniData* data = IniDataSource();
  if (!data) return;
  if (save) {
    if (SaveItems()) SaveItemList(*data);
    // Single selection stores the index; multiple selection stores the selected indexes joined
    // with commas, e.g. "0,2,5,".
    if (!MultiSelect()) {
      data->WriteIniInteger(IniKey(), Tag(), ItemIndex());
      return;
    }
    std::string list;
    for (int i = 0; i < ItemCount(); ++i) {
      if (Selected(i)) list += std::to_string(i) + ",";
    }
    data->WriteIniString(IniKey(), Tag(), list);
    return;
  }
  if (SaveItems()) LoadItems(*data);
  if (!MultiSelect()) {
    SetItemIndex(data->ReadIniInteger(IniKey(), Tag(), 0));
    return;
  }
  ClearSelection();
  std::string list = data->ReadIniString(IniKey(), Tag());
  // Pieces are taken until an empty one; text that is not an integer throws NotAnInteger, and an
  // index outside the items is skipped.
  for (;;) {
    std::string piece = CutToken(list, ",");
    if (piece.empty()) break;
    int32_t index = 0;
    if (!TryIntegerText(piece, index)) throw NotAnInteger(piece);
    if (index >= 0 && index < ItemCount()) SetSelected(index, true);
  }
}

void ZIniCheckBox::IniLoadSave(bool save) {
  LoadSaveBool(IniDataSource(), save, IniKey(), Tag(), [&] { return Checked(); }, [&](auto v) { SetChecked(v); });
}

void ZIniRadioButton::IniLoadSave(bool save) {
  LoadSaveBool(IniDataSource(), save, IniKey(), Tag(), [&] { return Checked(); }, [&](auto v) { SetChecked(v); });
}

void ZIniCheckListBox::IniLoadSave(bool save) {
  ZIniData* data = IniDataSource();
  if (!data) return;
  const std::string& key = IniKey();
  if (save) {
    // Without SaveItems only the count is written, and loading restores checks for the items the
    // list already has; checks use "<key>@_<i>", apart from item texts.
    if (SaveItems()) {
      SaveItemList(*data);
    } else {
      data->WriteIniInteger(key + "_Count", Tag(), ItemCount());
    }
    for (int i = 0; i < ItemCount(); ++i) data->WriteIniBool(NumberedKey(key, "@_", i), Tag(), Checked(i));
    return;
  }
  ZIniData::CachedReads reads(*data);
  if (SaveItems()) LoadItems(*data);
  for (int i = 0; i < ItemCount(); ++i) SetChecked(i, data->ReadIniBool(NumberedKey(key, "@_", i), Tag()));
}

void ZIniScrollBar::IniLoadSave(bool save) {
  LoadSaveInteger(IniDataSource(), save, IniKey(), Tag(), [&] { return Position(); }, [&](auto v) { SetPosition(v); });
}

void ZIniSpinEdit::IniLoadSave(bool save) {
  LoadSaveInteger(IniDataSource(), save, IniKey(), Tag(), [&] { return Value(); }, [&](auto v) { SetValue(v); });
}

void ZIniRadioGroup::IniLoadSave(bool save) {
  LoadSaveInteger(IniDataSource(), save, IniKey(), Tag(), [&] { return ItemIndex(); }, [&](auto v) { SetItemIndex(v); });
}

void ZIniFormPosition::IniLoadSave(bool save) {
  ZIniData* data = IniDataSource();
  // The owner must be a form, or the cast below throws; poDesigned makes the form keep the
  // position set here.
  if (!data || !Owner()) return;
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form) throw InvalidCastError("ZIniFormPosition: owner \"" + Owner()->Name() + "\" is not a form");
  form->SetPosition(poDesigned);
  if (save) {
    // Left and top at or below zero are set to 0 on the form itself before being saved, so -8 is
    // saved as 0.
    if (form->Left() <= 0) form->SetLeft(0);
    if (form->Top() <= 0) form->SetTop(0);
    data->WriteIniInteger("Form_Left", 0, form->Left());
    data->WriteIniInteger("Form_Top", 0, form->Top());
    data->WriteIniInteger("Form_Width", 0, form->Width());
    data->WriteIniInteger("Form_Height", 0, form->Height());
    return;
  }
  // Loading restores the normal window state first; a missing or zero width or height keeps the
  // current size.
  form->SetWindowState(wsNormal);
  ZIniData::CachedReads reads(*data);
  int32_t left = data->ReadIniInteger("Form_Left", 0, 0);
  int32_t top = data->ReadIniInteger("Form_Top", 0, 0);
  int32_t width = data->ReadIniInteger("Form_Width", 0, 0);
  int32_t height = data->ReadIniInteger("Form_Height", 0, 0);
  form->SetLeft(left < 0 ? 0 : left);
  form->SetTop(top < 0 ? 0 : top);
  if (width > 0) form->SetWidth(width);
  if (height > 0) form->SetHeight(height);
}

void ZIniFormPosition::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove) DataSourceGone(component);
}

}  // namespace pel
