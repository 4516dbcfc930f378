// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

class QPainter;

// The least a program can do to show what the game shows in play: one bare
// white widget of the playfield's size with two rounded squares and two
// balls, moved as the rules move them and painted where they changed.
class FloorField : public QWidget {
public:
  // Drawn strokes every shape afresh at each paint; Sprites draws each
  // shape once into a picture and copies that, which is the least a
  // picture of unchanging shapes needs.
  enum Drawing { Drawn, Sprites };

  // With text, it also shows one line of it, as every window with words
  // must: the price of loading a font.
  explicit FloorField(Drawing drawing = Drawn, bool text = false);

  // One motion tick: balls 4 pixels across, squares 2 and 3 pixels up or
  // down, bouncing as the rules do.
  void Tick();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  struct Item {
    QRect Box;
    bool Round; // a circle, else a rounded square
    QColor Fill;
    int Dx;
    int Dy;
  };

  void Move(Item &item, int left, int top);
  static void Draw(QPainter &p, const Item &item, QPointF at);

  std::array<Item, 4> Items;
  std::array<QPixmap, 4> Pictures;
  Drawing Mode;
  bool Text;
};
