// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Qt's own windows speak the desktop's language and run in its direction;
// the game's texts and forms stay as designed in every language, left to
// right in those written right to left too.
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// A desktop language and how the player's session gives it: LANG, as a
// desktop session sets it (no system locale of that name is needed, Qt
// reads the variable itself), or Qt's default locale.
struct Language {
  const char *Name;
  const char *Lang; // for LANG, nullptr to leave the environment alone
  std::optional<QLocale> Default;
  const char *BasicColors, *Cancel;
  Qt::LayoutDirection Direction; // Qt's own windows'
};
void PrintTo(const Language &l, std::ostream *os) {
  *os << l.Name;
}

const Language Languages[] = {
    {"GermanLang", "de_DE.UTF-8", std::nullopt, "Grundfar&ben", "Abbrechen", Qt::LeftToRight},
    {"GermanDefault", nullptr, QLocale(QLocale::German, QLocale::Germany), "Grundfar&ben",
     "Abbrechen", Qt::LeftToRight},
    {"DutchLang", "nl_NL.UTF-8", std::nullopt, "&Basiskleuren", "Annuleren", Qt::LeftToRight},
    {"FrenchLang", "fr_FR.UTF-8", std::nullopt, "Couleurs de &base", "Annuler", Qt::LeftToRight},
    {"ArabicLang", "ar_EG.UTF-8", std::nullopt, "الألوان الأ&ساسيّة", "ألغِ", Qt::RightToLeft},
    {"HebrewLang", "he_IL.UTF-8", std::nullopt, "&צבעים בסיסיים", "ביטול", Qt::RightToLeft},
    {"EnglishLang", "en_GB.UTF-8", std::nullopt, "&Basic colors", "Cancel", Qt::LeftToRight},
    {"NoLanguage", "C.UTF-8", std::nullopt, "&Basic colors", "Cancel", Qt::LeftToRight},
};

TForm *(*const Forms[])() = {The<ConfuseForm>, The<AboutForm>, The<WhatForm>,
                             The<BestForm>,    The<EndForm>,   The<ColourForm>};

// Every text the player meets in the six windows, named by where it shows.
QStringList GameTexts() {
  QStringList texts;
  for (TForm *form : {The<ConfuseForm>(), The<AboutForm>(), The<WhatForm>(), The<BestForm>(),
                      The<EndForm>(), The<ColourForm>()}) {
    const QString in = form->objectName() + ".";
    texts << in + "title=" + form->windowTitle();
    for (QWidget *w : form->findChildren<QWidget *>()) {
      const QString at = in + w->objectName();
      if (auto *label = qobject_cast<QLabel *>(w))
        texts << at + "=" + label->text();
      if (auto *button = qobject_cast<QAbstractButton *>(w))
        texts << at + "=" + button->text();
      if (auto *box = qobject_cast<QLineEdit *>(w))
        texts << at + "=" + box->text();
      if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        texts << at + "=" + memo->toPlainText();
      if (auto *menu = qobject_cast<QMenu *>(w))
        texts << at + "=" + menu->title();
      if (!w->accessibleName().isEmpty())
        texts << at + ".name=" + w->accessibleName();
    }
    for (QAction *action : form->findChildren<QAction *>())
      if (!action->objectName().isEmpty())
        texts << in + action->objectName() + "=" + action->text();
  }
  return texts;
}

class Translation : public ::testing::TestWithParam<Language> {
protected:
  void SetUp() override {
    for (const char *variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      Saved.emplace_back(variable, qgetenv(variable));
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
  }
  void TearDown() override {
    App.reset();
    QLocale::setDefault(QLocale::system());
    for (const auto &[variable, value] : Saved)
      if (value.isNull())
        qunsetenv(variable);
      else
        qputenv(variable, value);
  }

  // The program as start-up builds it, in the desktop's language or not.
  void StartIn(const Language *language) {
    App.reset();
    if (language && language->Lang)
      qputenv("LANG", language->Lang);
    if (language && language->Default)
      QLocale::setDefault(*language->Default);
    App = std::make_unique<TApplication>(Argc, Argv);
    StartUp();
  }

  std::unique_ptr<TApplication> App;
  std::vector<std::pair<const char *, QByteArray>> Saved;
  int Argc = 1;
  char Arg0[9] = "zandoril";
  char *Argv[2] = {Arg0, nullptr};
};

// The picker opened from Change colours has its group titles and buttons in
// the player's language.
TEST_P(Translation, ColourPickerSpeaksTheDesktopsLanguage) {
  ASSERT_NO_FATAL_FAILURE(StartIn(&GetParam()));
  ColourForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ColourForm));
  QStringList labels, buttons;
  QTimer::singleShot(0, [&] {
    auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(picker, nullptr);
    for (QLabel *label : picker->findChildren<QLabel *>())
      labels << label->text();
    for (QPushButton *button :
         picker->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
      buttons << button->text();
    picker->reject();
  });
  ColourForm->LSButton->click();
  EXPECT_TRUE(labels.contains(GetParam().BasicColors)) << labels.join(" | ").toStdString();
  EXPECT_TRUE(buttons.contains(GetParam().Cancel)) << buttons.join(" | ").toStdString();
}

// Whatever the language, the windows read exactly as they do in none.
TEST_P(Translation, GameTextsStayAsDesigned) {
  ASSERT_NO_FATAL_FAILURE(StartIn(nullptr));
  const QStringList designed = GameTexts();
  ASSERT_GT(designed.size(), 50);
  ASSERT_NO_FATAL_FAILURE(StartIn(&GetParam()));
  EXPECT_EQ(GameTexts(), designed);
}

// Every widget of the six forms, their menus among them, lays out left to
// right, and each form draws as it does in no language; Qt's own windows,
// which take the application's direction, follow the language.
TEST_P(Translation, FormsStayLeftToRight) {
  ASSERT_NO_FATAL_FAILURE(StartIn(nullptr));
  std::vector<QImage> designed;
  for (TForm *(*form)() : Forms)
    designed.push_back(form()->grab().toImage());
  ASSERT_NO_FATAL_FAILURE(StartIn(&GetParam()));
  EXPECT_EQ(QGuiApplication::layoutDirection(), GetParam().Direction);
  for (std::size_t i = 0; i < std::size(Forms); ++i) {
    TForm *form = Forms[i]();
    const std::string name = form->objectName().toStdString();
    EXPECT_TRUE(form->isLeftToRight()) << name;
    for (QWidget *w : form->findChildren<QWidget *>()) {
      w->ensurePolished(); // as before it is first shown
      EXPECT_TRUE(w->isLeftToRight()) << name << "." << w->objectName().toStdString() << " ("
                                      << w->metaObject()->className() << ")";
    }
    EXPECT_TRUE(form->grab().toImage() == designed[i]) << name << " draws otherwise";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translation, ::testing::ValuesIn(Languages),
                         CaseName<Language>);

} // namespace
