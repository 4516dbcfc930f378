// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QMainWindow>

class QEventLoop;

// A window. Its client area is the central widget, below the menu bar; the
// controls of its form description are placed in it.
class TForm : public QMainWindow {
  Q_OBJECT
public:
  enum TBorderStyle { bsSizeable, bsSingle, bsDialog };
  enum TPosition { poDesigned, poScreenCenter };

  explicit TForm(QWidget *parent = nullptr);
  ~TForm() override;

  // The main form, the first one the application creates: the others are
  // placed on its screen and belong to it while shown modally.
  static TForm *MainForm() { return Main; }
  static void setMainForm(TForm *form) { Main = form; }

  // Settings of the form description, applied by Loaded().
  void setBorderStyle(TBorderStyle style) { BorderStyle = style; }
  void setPosition(TPosition position) { Position = position; }
  void setLeft(int left) { Designed.moveLeft(left); }
  void setTop(int top) { Designed.moveTop(top); }
  void setClientWidth(int width) { Designed.setWidth(width); }
  void setClientHeight(int height) { Designed.setHeight(height); }
  // An outer size includes the frame the form was designed with.
  void setOuterWidth(int width) { OuterSize.setWidth(width); }
  void setOuterHeight(int height) { OuterSize.setHeight(height); }
  void setFontName(const QString &name);
  void setFontHeight(int height);

  // Builds what the settings above describe, once the controls exist.
  void Loaded();
  // From its creation until Loaded().
  bool Loading() const { return !IsLoaded; }

  TColor color() const { return Color; }
  void setColor(TColor color);

  int clientWidth() const;
  int clientHeight() const;
  // Client width plus the designed frame, whatever the window manager draws.
  int outerWidth() const { return clientWidth() + 2 * FrameWidth(); }

  // Shows the form and runs a nested event loop until it is hidden. Other
  // windows take no input meanwhile; timers keep running.
  void ShowModal();
  void Close() { close(); }

  // Makes a window about to be shown modally a dialog that belongs to this
  // form for the window system while it is shown, which then minimises,
  // moves and stacks the two together.
  void OwnModal(QWidget *window);

  void setVisible(bool visible) override;

signals:
  void OnShow();
  void OnClose();

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The frame the forms were designed in, which game numbers count, not the window manager's.
  int FrameWidth() const { return BorderStyle == bsSizeable ? 4 : 3; }
  static constexpr int CaptionHeight = 19;
  void PaintColor();
  // Puts the frame where the settings ask, on the main form's screen, as far
  // as the window system has told the frame's size.
  void Place();
  void FollowMainForm();
  void HandOnActivation();
  QMargins Frame() const;

  static inline TForm *Main = nullptr;

  TBorderStyle BorderStyle = bsSizeable;
  TPosition Position = poDesigned;
  QRect Designed;
  QSize OuterSize;
  TColor Color = clBtnFace;
  bool Placed = false;
  bool IsLoaded = false;
  // Set from the first showing until the window system tells the frame.
  bool AwaitingFrame = false;
  QMargins PlacedFrame;
  QEventLoop *ModalLoop = nullptr;
};
