#pragma once

// The copier's About box.

#include <QDialog>

class CAboutDlg : public QDialog
{
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
