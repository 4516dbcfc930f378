// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TForm.h"

#include "vcl/Placement.h"
#include "vcl/TControl.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <optional>

// The forms were designed left to right and stay so in every language,
// whichever direction Qt's translation gives the application and so Qt's own
// windows.
TForm::TForm(QWidget *parent) : QMainWindow(parent) {
  setLayoutDirection(Qt::LeftToRight);
}

TForm::~TForm() {
  if (Main == this)
    Main = nullptr;
}

void TForm::setFontName(const QString &name) {
  SetFontName(this, name);
}
void TForm::setFontHeight(int height) {
  SetFontHeight(this, height);
}

void TForm::Loaded() {
  // The menu bar's menus are windows of their own, which take the
  // application's direction; the filter turns each as it is polished.
  if (QWidget *bar = menuWidget())
    bar->installEventFilter(this);
  for (QAction *item : findChildren<QAction *>()) {
    const QVariant shortCut = item->property("ShortCut");
    if (shortCut.isValid())
      item->setShortcut(ShortCutToKey(shortCut.toInt()));
  }

  QSize client = Designed.size();
  if (OuterSize.isValid())
    client = OuterSize - QSize(2 * FrameWidth(), 2 * FrameWidth() + CaptionHeight);
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  resize(client.width(), client.height() + menuHeight);

  // bsSingle stays resizable: a fixed-size window cannot be maximised, and the main window must be.
  if (BorderStyle == bsDialog) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
  }
  PaintColor();
  IsLoaded = true;
  for (TLabel *label : findChildren<TLabel *>())
    label->Loaded();
}

void TForm::setColor(TColor color) {
  Color = color;
  PaintColor();
}

// The colour fills the client area only; the menu bar keeps the desktop's.
void TForm::PaintColor() {
  if (QWidget *client = centralWidget()) {
    QPalette p = client->palette();
    p.setColor(QPalette::Window, ToQColor(Color));
    client->setPalette(p);
    client->setAutoFillBackground(true);
  }
}

int TForm::clientWidth() const {
  return centralWidget() ? centralWidget()->width() : width();
}
int TForm::clientHeight() const {
  return centralWidget() ? centralWidget()->height() : height();
}

void TForm::ShowModal() {
  QEventLoop loop;
  ModalLoop = &loop;
  setWindowModality(Qt::ApplicationModal);
  if (Main)
    Main->OwnModal(this);
  show();
  raise();
  activateWindow();
  loop.exec(QEventLoop::DialogExec);
  ModalLoop = nullptr;
  setWindowModality(Qt::NonModal);
}

void TForm::OwnModal(QWidget *window) {
  if (window == this)
    return;
  if (window->windowType() != Qt::Dialog)
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  window->installEventFilter(this);
}

// The platform reads the owner when it maps the window, after the show event;
// setting it any earlier, a change of window flags would undo it. Hidden, the
// window lets go: Qt counts an owner as active while the focus sits on a
// window it owns, even a hidden one, and would then refuse to activate it.
bool TForm::eventFilter(QObject *watched, QEvent *event) {
  const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
  if (showOrHide && !event->spontaneous() && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->isWindow() && windowHandle()) {
    if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
      window->setTransientParent(event->type() == QEvent::Show ? windowHandle() : nullptr);
  }
  // A menu of the menu bar, before it is first shown (see Loaded).
  if (event->type() == QEvent::ChildPolished && watched == menuWidget()) {
    if (auto *menu = qobject_cast<QMenu *>(static_cast<QChildEvent *>(event)->child()))
      menu->setLayoutDirection(Qt::LeftToRight);
  }
  return QMainWindow::eventFilter(watched, event);
}

// The first showing places the form; later ones keep where it was left.
void TForm::setVisible(bool visible) {
  const bool place = visible && !Placed;
  const bool shownBefore = visible && Placed && !isVisible();
  if (visible)
    Placed = true;
  if (place)
    Place();
  else if (shownBefore)
    FollowMainForm();
  QMainWindow::setVisible(visible);
  // Some platforms tell the frame as soon as the window is shown.
  if (place && Frame() != PlacedFrame)
    Place();
}

QMargins TForm::Frame() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void TForm::Place() {
  const QRect area = (Main ? Main : this)->screen()->availableGeometry();
  const QMargins frame = Frame();
  const std::optional<QPoint> at = FirstPlace(Position, Designed.topLeft(), size(), frame, area);
  if (!at)
    return;
  PlacedFrame = frame;
  AwaitingFrame = frame.isNull();
  move(*at);
}

// The main form may have gone to another screen since this one was last
// shown: the form keeps its place on the screen but moves along, or the
// game would wait for a window out of sight.
void TForm::FollowMainForm() {
  if (!Main || Main == this)
    return;
  QScreen *target = Main->screen();
  const QRect frame = frameGeometry();
  QScreen *last = QGuiApplication::screenAt(frame.center());
  if (last == target)
    return;
  const QRect from = (last ? last : screen())->availableGeometry();
  move(FollowingPlace(frame.topLeft(), frame.size(), from, target->availableGeometry()));
}

// Restoring a minimised window is no new showing.
void TForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous())
    emit OnShow();
}

void TForm::hideEvent(QHideEvent *event) {
  QMainWindow::hideEvent(event);
  if (ModalLoop && !event->spontaneous())
    ModalLoop->quit();
}

void TForm::closeEvent(QCloseEvent *event) {
  emit OnClose();
  event->accept();
}

// Some window managers tell the frame only after mapping the window, and the
// first move or activation after that shows it: then the frame is placed again.
bool TForm::event(QEvent *event) {
  const bool done = QMainWindow::event(event);
  switch (event->type()) {
  case QEvent::WindowActivate:
    HandOnActivation();
    [[fallthrough]];
  case QEvent::Move:
  case QEvent::Resize:
    if (AwaitingFrame && Frame() != PlacedFrame)
      Place();
    break;
  case QEvent::Hide:
    AwaitingFrame = false;
    break;
  default:
    break;
  }
  return done;
}

// A form a modal window blocks hands its activation on to that window: a
// compositor may minimise the modal window alone (KWin on Wayland does), and
// the player who brings the blocked form back must find it there. The request
// goes after Qt's own for the blocked form, or that one would win.
void TForm::HandOnActivation() {
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && modal != this && modal->isVisible())
    QTimer::singleShot(0, modal, [modal] {
      modal->raise();
      modal->activateWindow();
    });
}

void TForm::keyPressEvent(QKeyEvent *event) {
  // Escape closes a modal form as it closes a desktop dialog; a QMainWindow has no such key.
  if (ModalLoop && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    QMainWindow::keyPressEvent(event);
}
