#include "tools/dbexport/copyingdlg.h"

#include "libs/db/copyingdatabasemng.h"
#include "libs/shared/ui/controlid.h"
#include "main/compdb/ui/getdbpassword.h"
#include "platform/core/vxerror.h"
#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"
#include "tools/dbexport/aboutdlg.h"
#include "tools/dbexport/cmdcopying.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

using VX_Shared::Named;

namespace {

CMTR_CopyingDlg* g_pCopyingDlg = nullptr;

const QString kChoose = QStringLiteral("Выбрать...");
const QString kDetach = QStringLiteral("Отсоединить");

QString HelpFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("compbase.chm"));
}

} // namespace

CMTR_CopyingDlg::CMTR_CopyingDlg(QWidget* pParent) : QDialog(pParent)
{
    g_pCopyingDlg = this;
    setObjectName(QStringLiteral("CMTR_CopyingDlg"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    auto* pLayout = new QVBoxLayout(this);
    auto* pHeader = new QHBoxLayout;
    auto* pIcon = Named(new QLabel(this), "icon", 1007);
    pIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    pHeader->addWidget(pIcon);
    pHeader->addWidget(new QLabel(
        QStringLiteral("Перед началом копирования все приложения Voltrix должны быть завершены!"),
        this));
    pLayout->addLayout(pHeader);

    auto side = [&](const QString& sTitle, QPushButton*& pButton, QLineEdit*& pText,
                    const char* szButton, int nButton, const char* szText, int nText) {
        auto* pBox = new QGroupBox(sTitle, this);
        auto* pRow = new QHBoxLayout(pBox);
        pButton = Named(new QPushButton(kChoose, pBox), szButton, nButton);
        pText = Named(new QLineEdit(pBox), szText, nText);
        pText->setReadOnly(true);
        pRow->addWidget(pButton);
        pRow->addWidget(pText, 1);
        pLayout->addWidget(pBox);
    };
    side(QStringLiteral("База данных источник"), m_pSource, m_pSourceText, "source", 1000,
         "sourceText", 1002);
    side(QStringLiteral("Новая база данных"), m_pTarget, m_pTargetText, "target", 1001,
         "targetText", 1003);

    m_pProgress = Named(new QProgressBar(this), "progress", 1006);
    m_pProgress->setVisible(false);
    pLayout->addWidget(m_pProgress);

    auto* pButtons = new QHBoxLayout;
    m_pCopy = Named(new QPushButton(QStringLiteral("Копировать"), this), "copy", 1004);
    m_pCopy->setEnabled(false);
    auto* pExit = Named(new QPushButton(QStringLiteral("Выход"), this), "exit", 1);
    pExit->setDefault(true);
    auto* pHelp = Named(new QPushButton(QStringLiteral("Справка"), this), "help", 3);
    // The window menu of the original has no counterpart here: the About box has a button.
    auto* pAbout = Named(new QPushButton(QStringLiteral("О программе..."), this), "about", 16);
    for (QPushButton* pButton : {m_pCopy, pExit, pHelp, pAbout})
        pButtons->addWidget(pButton);
    pLayout->addLayout(pButtons);

    connect(m_pSource, &QPushButton::clicked, this, &CMTR_CopyingDlg::OnSource);
    connect(m_pTarget, &QPushButton::clicked, this, &CMTR_CopyingDlg::OnTarget);
    connect(m_pCopy, &QPushButton::clicked, this, &CMTR_CopyingDlg::OnCopy);
    connect(pExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(pHelp, &QPushButton::clicked, this, &CMTR_CopyingDlg::OnHelp);
    connect(pAbout, &QPushButton::clicked, this, &CMTR_CopyingDlg::OnAbout);
}

CMTR_CopyingDlg::~CMTR_CopyingDlg()
{
    if (g_pCopyingDlg == this)
        g_pCopyingDlg = nullptr;
}

void CMTR_CopyingDlg::ProgressCallback(int nStep, const QString& sMessage)
{
    if (!g_pCopyingDlg)
        return;
    if (nStep >= 0) {
        g_pCopyingDlg->m_pProgress->setValue(
            std::min(nStep, g_pCopyingDlg->m_pProgress->maximum()));
        g_pCopyingDlg->m_pProgress->repaint();
    } else if (!sMessage.isEmpty()) {
        CMessageBoxService::Show(sMessage, QString::fromUtf8(kCaption), EMsgButtons::Ok,
                                 EMsgIcon::Error);
    }
}

bool CMTR_CopyingDlg::ConnectSide(VX_DB::CDatabaseMng& db, CDBConnectionSettings& settings,
                                  bool bSource)
{
    while (!db.IsConnected()) {
        settings.Load();
        SLoginValues values;
        values.sCaption = QString::fromUtf8(kCaption);
        values.sUserLabel = QStringLiteral("Имя пользователя БД");
        values.sPasswordLabel = QStringLiteral("Пароль");
        values.nDBMS = settings.GetDBMSIndex();
        values.sUser = settings.m_strUser;
        values.sPassword = settings.m_strPassword;
        values.sServer = settings.m_strServer;
        values.sDatabase = settings.m_strDatabase;
        if (!CGet_DBPassWord::Run(values, &settings))
            return false;
        if (values.bRemember) {
            settings.m_strUser = values.sUser;
            settings.m_strPassword = values.sPassword;
        }
        settings.m_strServer = values.sServer;
        settings.m_strDatabase = values.sDatabase;
        settings.SetDBMSType(values.nDBMS);
        settings.Save();
        settings.m_strUser = values.sUser;
        settings.m_strPassword = values.sPassword;

        db.SetConnectionParam(BuildConnectionString(values.nDBMS, values.sServer, values.sDatabase,
                                                    values.sUser, values.sPassword),
                              VX_DB::DatabaseType(values.nDBMS));
        try {
            db.Open();
        } catch (const CVXError& error) {
            const EMsgResult eAnswer = CMessageBoxService::Show(
                QStringLiteral("Ошибка подключения к базе данных: ") + error.Message() +
                    QStringLiteral("\n\rВозможно неверные имя и(или) пароль пользователя!\n\r"
                                   "Ввести новый пароль?"),
                QString::fromUtf8(kCaption), EMsgButtons::YesNo, EMsgIcon::Error);
            if (eAnswer != EMsgResult::Yes)
                return false;
        }
    }
    if (!bSource)
        return true;
    if (db.GetVersion() != VX_DB::DB_STRUCTURE_VERSION) {
        CMessageBoxService::Show(
            QStringLiteral("Версия базы данных комплектующих изделий не совпадает с текущей "
                           "версией Voltrix. Выполните конвертацию базы данных комплектующих."),
            QString::fromUtf8(kCaption));
        // Closed, so that another source can be chosen.
        db.Close();
        return false;
    }
    m_strSourceConnection = db.GetConnectionString();
    return true;
}

void CMTR_CopyingDlg::OnSide(bool bSource)
{
    QPushButton* pButton = bSource ? m_pSource : m_pTarget;
    VX_DB::CDatabaseMng& db = bSource ? m_dbSource : m_dbTarget;
    CDBConnectionSettings& settings = bSource ? m_settingsSource : m_settingsTarget;
    QString& sText = bSource ? m_strSourceText : m_strTargetText;
    if (pButton->text() == kChoose) {
        if (bSource)
            m_strSourceConnection.clear();
        if (ConnectSide(db, settings, bSource)) {
            pButton->setText(kDetach);
            sText = settings.m_strDBMS + QStringLiteral("; ") + settings.m_strServer +
                    QStringLiteral("; ") + settings.m_strUser + QStringLiteral("; ") +
                    settings.m_strDatabase;
        } else {
            sText.clear();
        }
    } else {
        db.Close();
        sText.clear();
        pButton->setText(kChoose);
    }
    Refresh();
}

void CMTR_CopyingDlg::OnSource()
{
    OnSide(true);
}

void CMTR_CopyingDlg::OnTarget()
{
    OnSide(false);
}

void CMTR_CopyingDlg::Refresh()
{
    m_pSourceText->setText(m_strSourceText);
    m_pTargetText->setText(m_strTargetText);
    m_pCopy->setEnabled(CanCopy(m_strSourceText, m_strTargetText));
}

bool CMTR_CopyingDlg::ReopenSource()
{
    if (m_strSourceConnection.isEmpty())
        return false;
    try {
        m_dbSource.Close();
        m_dbSource.Open();
        return true;
    } catch (const CVXError& error) {
        CMessageBoxService::Show(QStringLiteral("Ошибка подключения к базе данных: ") +
                                     error.Message(),
                                 QString::fromUtf8(kCaption), EMsgButtons::Ok, EMsgIcon::Error);
        return false;
    }
}

void CMTR_CopyingDlg::OnCopy()
{
    m_pProgress->setRange(0, 28);
    m_pProgress->setValue(0);
    m_pProgress->setVisible(true);
    repaint();

    // Qt's drivers take no command timeout: a statement runs until the server ends it.
    struct SCleanup
    {
        const char* szSql;
        const char* szError;
    };
    static const SCleanup kCleanup[] = {
        {"DELETE FROM TABLES WHERE PARENT_ID  NOT IN (SELECT ID FROM  HIERARCHY)",
         "Ошибка восстановления структуры БД (таблица Tables)"},
        {"DELETE FROM RECORDS WHERE TABLE_ID NOT IN (SELECT ID FROM  TABLES)",
         "Ошибка восстановления структуры БД (таблица Records)"},
        {"DELETE FROM UGO WHERE SGLB_ID NOT IN (SELECT ID FROM  SGLB)",
         "Ошибка восстановления структуры БД (таблица UGO)"},
    };
    bool bDone = true;
    for (const SCleanup& cleanup : kCleanup) {
        try {
            m_dbSource.ExecuteSQL(QString::fromUtf8(cleanup.szSql));
            m_pProgress->setValue(m_pProgress->value() + 1);
        } catch (const CVXError& error) {
            CMessageBoxService::Show(error.Message() + QString::fromUtf8(cleanup.szError),
                                     QStringLiteral("Error"), EMsgButtons::Ok, EMsgIcon::Error);
            bDone = false;
            break;
        }
    }
    bDone = bDone && ReopenSource();
    if (bDone) {
        VX_DB::CCopyingDatabaseMng copier(&m_dbSource, &m_dbTarget,
                                          &CMTR_CopyingDlg::ProgressCallback);
        bDone = copier.Run() != 0;
    }
    m_pProgress->setVisible(false);
    repaint();
    if (bDone)
        CMessageBoxService::Show(
            QStringLiteral("Экспорт базы данных комплектующих завершен успешно!"),
            QStringLiteral("Сообщение"), EMsgButtons::Ok, EMsgIcon::Information);
    else
        CMessageBoxService::Show(
            QStringLiteral("Экспорт базы данных комплектующих не был завершен!\r\nПовторите "
                           "попытку."),
            QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error);
}

void CMTR_CopyingDlg::OnAbout()
{
    CAboutDlg about(this);
    VXWin::CDialogService::Exec(about);
}

void CMTR_CopyingDlg::OnHelp()
{
    if (!VXWin::IsBatchMode())
        QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile()));
}
