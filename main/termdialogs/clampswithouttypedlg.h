#pragma once

// The warning that lists the clamps of a strip without a type, or whose type lacks a view the
// strip needs, before a view of the strip is built: "Продолжить" goes on, "Отмена" stops. When
// no clamp of the strip has a type only "Отмена" can be pressed.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class CClampsWithOutTypeDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CClampsWithOutTypeDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;

    QString m_sHeader;
    QString m_sList;
    bool m_bNoneTyped = false;

private:
    QLabel* m_pHeader;
    QPlainTextEdit* m_pList;
    QPushButton* m_pContinue;
};
