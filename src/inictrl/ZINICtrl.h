#pragma once
// A data source naming a profile file and section, and controls that load
// and save one value (or list) each under a key of that section.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/ProfileFile.h"
#include "widgets/Controls.h"

namespace pel {

enum IniDirectory : uint8_t { dirWindows, dirExefile, dirAbsolute };

// A key name, with its number suffix, is cut to this many bytes.
inline constexpr size_t kIniKeyMax = 127;
// Item counts read from a file are clamped to this, so a damaged count cannot
// make a list grow without end.
inline constexpr int32_t kIniMaxItems = 100000;

class ZIniData : public TComponent {
  struct Cache;

 public:
  ZIniData() = default;
  ~ZIniData() override;

  bool Enable() const { return enable_; }
  // True loads at once.
  void SetEnable(bool enable);

  IniDirectory IniFileDir() const { return iniFileDir_; }
  void SetIniFileDir(IniDirectory dir) { iniFileDir_ = dir; }

  // Reading gives the resolved path; StoredIniFileName the text as written.
  std::string IniFileName() const { return ResolveIniFileName(); }
  const std::string& StoredIniFileName() const { return iniFileName_; }
  void SetIniFileName(std::string name) { iniFileName_ = std::move(name); }

  const std::string& IniSection() const { return iniSection_; }
  // Loads at once.
  void SetIniSection(std::string section);

  // Raised first thing on destruction.
  TNotifyEvent OnDestroy;

  // Every bound control of this data source's owner loads its value (when the
  // file exists and not while designing) or saves it, in component order.
  void LoadIniControls();
  void SaveIniControls();

  std::string ReadIniString(std::string_view key, int32_t number) const;
  void WriteIniString(std::string_view key, int32_t number, std::string_view value);
  int32_t ReadIniInteger(std::string_view key, int32_t number, int32_t def) const;
  void WriteIniInteger(std::string_view key, int32_t number, int32_t value);
  bool ReadIniBool(std::string_view key, int32_t number) const;
  void WriteIniBool(std::string_view key, int32_t number, bool value);

  // dirWindows: Windows directory + "/" + file-name part; dirExefile: the
  // executable's directory + "/" + file-name part (the part alone while
  // designing); dirAbsolute: the name unchanged. The file-name part follows
  // the last "/", "\" or ":".
  std::string ResolveIniFileName() const;

  // key, or "key#number" when number > 0; at most kIniKeyMax bytes.
  static std::string KeyName(std::string_view key, int32_t number);

  // While one lives, reads parse the file once (until the next write).
  class CachedReads {
   public:
    explicit CachedReads(const ZIniData& data);
    ~CachedReads();
    CachedReads(const CachedReads&) = delete;
    CachedReads& operator=(const CachedReads&) = delete;

   private:
    const ZIniData& data_;
    bool owns_ = false;
  };

  // While one lives, reads take their values from this text instead of the
  // file (a record whose bytes are already in hand), and LoadIniControls
  // loads from it whether or not a file of that name exists.
  class TextReads {
   public:
    TextReads(const ZIniData& data, std::string_view text);
    ~TextReads();
    TextReads(const TextReads&) = delete;
    TextReads& operator=(const TextReads&) = delete;

   private:
    const ZIniData& data_;
    std::unique_ptr<Cache> saved_;
  };

 protected:
  void Loaded() override;

 private:
  void Walk(bool save);

  bool enable_ = false;
  IniDirectory iniFileDir_ = dirExefile;
  std::string iniFileName_;
  std::string iniSection_;
  struct Cache {
    std::string path;
    uint64_t generation;
    ProfileText text;
    bool fromText = false;
  };
  mutable std::unique_ptr<Cache> cache_;
  uint64_t writes_ = 0;
};

// What every bound class shares: its data source and the one operation the
// walk calls, loading or saving by a flag.
class ZIniBound {
 public:
  virtual ~ZIniBound() = default;
  ZIniData* IniDataSource() const { return dataSource_; }
  void SetIniDataSource(ZIniData* source);
  virtual void IniLoadSave(bool save) = 0;

 protected:
  virtual TComponent& BoundComponent() = 0;
  // Forgets a data source that is going away.
  void DataSourceGone(TComponent* component) {
    if (component == dataSource_) dataSource_ = nullptr;
  }

 private:
  ZIniData* dataSource_ = nullptr;
};

// A standard control with a key: the value lives under IniKey (numbered by Tag).
template <class Base>
class ZIniBoundControl : public Base, public ZIniBound {
 public:
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(std::string key) { iniKey_ = std::move(key); }

 protected:
  TComponent& BoundComponent() override { return *this; }
  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    if (operation == opRemove) DataSourceGone(component);
  }
 private:
  std::string iniKey_;
};

// Controls that may keep their item list too.
template <class Base>
class ZIniListControl : public ZIniBoundControl<Base> {
 public:
  bool SaveItems() const { return saveItems_; }
  void SetSaveItems(bool save) { saveItems_ = save; }

 protected:
  // Item list under IniKey + "_Count" and IniKey + "_i".
  void LoadItems(ZIniData& data);
  void SaveItemList(ZIniData& data);

 private:
  bool saveItems_ = false;
};

class ZIniEdit : public ZIniBoundControl<TEdit> {
 public:
  bool MoveCursor() const { return moveCursor_; }
  void SetMoveCursor(bool move) { moveCursor_ = move; }
  void IniLoadSave(bool save) override;
  // After the ordinary handling, Enter and the arrow keys move the focus to
  // the nearest ZIniEdit of the owner form in that direction.
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  bool moveCursor_ = false;
};

class ZIniMaskEdit : public ZIniBoundControl<TMaskEdit> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniPanel : public ZIniBoundControl<TPanel> {
 public:
  void IniLoadSave(bool save) override;
};

// The whole text, its line breaks kept as "\n" in the file.
class ZIniMemo : public ZIniBoundControl<TMemo> {
 public:
  void IniLoadSave(bool save) override;
};

// The text when editable (drop-down), else the selected index.
class ZIniComboBox : public ZIniListControl<TComboBox> {
 public:
  void IniLoadSave(bool save) override;
};

// The selected index, or with multi-selection the selected indices as "0,3,5,".
class ZIniListBox : public ZIniListControl<TListBox> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniCheckBox : public ZIniBoundControl<TCheckBox> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniRadioButton : public ZIniBoundControl<TRadioButton> {
 public:
  void IniLoadSave(bool save) override;
};

// The item count, the items with SaveItems, and each checked state under IniKey "@_i".
class ZIniCheckListBox : public ZIniListControl<TCheckListBox> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniScrollBar : public ZIniBoundControl<TScrollBar> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniSpinEdit : public ZIniBoundControl<TSpinEdit> {
 public:
  void IniLoadSave(bool save) override;
};

class ZIniRadioGroup : public ZIniBoundControl<TRadioGroup> {
 public:
  void IniLoadSave(bool save) override;
};

// The position and size of the form that owns it, under fixed keys.
class ZIniFormPosition : public TComponent, public ZIniBound {
 public:
  // Throws InvalidCastError when the owner is not a form.
  void IniLoadSave(bool save) override;

 protected:
  TComponent& BoundComponent() override { return *this; }
  void Notification(TComponent* component, TOperation operation) override;
};

}  // namespace pel
