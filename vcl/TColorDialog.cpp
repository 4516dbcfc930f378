// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TColorDialog.h"

#include "vcl/TForm.h"

#include <QColorDialog>
#include <QSettings>

namespace {

// Qt's picker keeps its custom colours in the settings file every Qt program
// shares, read at the first picker and written as each one goes. The game
// keeps nothing between runs, and Qt's settings serve it for nothing else:
// they are looked for below /dev/null, which is no directory, so that nothing
// is read there and nothing can be written. The custom colours start white
// and last as long as the run.
void KeepQtSettingsNowhere() {
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, "/dev/null");
}

} // namespace

bool TColorDialog::Execute() {
  KeepQtSettingsNowhere();
  // The picker belongs to the window it was opened from, which takes the
  // focus back when it closes.
  auto *owner = qobject_cast<QWidget *>(parent());
  QWidget *window = owner ? owner->window() : nullptr;
  QColorDialog dialog(ToQColor(Color), window);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  auto *form = qobject_cast<TForm *>(window);
  if (!form)
    form = TForm::MainForm();
  if (form)
    form->OwnModal(&dialog);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  Color = FromQColor(dialog.selectedColor());
  return true;
}
