// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TLabel.h"

#include "vcl/TForm.h"
#include "vcl/TextFit.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace {

// What a screen reader learns of a label: its text, the control it names,
// and, since a label drawn in the colour behind it is there for nobody's
// eyes, that it is not showing then.
class AccessibleLabel : public QAccessibleWidget {
public:
  explicit AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return Label()->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    if (!Label()->Legible())
      s.invisible = true;
    return s;
  }

  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled)
      if (QAccessibleInterface *named = QAccessible::queryAccessibleInterface(Label()->buddy()))
        found.append({named, QAccessible::Labelled});
    return found;
  }

private:
  TLabel *Label() const { return static_cast<TLabel *>(widget()); }
};

QAccessibleInterface *LabelInterface(const QString &className, QObject *object) {
  if (className == QLatin1String("TLabel") && object && object->isWidgetType())
    return new AccessibleLabel(static_cast<TLabel *>(object));
  return nullptr;
}

} // namespace

void TLabel::Describe() {
  QAccessible::installFactory(LabelInterface);
}

TLabel::TLabel(QWidget *parent) : TControlOf<QLabel>(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setText(const QString &text) {
  QLabel::setText(text);
  FitText();
}

// A label paints no background: its background colour is its parent's,
// the colour it stands on.
bool TLabel::Legible() const {
  return palette().color(foregroundRole()) != palette().color(backgroundRole());
}

void TLabel::Loaded() {
  if (testAttribute(Qt::WA_WState_Polished))
    FitText();
}

// Until the label is first polished its font may still be on the way to its
// final form; measuring each step would load fonts that nothing keeps.
void TLabel::changeEvent(QEvent *event) {
  TControlOf<QLabel>::changeEvent(event);
  if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished))
    FitText();
  if (event->type() == QEvent::PaletteChange)
    TellLegibility();
}

bool TLabel::event(QEvent *event) {
  const bool done = TControlOf<QLabel>::event(event);
  if (event->type() == QEvent::Polish)
    FitText();
  return done;
}

// A text wider than designed is drawn closer together; a line taller than
// designed starts higher, in the room its font leaves above the letters.
// Both settle at once: the font set here fits already. A form being built
// sets texts and fonts in any order: its labels fit as it is first shown,
// and those of a window not shown yet measure nothing at start-up.
void TLabel::FitText() {
  const auto *form = qobject_cast<const TForm *>(window());
  if (Fitting || (form && form->Loading()))
    return;
  if (Designed.isEmpty())
    Designed = size();
  if (testAttribute(Qt::WA_WState_Polished) && !Designed.isEmpty()) {
    const QFont fitted = Fitted(font(), {text()}, Designed.width());
    if (fitted.letterSpacing() != font().letterSpacing()) {
      Fitting = true;
      setFont(fitted);
      Fitting = false;
    }
    const int taller = fontMetrics().height() - Designed.height();
    setContentsMargins(0, -std::max(0, taller), 0, 0);
  }
  resize(sizeHint());
}

// A screen reader keeping its own picture of the window is told when a
// label blends into its background or comes out of it. The desktop's
// bridge passes on a label's showing and hiding, not a change of its state,
// so that is how it is told.
void TLabel::TellLegibility() {
  const bool legible = Legible();
  if (legible == WasLegible)
    return;
  WasLegible = legible;
  if (QAccessible::isActive() && isVisible()) {
    QAccessibleEvent told(this, legible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&told);
  }
}
