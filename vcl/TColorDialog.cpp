// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TColorDialog.h"

#include "vcl/TForm.h"

#include <QColorDialog>

bool TColorDialog::Execute() {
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
