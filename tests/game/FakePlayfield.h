// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/Playfield.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// A playfield without a window: it keeps what the rules set, starts as the
// main window's form description does, and can log every call in order.
struct FakePlayfield final : game::Playfield {
  struct ShapeState {
    int Left;
    int Top;
    bool Visible;
    game::Color Fill;
  };

  static constexpr game::Color Red = 0x0000FF;

  int ClientW = 825;
  int ClientH = 574;
  int OuterW = 831;

  // Indexed by game::Shape.
  std::array<ShapeState, 4> Shapes{{
      {628, 260, true, game::Aqua},   // TargetCube
      {140, 268, true, game::Yellow}, // Target2Cube
      {136, 227, false, Red},         // Bullet
      {648, 188, false, Red},         // Bullet2
  }};
  // Indexed by game::Display: LevelBox, MissedBox, TimeBox, TheEnd.
  std::array<bool, 4> Shown{true, false, false, false};
  // Indexed by game::Box: HitBox, Hit2Box, LevelBox, MissedBox, TimeBox.
  std::array<std::string, 5> Texts{"0", "0", "1", "0", "0"};
  // Indexed by game::Switch: both buttons, both panels and both timers.
  std::array<bool, 6> Enabled{true, true, true, true, true, true};
  // Indexed by game::Surface: both panels and the window.
  std::array<game::Color, 3> Colors{game::Black, game::Black, game::White};

  // The colour window's swatches for the right and the left square.
  game::Color RightSquareSetting = game::Aqua;
  game::Color LeftSquareSetting = game::Yellow;

  // Off by default so that long runs stay cheap.
  bool Logging = false;
  std::vector<std::string> Log;

  template <class E> static constexpr std::size_t I(E e) { return static_cast<std::size_t>(e); }

  ShapeState &At(game::Shape s) { return Shapes[I(s)]; }
  const ShapeState &At(game::Shape s) const { return Shapes[I(s)]; }
  bool IsShown(game::Display d) const { return Shown[I(d)]; }
  const std::string &Text(game::Box b) const { return Texts[I(b)]; }
  bool IsEnabled(game::Switch s) const { return Enabled[I(s)]; }
  game::Color Color(game::Surface s) const { return Colors[I(s)]; }

  static const char *Name(game::Shape s) {
    static constexpr const char *names[] = {"TargetCube", "Target2Cube", "Bullet", "Bullet2"};
    return names[I(s)];
  }
  static const char *Name(game::Display d) {
    static constexpr const char *names[] = {"LevelBox", "MissedBox", "TimeBox", "TheEnd"};
    return names[I(d)];
  }
  static const char *Name(game::Box b) {
    static constexpr const char *names[] = {"HitBox", "Hit2Box", "LevelBox", "MissedBox",
                                            "TimeBox"};
    return names[I(b)];
  }
  static const char *Name(game::Switch s) {
    static constexpr const char *names[] = {"FireButton",    "Fire2Button", "CommandPanel",
                                            "Command2Panel", "Timer1",      "Timer2"};
    return names[I(s)];
  }
  static const char *Name(game::Surface s) {
    static constexpr const char *names[] = {"CommandPanel", "Command2Panel", "Window"};
    return names[I(s)];
  }
  static std::string Hex(game::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return text;
  }

  // Log entries read "Element.Property=value", e.g. "Bullet.Left=4". The
  // value is only formatted when logging, to keep long runs cheap.
  template <class Format>
  void Note(const char *element, const char *property, const Format &value) {
    if (Logging) {
      Log.push_back(std::string(element) + "." + property + "=" + value());
    }
  }

  int ClientWidth() const override { return ClientW; }
  int ClientHeight() const override { return ClientH; }
  int Width() const override { return OuterW; }

  int Left(game::Shape s) const override { return At(s).Left; }
  int Top(game::Shape s) const override { return At(s).Top; }
  bool Visible(game::Shape s) const override { return At(s).Visible; }
  void SetLeft(game::Shape s, int v) override {
    At(s).Left = v;
    Note(Name(s), "Left", [v] { return std::to_string(v); });
  }
  void SetTop(game::Shape s, int v) override {
    At(s).Top = v;
    Note(Name(s), "Top", [v] { return std::to_string(v); });
  }
  void SetVisible(game::Shape s, bool v) override {
    At(s).Visible = v;
    Note(Name(s), "Visible", [v] { return std::string(v ? "1" : "0"); });
  }
  void SetFill(game::Shape s, game::Color c) override {
    At(s).Fill = c;
    Note(Name(s), "Fill", [c] { return Hex(c); });
  }

  void SetVisible(game::Display d, bool v) override {
    Shown[I(d)] = v;
    Note(Name(d), "Visible", [v] { return std::string(v ? "1" : "0"); });
  }
  void SetText(game::Box b, const std::string &text) override {
    Texts[I(b)] = text;
    Note(Name(b), "Text", [&text] { return text; });
  }
  void SetEnabled(game::Switch s, bool v) override {
    Enabled[I(s)] = v;
    Note(Name(s), "Enabled", [v] { return std::string(v ? "1" : "0"); });
  }
  void SetColor(game::Surface s, game::Color c) override {
    Colors[I(s)] = c;
    Note(Name(s), "Color", [c] { return Hex(c); });
  }

  game::Color ColorSetting(game::Shape square) const override {
    return square == game::Shape::TargetCube ? RightSquareSetting : LeftSquareSetting;
  }
};
