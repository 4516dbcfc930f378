// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/game/FakePlayfield.h"

#include <cstddef>
#include <map>
#include <string>

// Every property of the playfield with its value, named as the log names
// them: "TargetCube.Top" -> "256". Two pictures compare what a player would
// see, whatever order the rules set things in.
using Picture = std::map<std::string, std::string>;

inline Picture PictureOf(const FakePlayfield &f) {
  Picture p;
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  const auto key = [](const char *element, const char *property) {
    return std::string(element) + "." + property;
  };
  for (std::size_t i = 0; i < f.Shapes.size(); ++i) {
    const char *name = FakePlayfield::Name(static_cast<game::Shape>(i));
    p[key(name, "Left")] = std::to_string(f.Shapes[i].Left);
    p[key(name, "Top")] = std::to_string(f.Shapes[i].Top);
    p[key(name, "Visible")] = flag(f.Shapes[i].Visible);
    p[key(name, "Fill")] = FakePlayfield::Hex(f.Shapes[i].Fill);
  }
  for (std::size_t i = 0; i < f.Shown.size(); ++i) {
    p[key(FakePlayfield::Name(static_cast<game::Display>(i)), "Visible")] = flag(f.Shown[i]);
  }
  for (std::size_t i = 0; i < f.Texts.size(); ++i) {
    p[key(FakePlayfield::Name(static_cast<game::Box>(i)), "Text")] = f.Texts[i];
  }
  for (std::size_t i = 0; i < f.Enabled.size(); ++i) {
    p[key(FakePlayfield::Name(static_cast<game::Switch>(i)), "Enabled")] = flag(f.Enabled[i]);
  }
  for (std::size_t i = 0; i < f.Colors.size(); ++i) {
    p[key(FakePlayfield::Name(static_cast<game::Surface>(i)), "Color")] =
        FakePlayfield::Hex(f.Colors[i]);
  }
  return p;
}

// The properties whose value differs in after, with their new values.
inline Picture Changes(const Picture &before, const Picture &after) {
  Picture changed;
  for (const auto &[property, value] : after) {
    if (before.at(property) != value) {
      changed[property] = value;
    }
  }
  return changed;
}
