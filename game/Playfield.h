// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace game {

// A colour as 0x00BBGGRR: red in the lowest byte.
using Color = std::uint32_t;
inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Aqua = 0xFFFF00;
inline constexpr Color Yellow = 0x00FFFF;

enum class Shape { TargetCube, Target2Cube, Bullet, Bullet2 };
enum class Box { HitBox, Hit2Box, LevelBox, MissedBox, TimeBox };
enum class Display { LevelBox, MissedBox, TimeBox, TheEnd };
enum class Switch { FireButton, Fire2Button, CommandPanel, Command2Panel, Timer1, Timer2 };
enum class Surface { CommandPanel, Command2Panel, Window };

// The main window as the rules see it. Reading a property returns what was
// last set; sizes are read afresh at every use because the window can change.
class Playfield {
public:
  virtual ~Playfield() = default;

  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // Outer width, frame included.
  virtual int Width() const = 0;

  virtual int Left(Shape) const = 0;
  virtual int Top(Shape) const = 0;
  virtual bool Visible(Shape) const = 0;
  virtual void SetLeft(Shape, int) = 0;
  virtual void SetTop(Shape, int) = 0;
  virtual void SetVisible(Shape, bool) = 0;
  // Only the squares are ever filled by the rules.
  virtual void SetFill(Shape, Color) = 0;

  virtual void SetVisible(Display, bool) = 0;
  virtual void SetText(Box, const std::string &) = 0;
  virtual void SetEnabled(Switch, bool) = 0;
  virtual void SetColor(Surface, Color) = 0;

  // The colour chosen for a square in the colour window.
  virtual Color ColorSetting(Shape square) const = 0;
};

} // namespace game
