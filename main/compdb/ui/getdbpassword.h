#pragma once

// The login dialog: database system, user name and password, the remember box, and the
// button that opens the choice of the server and the database.

#include "main/compdb/loginvalues.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CGet_DBPassWord : public QDialog
{
public:
    // pSettings: optional, not owned; a change of the system reloads the fields from it.
    CGet_DBPassWord(SLoginValues& values, CDBConnectionSettings* pSettings,
                    QWidget* pParent = nullptr);

    // Shows the dialog through the dialog service; true on OK, the values then hold the input.
    static bool Run(SLoginValues& values, CDBConnectionSettings* pSettings);

    void accept() override;

private:
    void ReadControls();
    void Refresh();
    void ChooseDatabase();

    SLoginValues& m_values;
    CLoginRules m_rules;
    QComboBox* m_pDBMS;
    QLineEdit* m_pUser;
    QLineEdit* m_pPassword;
    QCheckBox* m_pRemember;
};
