// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The game keeps nothing between runs: the custom colours added to Qt's
// colour picker last as long as the run, neither read from Qt's shared
// settings file, where every Qt program keeps them, nor written there.
// Qt reads that file once a process, so this is the only test here.
#include "WindowsFixture.h"

#include <QColorDialog>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

// Every file under a directory with what it holds.
std::map<std::string, std::string> FilesUnder(const QString &root) {
  std::map<std::string, std::string> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    files[file.fileName().toStdString()] =
        file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "?";
  }
  return files;
}

const QColor Kept(0x12, 0x34, 0x56);

class KeepsNothing : public WindowsFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Home.isValid());
    // Before Qt looks anywhere: a home of the test's own, in no language.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    qputenv("HOME", QFile::encodeName(Home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home.filePath(".config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Home.filePath("xdg")));
    // What another Qt program left: a red first custom colour.
    for (const char *place : {".config/QtProject.conf", "xdg/QtProject.conf"}) {
      QSettings left(Home.filePath(place), QSettings::IniFormat);
      left.setValue("Qt/customColors/0", QColor(Qt::red).rgb());
    }
    Before = FilesUnder(Home.path());
    ASSERT_EQ(Before.size(), 2u);
    WindowsFixture::SetUp();
    ColourForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ColourForm));
  }

  // Opens the picker from the colour window and runs steps in it.
  static void InPicker(const std::function<void(QColorDialog *)> &steps) {
    WhenModal([steps](QWidget *modal) {
      auto *picker = qobject_cast<QColorDialog *>(modal);
      if (!picker) {
        ADD_FAILURE() << "no colour picker came up";
        modal->hide();
        return;
      }
      steps(picker);
      picker->reject();
    });
    QTest::mouseClick(ColourForm->LSButton, Qt::LeftButton);
  }

  QTemporaryDir Home;
  std::map<std::string, std::string> Before;
};

TEST_F(KeepsNothing, CustomColoursLastTheRunOnly) {
  InPicker([](QColorDialog *picker) {
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white)) << "read from Qt's settings";
    QPushButton *add = nullptr;
    for (QPushButton *button : picker->findChildren<QPushButton *>())
      if (button->text() == "&Add to Custom Colors")
        add = button;
    ASSERT_NE(add, nullptr);
    picker->setCurrentColor(Kept);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(QColorDialog::customColor(0), Kept);
  });
  // Still there for the next picker of the run.
  InPicker([](QColorDialog *) { EXPECT_EQ(QColorDialog::customColor(0), Kept); });
  App.reset();
  EXPECT_EQ(FilesUnder(Home.path()), Before);
}

} // namespace
