#pragma once

// The copier's main dialog: connect a source and a new (target) database through the login
// dialog, then copy with a progress bar. The copy runs on the dialog's thread.

#include "libs/db/databasemng.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/loginvalues.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

class CMTR_CopyingDlg : public QDialog
{
public:
    static constexpr const char* kCaption = "Voltrix. Экспорт базы данных";

    explicit CMTR_CopyingDlg(QWidget* pParent = nullptr);
    ~CMTR_CopyingDlg() override;

    void OnSource();
    void OnTarget();
    void OnCopy();
    void OnAbout();
    void OnHelp();

    // Handed to the copier engine: moves the bar or shows a failure.
    static void ProgressCallback(int nStep, const QString& sMessage);

    // Whether the copy may start: both sides described and different.
    static bool CanCopy(const QString& sSource, const QString& sTarget)
    {
        return !sSource.isEmpty() && !sTarget.isEmpty() && sSource != sTarget;
    }

private:
    // Connects one side through the login dialog; true when connected (and, for the source,
    // of the structure version in use).
    bool ConnectSide(VX_DB::CDatabaseMng& db, CDBConnectionSettings& settings, bool bSource);
    void OnSide(bool bSource);
    void Refresh();
    // Reopens the source after its clean-up; false after the message.
    bool ReopenSource();

    QString m_strSourceConnection;
    CDBConnectionSettings m_settingsSource;
    CDBConnectionSettings m_settingsTarget;
    VX_DB::CDatabaseMng m_dbSource;
    VX_DB::CDatabaseMng m_dbTarget;
    QString m_strSourceText;
    QString m_strTargetText;

    QPushButton* m_pSource;
    QPushButton* m_pTarget;
    QPushButton* m_pCopy;
    QLineEdit* m_pSourceText;
    QLineEdit* m_pTargetText;
    QProgressBar* m_pProgress;
};
