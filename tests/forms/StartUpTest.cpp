// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"

#include <QIcon>

#include <typeinfo>
#include <vector>

namespace {

using StartUpTest = WindowsFixture;

// Start-up names the program, gives it its icon and creates all six
// windows, hidden, the main window first.
TEST_F(StartUpTest, CreatesTheSixWindowsHiddenWithTheMainWindowFirst) {
  EXPECT_EQ(Application->MainForm(), ConfuseForm);
  const std::vector<std::pair<TForm *, const std::type_info *>> windows = {
      {ConfuseForm, &typeid(TConfuseForm)}, {AboutForm, &typeid(TAboutForm)},
      {WhatForm, &typeid(TWhatForm)},       {BestForm, &typeid(TBestForm)},
      {EndForm, &typeid(TEndForm)},         {ColourForm, &typeid(TColourForm)}};
  for (const auto &[form, type] : windows) {
    ASSERT_NE(form, nullptr) << type->name();
    EXPECT_EQ(typeid(*form), *type);
    EXPECT_FALSE(form->isVisible()) << type->name();
  }
}

TEST_F(StartUpTest, NamesTheProgramAndGivesItsIcon) {
  EXPECT_EQ(Application->Title(), "Zandoril");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.zandoril.Zandoril");
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

// None of the six references points at a window that is gone once the
// application has ended, so the next test's application starts clean.
TEST_F(StartUpTest, EndingTheApplicationClearsTheSixWindows) {
  App.reset();
  const std::vector<TForm *> windows = {ConfuseForm, AboutForm, WhatForm,
                                        BestForm,    EndForm,   ColourForm};
  for (TForm *form : windows)
    EXPECT_EQ(form, nullptr);
}

} // namespace
