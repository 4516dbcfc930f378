// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TForm.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The exception class the application shows when a handler lets one escape.
using Exception = std::exception;

// The application object: owns every form, runs the event loop until the
// main form closes, and shows exceptions that escape an event handler.
class TApplication : public QApplication {
  Q_OBJECT
public:
  TApplication(int &argc, char **argv);
  ~TApplication() override;

  // Makes the game's application object. Qt chooses the platform and
  // connects to its display; the game never looks for one itself. What Qt
  // and the display libraries print meanwhile is held back, and passed on
  // once a screen is there. Where Qt cannot start, or has no screen within
  // StartPatience, says why in one line on standard error and ends the
  // program with status 1; where the platform starts but gives no screen,
  // says so in one line and returns null. An exception from the start, as
  // when memory runs out, leaves it with standard error restored. Call it
  // once, before any form exists.
  static std::unique_ptr<TApplication> Open(int &argc, char **argv);
  static constexpr int StartPatience = 8; // seconds
  // Ends the start that Open began, once the forms are built: what Qt said
  // meanwhile goes on to standard error where it succeeded, and is dropped
  // where the game says why it did not. Run calls it once the main form
  // shows.
  static void Started(bool succeeded);
  // Whether the platform, now started, gave a screen to show windows on.
  bool HasScreen() const;

  // Has Qt send frames to an X server through the socket rather than shared
  // memory, by setting QT_XCB_NO_MITSHM where it is unset; a value already
  // there is kept. Qt reads it as it connects, so call this before the
  // application object exists. Processes started later inherit it.
  static void SendFramesThroughSocket();

  // Prepares fonts, style and Qt's own texts; call before any form exists.
  void Initialize();

  // Gives every window the picture of a PNG file as its icon.
  void setIcon(const QString &pngFile);

  // Creates a hidden form from its form description. The first one created
  // becomes the main form. The application owns the form and sets reference
  // back to null as it ends, so reference (a global, as a rule) must outlive
  // it.
  template <class Form> void CreateForm(Form *&reference) {
    auto owned = std::make_unique<Form>();
    Form *form = owned.get();
    Forms.push_back({std::move(owned), [&reference] { reference = nullptr; }});
    reference = form;
    form->setupUi(form);
    form->Loaded();
    if (Forms.size() == 1) {
      TForm::setMainForm(form);
      connect(form, &TForm::OnClose, this, &QCoreApplication::quit);
    }
  }

  // Shows the main form and delivers events until it closes; the event
  // loop's status.
  int Run();
  void ShowException(const Exception &e);

  TForm *MainForm() const { return TForm::MainForm(); }
  QString Title() const { return AppTitle; }
  void setTitle(const QString &title) { AppTitle = title; }

  bool notify(QObject *receiver, QEvent *event) override;

private:
  struct OwnedForm {
    std::unique_ptr<TForm> Form;
    std::function<void()> ForgetReference;
  };
  void LoadQtTranslations();

  std::vector<OwnedForm> Forms;
  QString AppTitle;
  QTranslator QtTexts;
};

extern TApplication *Application;
