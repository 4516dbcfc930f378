// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"
#include "tests/support/CaseName.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <ostream>

namespace {

// A control that a screen reader could not tell from its twin by what it
// shows, and the name it hears instead.
struct Heard {
  const char *Name;
  QWidget *(*control)();
  QAccessible::Role role;
  const char *name;
};
void PrintTo(const Heard &h, std::ostream *os) {
  *os << h.Name;
}

const Heard Controls[] = {
    {"FireButton", []() -> QWidget * { return ConfuseForm->FireButton; }, QAccessible::Button,
     "Fire! at the right square"},
    {"Fire2Button", []() -> QWidget * { return ConfuseForm->Fire2Button; }, QAccessible::Button,
     "Fire! at the left square"},
    {"HitBox", []() -> QWidget * { return ConfuseForm->HitBox; }, QAccessible::EditableText,
     "Hits on the right square"},
    {"Hit2Box", []() -> QWidget * { return ConfuseForm->Hit2Box; }, QAccessible::EditableText,
     "Hits on the left square"},
    {"Edit1", []() -> QWidget * { return ColourForm->Edit1; }, QAccessible::EditableText,
     "Colour of the left square"},
    {"Edit2", []() -> QWidget * { return ColourForm->Edit2; }, QAccessible::EditableText,
     "Colour of the right square"},
    {"Edit3", []() -> QWidget * { return ColourForm->Edit3; }, QAccessible::EditableText,
     "Colour of the left bullet"},
    {"Edit4", []() -> QWidget * { return ColourForm->Edit4; }, QAccessible::EditableText,
     "Colour of the right bullet"},
};

class Accessibility : public WindowsFixture, public ::testing::WithParamInterface<Heard> {};

TEST_P(Accessibility, ControlIsNamedForItsSideOrShape) {
  QWidget *control = GetParam().control();
  control->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(control->window()));
  QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->role(), GetParam().role);
  EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Forms, Accessibility, ::testing::ValuesIn(Controls), CaseName<Heard>);

} // namespace
