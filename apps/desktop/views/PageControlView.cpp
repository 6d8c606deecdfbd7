// The page control: a row of tabs for the pages whose tabs are shown, and a
// frame around the active page. A tab chosen by the user makes its page the
// active one; the model places the pages and hides the inactive ones.
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "../FormView.h"
#include "../Text.h"
#include "../Views.h"
#include "forms/DescribedForm.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class TabRow final : public QTabBar {
 public:
  TabRow(int tabWidth, QWidget* parent) : QTabBar(parent), tabWidth_(tabWidth) {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    const QSize natural = QTabBar::tabSizeHint(index);
    // Every tab is kTabHeight tall. A positive TabWidth fixes every tab's width: TabWidth 80 gives
    // 80-pixel tabs, while 0 keeps Qt's width for the text.
    return {tabWidth_ > 0 ? tabWidth_ : natural.width(), kTabHeight};
  }
  // Making the minimum equal to the hint keeps tabs from being shrunk below the fixed width.
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

 private:
  int tabWidth_;
};

// The tab row sits across the top of this widget, which paints a tab-widget frame below it.
class PagesWidget final : public QWidget {
 public:
  explicit PagesWidget(QWidget* parent) : QWidget(parent) {}
  TabRow* tabs = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override {
    // Each resize stretches the tab row across the full width at the fixed tab height.
    if (tabs) tabs->setGeometry(0, 0, width(), kTabHeight);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts under the tab row and takes the rest of the height.
    frame.rect = QRect(0, kTabHeight, width(), height() - kTabHeight);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
  }
};

class PageControlView final : public ControlView {
 public:
  PageControlView(FormView& form, TPageControl& model, QWidget* parent)
      : ControlView(form, model), pages_(new PagesWidget(parent)) {
    const TCtlDesc& d = *model.Desc();
    pages_->tabs = new TabRow(d.TabWidth, pages_);
    pages_->setFocusProxy(pages_->tabs);
    // The control takes focus only when the description gives a non-negative tab order. The tab
    // row receives that focus through the proxy and gets the same policy.
    pages_->setFocusPolicy(d.TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    pages_->tabs->setFocusPolicy(pages_->focusPolicy());
    QObject::connect(pages_->tabs, &QTabBar::currentChanged, &guard_, [this](int index) {
      // Hidden pages have no tab, so a tab index maps into VisibleTabs. An index outside it, such
      // as -1, is ignored.
      const std::vector<TTabSheet*> tabs = Pages().VisibleTabs();
      if (index >= 0 && static_cast<size_t>(index) < tabs.size()) Pages().SetActivePage(tabs[static_cast<size_t>(index)]);
    });
  }
  QWidget* Widget() const override { return pages_; }

  void Sync() override {
    TabRow* row = pages_->tabs;
    // Blocking the row's signals keeps the edits below from firing currentChanged, which would set
    // the active page in the model partway through the sync.
    const QSignalBlocker block(row);
    // Existing tabs are reused: extras are removed from the end, missing ones are added blank, and
    // all texts are then set.
    const std::vector<TTabSheet*> tabs = Pages().VisibleTabs();
    while (row->count() > static_cast<int>(tabs.size())) row->removeTab(row->count() - 1);
    while (row->count() < static_cast<int>(tabs.size())) row->addTab(QString());
    int current = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
      row->setTabText(static_cast<int>(i), FromCp949(tabs[i]->Caption()));
      if (tabs[i] == Pages().ActivePage()) current = static_cast<int>(i);
    }
    // current stays -1 when the active page is not among the visible tabs.
    row->setCurrentIndex(current);
    // The pages show and hide with the active page.
    for (TTabSheet* page : Pages().Pages()) form_.Refresh(*page);
  }

 private:
  TPageControl& Pages() const { return static_cast<TPageControl&>(model_); }
  PagesWidget* pages_;
};

}  // namespace

std::unique_ptr<ControlView> MakePageControlView(FormView& form, TComponent& model, QWidget* parent) {
  auto* pages = dynamic_cast<TPageControl*>(&model);
  return pages ? std::make_unique<PageControlView>(form, *pages, parent) : nullptr;
}

}  // namespace pel::desktop
