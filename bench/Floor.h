#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <array>

// The least a program can do to show what the game shows in play: one bare
// white widget of the playfield's size with two rounded squares and two
// balls, moved as the rules move them and painted where they changed.
class FloorField : public QWidget {
public:
  // With text, it also shows one line of it, as every window with words
  // must: the price of loading a font.
  explicit FloorField(bool text = false);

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

  std::array<Item, 4> Items;
  bool Text;
};
