// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TForm.h"

#include <QApplication>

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

  // Whether the platform Qt will start on has a display to open windows on.
  // Where it has none, Qt would abort; this says on standard error, in one
  // line, what is missing and which variable sets it. Call it before the
  // application object exists.
  static bool CanOpenWindows(int argc, char **argv);
  // Whether the platform, now started, gave a screen to show windows on;
  // where it gave none, says so in the same line. Call it before any form
  // exists.
  bool HasScreen() const;

  // Prepares fonts and style; call before any form exists.
  void Initialize();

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
    if (Forms.size() == 1)
      connect(form, &TForm::OnClose, this, &QCoreApplication::quit);
  }

  // Shows the main form and delivers events until it closes.
  void Run();
  void ShowException(const Exception &e);

  TForm *MainForm() const { return Forms.empty() ? nullptr : Forms.front().Form.get(); }

  // Makes a window about to be shown modally belong to the main form for the
  // window system, which then minimises, moves and stacks the two together.
  void OwnModal(QWidget *window);
  QString Title() const { return AppTitle; }
  void setTitle(const QString &title) { AppTitle = title; }

  bool notify(QObject *receiver, QEvent *event) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct OwnedForm {
    std::unique_ptr<TForm> Form;
    std::function<void()> ForgetReference;
  };
  std::vector<OwnedForm> Forms;
  QString AppTitle;
};

extern TApplication *Application;
