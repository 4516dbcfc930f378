#include "vcl/TForm.h"

#include "vcl/TControl.h"
#include "vcl/TMainMenu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

void TForm::setFontName(const QString &name) {
  SetFontName(this, name);
}
void TForm::setFontHeight(int height) {
  SetFontHeight(this, height);
}

void TForm::Loaded() {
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

  if (BorderStyle == bsDialog) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
  }
  PaintColor();
}

void TForm::setColor(TColor colour) {
  Color = colour;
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
  show();
  raise();
  activateWindow();
  loop.exec(QEventLoop::DialogExec);
  ModalLoop = nullptr;
  setWindowModality(Qt::NonModal);
}

// The first showing places the form; later ones keep where it was left.
void TForm::setVisible(bool visible) {
  const bool centre = visible && !Placed && Position == poScreenCenter;
  if (visible && !Placed) {
    Placed = true;
    if (Position == poScreenCenter) {
      const QRect screen = this->screen()->availableGeometry();
      move(screen.center() - rect().center());
    } else if (Designed.topLeft() != QPoint(0, 0)) {
      move(Designed.topLeft());
    }
  }
  QMainWindow::setVisible(visible);
  // move() places the frame, known only once shown: centre the whole window.
  if (centre) {
    QRect frame = frameGeometry();
    frame.moveCenter(this->screen()->availableGeometry().center());
    move(frame.topLeft());
  }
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

void TForm::keyPressEvent(QKeyEvent *event) {
  if (ModalLoop && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    QMainWindow::keyPressEvent(event);
}
