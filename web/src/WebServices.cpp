#include "WebServices.h"

#include <unordered_map>

#include "FormView.h"
#include "JsImports.h"
#include "text/Cp949.h"
#include "text/Json.h"
#include "widgets/MessageBox.h"
#include "widgets/Controls.h"
#include "platform/Timer.h"

namespace pel::web {

namespace {

class WebTimer final : public ITimer {
 public:
  WebTimer();
  ~WebTimer() override;
  void SetInterval(int32_t ms) override {
    interval_ = ms;
    Sync();
  }
  int32_t Interval() const override { return interval_; }
  void SetEnabled(bool on) override {
    enabled_ = on;
    Sync();
  }
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
  void Fire() {
    if (enabled_ && handler_) handler_();
  }

 private:
  void Sync() { pel_js_timer(id_, interval_, enabled_ ? 1 : 0); }
  int32_t id_;
  int32_t interval_ = 1000;
  bool enabled_ = false;
  std::function<void()> handler_;
};

int32_t gNextTimer = 1;
std::unordered_map<int32_t, WebTimer*> gTimers;

WebTimer::WebTimer() : id_(gNextTimer++) { gTimers[id_] = this; }

WebTimer::~WebTimer() {
  gTimers.erase(id_);
  pel_js_timer(id_, 0, 0);
}

}  // namespace

void InstallWebTimers() {
  SetTimerFactory([]() -> std::unique_ptr<ITimer> { return std::make_unique<WebTimer>(); });
}

void FireWebTimer(int32_t id) {
  if (auto it = gTimers.find(id); it != gTimers.end()) it->second->Fire();
}

void WebSound::PlaySamples(const TSoundSamples& sound) {
  pel_js_sound(sound.Samples.data(), static_cast<int32_t>(sound.Frames()), sound.Channels,
               static_cast<int32_t>(sound.Rate));
}

int32_t WebUi::MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
  const TMsgBox box = MessageBoxOf(text, caption, flags);
  FlushModels();
  // Where the call cannot wait, no one sees the box: it has its answer at once.
  if (!pel_js_can_wait()) return box.UnansweredResult;
  JsonWriter j;
  j.Begin().Field("caption", box.Caption).Field("text", box.Text).Field("icon", box.Icon);
  j.Key("buttons").BeginArray();
  for (const TMsgButton& b : box.Buttons) j.Begin().Field("result", b.Result).Field("caption", b.Caption).End();
  j.EndArray().Field("escape", box.EscapeResult).Field("unanswered", box.UnansweredResult).End();
  return pel_js_message_box_wait(j.Text().data(), static_cast<int32_t>(j.Text().size()));
}

bool WebUi::OpenFileDialog(std::string_view filter, TPickedFile& file) {
  const std::string f = Cp949ToUtf8(filter);
  FlushModels();
  if (!pel_js_can_wait()) return false;
  const int32_t size = pel_js_open_file_wait(f.data(), static_cast<int32_t>(f.size()));
  if (size < 0) return false;
  // The picked file's name and bytes go to the core as they are: a page has
  // no file system to put them in.
  file.Bytes.assign(static_cast<size_t>(size), 0);
  char name[256] = {};
  pel_js_take_file(file.Bytes.data(), name, static_cast<int32_t>(sizeof name));
  file.Name = name;
  file.HasBytes = true;
  return true;
}

int32_t WebUi::ShowModal(TForm& form) {
  FormView view(form, FormRole::Modal);
  if (!form.Closed() && pel_js_can_wait()) {
    FlushModels();
    // Returns when the page has seen the form closed; a page that cannot
    // show it now (another question is open) returns at once.
    pel_js_modal_wait(view.Handle());
  }
  if (!form.Closed()) form.Close();
  return form.ModalResult();
}

void WebUi::ShowForm(std::unique_ptr<TForm> form) {
  auto window = std::make_unique<Window>();
  Window* w = window.get();
  w->form = std::move(form);
  w->view = std::make_unique<FormView>(*w->form, FormRole::Window);
  // Freed later: the form is still running the handler that closed it.
  w->form->OnClosed = [w](TComponent*) { w->closed = true; };
  windows_.push_back(std::move(window));
}

void WebUi::FreeClosedWindows() {
  for (size_t i = 0; i < windows_.size();) {
    if (windows_[i]->closed) {
      std::unique_ptr<Window> w = std::move(windows_[i]);
      windows_.erase(windows_.begin() + static_cast<ptrdiff_t>(i));
      w->view.reset();
      w->form.reset();
    } else {
      ++i;
    }
  }
}

}  // namespace pel::web
