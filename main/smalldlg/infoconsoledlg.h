#pragma once

// A text report under a heading, shown read-only in a console window.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

class QPlainTextEdit;

class CInfoConsoleDlg : public VX_Shared::CResizeDialog
{
public:
    CInfoConsoleDlg(const QString& sCaption, const QString& sText, QWidget* pParent = nullptr);

    QString GetText() const;

private:
    QPlainTextEdit* m_pText;
};
