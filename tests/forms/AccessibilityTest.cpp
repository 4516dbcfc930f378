// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/EnumName.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QColorDialog>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks what a screen reader is told about the forms' controls: their roles, names, label
// relations, visibility and colour descriptions. Most tests take their cases from constant tables
// of function pointers, because the tables are built before any widget can exist; a test calls the
// pointer once its fixture has set up the forms. Heard() then gives the accessible interface of
// that live widget, and the expectations compare it with the table row. The label tests must first
// bring the game to the right screen, while the swatch tests drive the colour picker through its
// own dialog.
QAccessibleInterface *Heard(QWidget *w) {
  return QAccessible::queryAccessibleInterface(w);
}

// A control that a screen reader could not tell from its twin by what it
// shows, or that shows a bare number, and the name it hears instead.
struct Named {
  const char *Name;
  // Called in the test body, not when the table is built. The rows spell out the QWidget * return
  // type, since a lambda returning a derived pointer would not convert to this function pointer
  // type.
  QWidget *(*control)();
  QAccessible::Role role;
  // The accessible name expected, compared in full. Name, with a capital, only tells the cases
  // apart in test output.
  const char *name;
};
// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Named &h, std::ostream *os) {
  *os << h.Name;
}

// On ConfuseForm the control without a number belongs to the right square and the one with a 2 to
// the left, while on ColourForm Edit1 is left and Edit2 right.
const Named Controls[] = {
    {"FireButton", []() -> QWidget * { return ConfuseForm->FireButton; }, QAccessible::Button,
     "Fire! at the right square"},
    {"Fire2Button", []() -> QWidget * { return ConfuseForm->Fire2Button; }, QAccessible::Button,
     "Fire! at the left square"},
    {"HitBox", []() -> QWidget * { return ConfuseForm->HitBox; }, QAccessible::EditableText,
     "Hits on the right square"},
    {"Hit2Box", []() -> QWidget * { return ConfuseForm->Hit2Box; }, QAccessible::EditableText,
     "Hits on the left square"},
    {"LevelBox", []() -> QWidget * { return ConfuseForm->LevelBox; }, QAccessible::EditableText,
     "Level:"},
    {"MissedBox", []() -> QWidget * { return ConfuseForm->MissedBox; }, QAccessible::EditableText,
     "You've missed"},
    {"TimeBox", []() -> QWidget * { return ConfuseForm->TimeBox; }, QAccessible::EditableText,
     "And it took you"},
    {"Edit1", []() -> QWidget * { return ColourForm->Edit1; }, QAccessible::EditableText,
     "Colour of the left square"},
    {"Edit2", []() -> QWidget * { return ColourForm->Edit2; }, QAccessible::EditableText,
     "Colour of the right square"},
    {"Edit3", []() -> QWidget * { return ColourForm->Edit3; }, QAccessible::EditableText,
     "Colour of the left bullet"},
    {"Edit4", []() -> QWidget * { return ColourForm->Edit4; }, QAccessible::EditableText,
     "Colour of the right bullet"},
};

class Accessibility : public WindowsFixture, public ::testing::WithParamInterface<Named> {};

TEST_P(Accessibility, ControlIsNamedForItsSideShapeOrFigure) {
  QWidget *control = GetParam().control();
  // The rows span two forms, so the window to show is found from the control itself.
  control->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(control->window()));
  QAccessibleInterface *heard = Heard(control);
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->role(), GetParam().role);
  // Converted to std::string so that the text is compared, not the pointers.
  EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Forms, Accessibility, ::testing::ValuesIn(Controls), CaseName<Named>);

// ---------------------------------------------------------------------------
// Labels and the boxes they name

struct Naming {
  const char *Name;
  TLabel *(*label)();
  TEdit *(*box)();
};
void PrintTo(const Naming &n, std::ostream *os) {
  *os << n.Name;
}

const Naming Namings[] = {
    {"LevelBox", [] { return ConfuseForm->Label3; }, [] { return ConfuseForm->LevelBox; }},
    {"MissedBox", [] { return ConfuseForm->Label4; }, [] { return ConfuseForm->MissedBox; }},
    {"TimeBox", [] { return ConfuseForm->Label6; }, [] { return ConfuseForm->TimeBox; }},
};

// Matches on the widget behind each related interface. The flags must equal the relation asked
// for, so an entry that carries further flags as well does not count. The first argument must not
// be null.
bool Related(QAccessibleInterface *from, QAccessible::Relation relation, QObject *to) {
  const auto found = from->relations(relation);
  return std::any_of(found.begin(), found.end(), [&](const auto &r) {
    return r.second == relation && r.first->object() == to;
  });
}

class LabelFor : public WindowsFixture, public ::testing::WithParamInterface<Naming> {};

// A reader moving to the box hears the label in front of it, and one on the
// label learns which box it is for.
TEST_P(LabelFor, LabelAndBoxPointAtEachOther) {
  // A fatal assertion inside Start() leaves only Start(); the wrapper is what stops this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Start());
  TLabel *label = GetParam().label();
  TEdit *box = GetParam().box();
  // The relation says what the other object is to the one asked: the box finds its Label, and the
  // label finds the box it has Labelled. Both directions are checked, as a reader may start from
  // either.
  EXPECT_TRUE(Related(Heard(box), QAccessible::Label, label));
  EXPECT_TRUE(Related(Heard(label), QAccessible::Labelled, box));
  EXPECT_EQ(Heard(label)->role(), QAccessible::StaticText);
  EXPECT_EQ(Heard(label)->text(QAccessible::Name), label->text());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LabelFor, ::testing::ValuesIn(Namings), CaseName<Naming>);

class Reading : public WindowsFixture {};

// No other label names a control: each labelled only what it stands before.
TEST_F(Reading, OtherLabelsNameNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The labels of ConfuseForm missing here, Label3, Label4 and Label6, are the ones in Namings. A
  // label that is given a box has to move from this list to that table.
  for (TLabel *label : {ConfuseForm->Label1, ConfuseForm->Label2, ConfuseForm->Label5,
                        ConfuseForm->Label7, ColourForm->Label1, ColourForm->Label2})
    EXPECT_TRUE(Heard(label)->relations(QAccessible::Labelled).isEmpty())
        << label->objectName().toStdString();
}

// ---------------------------------------------------------------------------
// Labels a player cannot see

NAMED_ENUM(Screen, Playing, Result, Replayed)

struct Sight {
  Screen On;
  const char *Label;
  TLabel *(*label)();
  // One expectation for two answers: Legible() must equal it, and the accessible invisible state
  // must be its opposite.
  bool Seen;
};
// The label alone is not unique, as Level occurs on all three screens, so the screen goes in
// front: Playing_Level, Result_Level.
std::string Name(const Sight &s) {
  return std::string(Name(s.On)) + "_" + s.Label;
}
void PrintTo(const Sight &s, std::ostream *os) {
  *os << Name(s);
}

// This and the getters below are named functions because each serves two or three rows of Sights.
TLabel *Level() {
  return ConfuseForm->Label3;
}
TLabel *Missed() {
  return ConfuseForm->Label4;
}
TLabel *Times() {
  return ConfuseForm->Label5;
}
TLabel *TookYou() {
  return ConfuseForm->Label6;
}
TLabel *Seconds() {
  return ConfuseForm->Label7;
}
TLabel *RightHits() {
  return ConfuseForm->Label1;
}
TLabel *LeftHits() {
  return ConfuseForm->Label2;
}

// White on the white playfield, black on the black one, white on the
// panels turned white: drawn in the colour behind them.
const Sight Sights[] = {
    {Screen::Playing, "Level", Level, true},
    {Screen::Playing, "Missed", Missed, false},
    {Screen::Playing, "Times", Times, false},
    {Screen::Playing, "TookYou", TookYou, false},
    {Screen::Playing, "Seconds", Seconds, false},
    {Screen::Playing, "RightHits", RightHits, true},
    {Screen::Playing, "LeftHits", LeftHits, true},
    {Screen::Result, "Level", Level, false},
    {Screen::Result, "Missed", Missed, true},
    {Screen::Result, "Times", Times, true},
    {Screen::Result, "TookYou", TookYou, true},
    {Screen::Result, "Seconds", Seconds, true},
    {Screen::Result, "RightHits", RightHits, false},
    {Screen::Result, "LeftHits", LeftHits, false},
    {Screen::Replayed, "Level", Level, true},
    {Screen::Replayed, "Missed", Missed, false},
    {Screen::Replayed, "TookYou", TookYou, false},
    {Screen::Replayed, "RightHits", RightHits, true},
};

class SightFixture : public WindowsFixture {
protected:
  // The screens build on each other: Playing needs only Start(), Result also plays to the end, and
  // Replayed goes through both before it calls Replay(). Callers need ASSERT_NO_FATAL_FAILURE to
  // stop when a step fails.
  void Enter(Screen screen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    if (screen == Screen::Playing)
      return;
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    if (screen == Screen::Replayed)
      ConfuseForm->Replay();
  }
};

class Seeing : public SightFixture, public ::testing::WithParamInterface<Sight> {};

TEST_P(Seeing, LabelShowsToAReaderOnlyWhereAPlayerCanReadIt) {
  ASSERT_NO_FATAL_FAILURE(Enter(GetParam().On));
  TLabel *label = GetParam().label();
  // The widget itself must not be hidden, or the invisible state below would prove nothing about
  // colour. Missed while Playing, for instance, is visible to Qt, yet Legible() is false and the
  // reader is told it is invisible.
  ASSERT_TRUE(label->isVisible());
  EXPECT_EQ(label->Legible(), GetParam().Seen);
  EXPECT_EQ(Heard(label)->state().invisible, !GetParam().Seen);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Seeing, ::testing::ValuesIn(Sights), CaseName<Sight>);

// ---------------------------------------------------------------------------
// Colour swatches

struct Swatch {
  const char *Name;
  TEdit *(*box)();
  void (*choose)();
  // The description expected before any choice: the colour's name, if it has one, and its hex
  // value.
  const char *designed;
};
void PrintTo(const Swatch &s, std::ostream *os) {
  *os << s.Name;
}

const Swatch Swatches[] = {
    {"Edit1", [] { return ColourForm->Edit1; }, [] { ColourForm->LSButton->click(); },
     "yellow, #ffff00"},
    {"Edit2", [] { return ColourForm->Edit2; }, [] { ColourForm->RSButton->click(); },
     "aqua, #00ffff"},
    {"Edit3", [] { return ColourForm->Edit3; }, [] { ColourForm->LBButton->click(); },
     "red, #ff0000"},
    {"Edit4", [] { return ColourForm->Edit4; }, [] { ColourForm->RBButton->click(); },
     "red, #ff0000"},
};

class SwatchColor : public WindowsFixture, public ::testing::WithParamInterface<Swatch> {};

// A swatch shows nothing but its colour, so that is what it tells a reader,
// from the start and after every choice.
TEST_P(SwatchColor, TellsItsColourAsItChanges) {
  ColourForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ColourForm));
  TEdit *box = GetParam().box();
  EXPECT_EQ(Heard(box)->text(QAccessible::Description).toStdString(), GetParam().designed);

  // The first colour has no name, so only its hex value is told; white has both. QColor(Qt::white)
  // is written out because both pairs must have the same type to form one list.
  for (const auto &[chosen, told] : {std::pair{QColor(0x12, 0xab, 0x9c), "#12ab9c"},
                                     std::pair{QColor(Qt::white), "white, #ffffff"}}) {
    // Set up before choose(), whose click opens the picker: the expectation after it relies on the
    // picker having been accepted by then. The colour is captured by value, so the handler does
    // not depend on the loop variable.
    WhenModal([chosen](QWidget *picker) {
      auto *dialog = qobject_cast<QColorDialog *>(picker);
      ASSERT_NE(dialog, nullptr);
      dialog->setCurrentColor(chosen);
      dialog->accept();
    });
    GetParam().choose();
    EXPECT_EQ(Heard(box)->text(QAccessible::Description).toStdString(), told);
  }
}

INSTANTIATE_TEST_SUITE_P(ColourForm, SwatchColor, ::testing::ValuesIn(Swatches), CaseName<Swatch>);

// A box in the desktop's own colour has nothing to tell.
TEST_F(Reading, BoxesInTheDesktopsColourTellNoColour) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (TEdit *box : {ConfuseForm->HitBox, ConfuseForm->Hit2Box, ConfuseForm->LevelBox})
    EXPECT_TRUE(Heard(box)->text(QAccessible::Description).isEmpty())
        << box->objectName().toStdString();
}

} // namespace
