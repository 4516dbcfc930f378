#include "WindowsFixture.h"
#include "tests/support/CaseName.h"

#include <QImage>

#include <ostream>

namespace {

// A control on one of the main window's side panels.
struct OnPanel {
  const char *Name;
  QWidget *(*control)();
  TPanel *(*panel)();
};
void PrintTo(const OnPanel &c, std::ostream *os) {
  *os << c.Name;
}

TPanel *Right() {
  return ConfuseForm->CommandPanel;
}
TPanel *Left() {
  return ConfuseForm->Command2Panel;
}

const OnPanel OnPanels[] = {
    {"FireButton", []() -> QWidget * { return ConfuseForm->FireButton; }, Right},
    {"HitBox", []() -> QWidget * { return ConfuseForm->HitBox; }, Right},
    {"Fire2Button", []() -> QWidget * { return ConfuseForm->Fire2Button; }, Left},
    {"Hit2Box", []() -> QWidget * { return ConfuseForm->Hit2Box; }, Left},
};

class Looks : public WindowsFixture, public ::testing::WithParamInterface<OnPanel> {
protected:
  static QImage Look(QWidget *w) { return w->grab().toImage(); }

  // How many pixels of two looks of the same control differ.
  static int Differing(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
      return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        count += a.pixel(x, y) != b.pixel(x, y);
    return count;
  }

  // Sets the control's own Enabled through its own kind, as the game does.
  static void SetOwnEnabled(QWidget *w, bool enabled) {
    if (auto *button = qobject_cast<TButton *>(w))
      button->setEnabled(enabled);
    else
      static_cast<TEdit *>(w)->setEnabled(enabled);
  }
};

// The result screen disables both panels: their controls take no input but
// look as they did, and one disabled itself keeps looking disabled.
TEST_P(Looks, DisabledPanelDrawsItsControlsAsTheyAre) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QWidget *control = GetParam().control();
  TPanel *panel = GetParam().panel();
  ConfuseForm->HitBox->setText("7");
  ConfuseForm->Hit2Box->setText("7");
  // A disabled control loses the focus and its mark; only the colours count.
  ConfuseForm->setFocus();
  const QImage normal = Look(control);

  panel->setEnabled(false);
  ASSERT_FALSE(control->isEnabled());
  EXPECT_EQ(Differing(Look(control), normal), 0) << "in the disabled panel";

  SetOwnEnabled(control, false);
  const QImage disabled = Look(control);
  EXPECT_GT(Differing(disabled, normal), 0) << "disabled itself in the disabled panel";
  SetOwnEnabled(control, true);
  EXPECT_EQ(Differing(Look(control), normal), 0) << "enabled again in the disabled panel";

  panel->setEnabled(true);
  EXPECT_EQ(Differing(Look(control), normal), 0) << "with the panel enabled again";
  SetOwnEnabled(control, false);
  EXPECT_EQ(Differing(Look(control), disabled), 0) << "disabled itself in the enabled panel";
  panel->setEnabled(false);
  EXPECT_EQ(Differing(Look(control), disabled), 0) << "disabled itself, then the panel";
}

INSTANTIATE_TEST_SUITE_P(Forms, Looks, ::testing::ValuesIn(OnPanels), CaseName<OnPanel>);

} // namespace
