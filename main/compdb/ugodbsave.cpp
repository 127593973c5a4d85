#include "main/compdb/ugodbsave.h"

#include "main/entry/host/cda.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

using VX_DB::CDatabaseMng;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

FnLoginDialog& LoginDialog()
{
    static FnLoginDialog s_fnDialog;
    return s_fnDialog;
}

const std::array<QString, 8> kCaptions = {QStringLiteral("Группа"),
                                          QStringLiteral("Наименование"),
                                          QStringLiteral("ГОСТ;ТУ"),
                                          QStringLiteral("Обозначение документа"),
                                          QStringLiteral("Формат документа"),
                                          QStringLiteral("Поставщик"),
                                          QStringLiteral("Масса"),
                                          QStringLiteral("ОКП")};

} // namespace

CUGODBSave::CUGODBSave() = default;
CUGODBSave::~CUGODBSave() = default;

CUGODBSave& CUGODBSave::Instance()
{
    static CUGODBSave holder;
    return holder;
}

void CUGODBSave::SetLoginDialog(FnLoginDialog fnDialog)
{
    LoginDialog() = std::move(fnDialog);
}

void CUGODBSave::EnsureConnected(bool bShowDialog)
{
    if (m_bConnectTried && m_bReopen == 0)
        return;
    Connect(bShowDialog);
    if (m_bReopen != 0) {
        m_bReopen = 0;
        return;
    }
    m_pRootFolder = nullptr;
    m_Captions = kCaptions;
}

bool CUGODBSave::Connect(bool bShowDialog)
{
    m_bConnectTried = false;
    bool bShow = bShowDialog;
    for (;;) {
        // Cancel ends the attempt unconnected: the commands that need the database do not run.
        if (!Login(true, bShow))
            break;
        m_bConnectTried = true;
        const QString& db = m_Settings.m_strDatabase;
        const QString& user = m_Settings.m_strUser;
        const QString& password = m_Settings.m_strPassword;
        const QString& server = m_Settings.m_strServer;
        // Without a database chosen yet there is nothing to open: the user is asked.
        const int nType = db.isEmpty() ? VX_DB::DB_UNKNOWN : GetDBMSType();
        switch (nType) {
        case VX_DB::DB_SQLSERVER:
            m_DB.SetConnectionParam(CDatabaseMng::GetSQLServerConnectionString(
                                        server, db, user, password, user.isEmpty()),
                                    VX_DB::DB_SQLSERVER);
            break;
        case VX_DB::DB_INTERBASE:
            m_DB.SetConnectionParam(
                CDatabaseMng::GetInterbaseConnectionString(server, db, user, password),
                VX_DB::DB_INTERBASE);
            break;
        case VX_DB::DB_ACCESS:
            m_DB.SetConnectionParam(CDatabaseMng::GetAccessConnectionStringEx(db, user, password),
                                    VX_DB::DB_ACCESS);
            break;
        case VX_DB::DB_ORACLE:
            m_DB.SetConnectionParam(
                CDatabaseMng::GetOracleConnectionString(server, user, password, user.isEmpty()),
                VX_DB::DB_ORACLE);
            break;
        default:
            bShow = true;
            continue;
        }
        try {
            if (m_DB.Open())
                break;
        } catch (const CVXError& error) {
            CMessageBoxService::Show(QStringLiteral("Ошибка подключения к базе данных: ") +
                                         error.Message(),
                                     QStringLiteral("Voltrix"), EMsgButtons::Ok, EMsgIcon::Error);
        }
        bShow = true;
    }
    if (!m_DB.IsConnected())
        return false;
    if (m_DB.GetVersion() != VX_DB::DB_STRUCTURE_VERSION) {
        CMessageBoxService::Show(
            QStringLiteral("Версия базы данных комплектующих изделий не совпадает с текущей "
                           "версией Voltrix. Выполните конвертацию базы данных комплектующих."),
            QStringLiteral("Voltrix"));
        // A database of another structure is not used by any command.
        m_DB.Close();
        return false;
    }
    return true;
}

int CUGODBSave::Login(bool bFillDialog, bool bShowDialog)
{
    m_Settings.Load();
    if (!bShowDialog)
        return 1;
    SLoginValues values;
    values.sCaption = QStringLiteral("Voltrix");
    values.sUserLabel = QStringLiteral("Имя пользователя БД");
    values.sPasswordLabel = QStringLiteral("Пароль");
    if (bFillDialog) {
        values.nDBMS = m_Settings.GetDBMSIndex();
        values.sUser = m_Settings.m_strUser;
        values.sPassword = m_Settings.m_strPassword;
        values.sServer = m_Settings.m_strServer;
        values.sDatabase = m_Settings.m_strDatabase;
    }
    const FnLoginDialog& fnDialog = LoginDialog();
    if (!fnDialog || !fnDialog(values, bFillDialog ? &m_Settings : nullptr))
        return 0;
    if (values.bRemember) {
        m_Settings.m_strUser = values.sUser;
        m_Settings.m_strPassword = values.sPassword;
    }
    m_Settings.m_strServer = values.sServer;
    m_Settings.m_strDatabase = values.sDatabase;
    m_Settings.SetDBMSType(values.nDBMS);
    m_Settings.Save();
    m_Settings.m_strUser = values.sUser;
    m_Settings.m_strPassword = values.sPassword;
    return 1;
}

std::unique_ptr<VX_DB::CRecordset> CUGODBSave::Open(const QString& strSql,
                                                    const QVariantList& params)
{
    auto pRecordset = m_DB.OpenRecordset(strSql, params);
    if (!pRecordset)
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    return pRecordset;
}

void CUGODBSave::ShowError(const QString& strText) const
{
    CMessageBoxService::Show(strText, QStringLiteral("Voltrix"), EMsgButtons::Ok, EMsgIcon::Error);
}
