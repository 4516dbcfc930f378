// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TColorDialog.h"

#include "vcl/TForm.h"

#include <QColorDialog>

bool TColorDialog::Execute() {
  auto *owner = qobject_cast<QWidget *>(parent());
  QColorDialog dialog(ToQColor(Color), owner ? owner->window() : nullptr);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (TForm *main = TForm::MainForm())
    main->OwnModal(&dialog);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  Color = FromQColor(dialog.selectedColor());
  return true;
}
