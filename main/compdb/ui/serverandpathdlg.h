#pragma once

// The choice of the server (or Oracle's ODBC driver) and of the database name, file or
// location, for the database system chosen in the login dialog.

#include "main/compdb/loginvalues.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class CServerAndPath_Dlg : public QDialog
{
public:
    CServerAndPath_Dlg(SServerValues& values, QWidget* pParent = nullptr);

    void accept() override;
    QPushButton* OkButton() const { return m_pOk; }

private:
    void Browse();

    SServerValues& m_values;
    QLineEdit* m_pServer;
    QLineEdit* m_pDatabase;
    QPushButton* m_pOk;
};
