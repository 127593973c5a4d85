#pragma once

// The "OK" and "Отмена" buttons that close a choice dialog, named for scripts and tests.

#include "libs/shared/ui/controlid.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace VX_Shared {

inline QDialogButtonBox* AddOkCancelButtons(QDialog* pDialog, QBoxLayout* pLayout)
{
    auto* pButtons = new QDialogButtonBox(pDialog);
    Named(pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "ok", kIdOk);
    Named(pButtons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole), "cancel",
          kIdCancel);
    pLayout->addWidget(pButtons);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, pDialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, pDialog, &QDialog::reject);
    return pButtons;
}

} // namespace VX_Shared
