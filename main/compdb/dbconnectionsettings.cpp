#include "main/compdb/dbconnectionsettings.h"

#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"
#include "platform/win/protecteddata.h"
#include "platform/win/registry.h"

#include <array>
#include <optional>
#include <set>

using VXWin::CProtectedData;
using VXWin::CRegKey;
using VXWin::ERegHive;

namespace {

struct SSystem
{
    const char* szName; // also the subkey
    const char* szServerValue;
    const char* szDatabaseValue;
};
const std::array<SSystem, 4> kSystems = {{
    {"SQLServer", "Имя сервера", "Имя базы данных"},
    {"InterBase", "Имя сервера", "Файл базы данных"},
    {"Access", nullptr, "Файл базы данных"},
    {"Oracle", "Имя драйвера", "Расположение базы данных"},
}};

const QString kTypeValue = QStringLiteral("Тип СУБД");
const QString kUserValue = QStringLiteral("Имя пользователя");
const QString kPasswordValue = QStringLiteral("Пароль пользователя");

// Values are read into a buffer of 256 bytes: a longer one is not read at all.
constexpr qsizetype kValueBuffer = 256;

std::optional<QString> readText(const CRegKey& key, const QString& sName)
{
    const std::optional<QString> value = key.ReadString(sName);
    if (!value || VXText::toCp1251(*value).size() + 1 > kValueBuffer)
        return std::nullopt;
    return value;
}

// The bytes of a binary or text value, whatever its kind.
std::optional<QByteArray> readBytes(const CRegKey& key, const QString& sName)
{
    if (const auto bytes = key.ReadBinary(sName))
        return bytes;
    if (const auto text = key.ReadString(sName))
        return VXText::toCp1251(*text);
    return std::nullopt;
}

QByteArray upToZero(const QByteArray& bytes)
{
    const qsizetype nZero = bytes.indexOf('\0');
    return nZero < 0 ? bytes : bytes.left(nZero);
}

// The password in the form protected for this user; nullopt without the user's key, as it is
// never written in the clear.
std::optional<QByteArray> protectedPassword(const QString& sPassword)
{
    try {
        return CProtectedData::Protect(sPassword.toUtf8());
    } catch (const CVXError&) {
        return std::nullopt;
    }
}

// A stored password that cannot be read is dropped; the user hears of each such value once,
// not at every connection.
void reportUnreadablePassword(const char* szSystem, const QByteArray& stored, const CVXError& error)
{
    static std::set<QByteArray> told;
    const QByteArray id =
        QByteArray(szSystem) + '\0' + QByteArray::number(error.Code()) + '\0' + stored;
    if (!told.insert(id).second)
        return;
    QString sReason = error.Message();
    if (!sReason.endsWith(u'.'))
        sReason += u'.';
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Сохранённый пароль пользователя базы данных (%1) не прочитан и не будет "
                       "использован. %2\nВведите пароль заново при подключении к базе данных.")
            .arg(QString::fromLatin1(szSystem), sReason),
        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
}

} // namespace

CDBConnectionSettings::CDBConnectionSettings()
    : m_strRegKey(QStringLiteral("Software\\") + QStringLiteral("Norvel\\Voltrix\\23.0") +
                  QStringLiteral("\\База данных"))
{
}

int CDBConnectionSettings::LoadDBMSType()
{
    bool bCreated = false;
    const auto key = CRegKey::Create(ERegHive::CurrentUser, m_strRegKey, &bCreated);
    if (!key)
        return 0;
    if (!bCreated)
        if (const auto name = readText(*key, kTypeValue))
            m_strDBMS = *name;
    return 1;
}

int CDBConnectionSettings::LoadParams()
{
    const int nIndex = GetDBMSIndex();
    return nIndex < 0 ? 0 : LoadSystem(nIndex);
}

int CDBConnectionSettings::Load()
{
    return LoadDBMSType() && LoadParams() ? 1 : 0;
}

int CDBConnectionSettings::GetDBMSIndex() const
{
    return DBMSIndexOf(m_strDBMS);
}

int CDBConnectionSettings::DBMSIndexOf(const QString& sName)
{
    for (size_t i = 0; i < kSystems.size(); ++i)
        if (sName == QLatin1String(kSystems[i].szName))
            return int(i);
    return -1;
}

int CDBConnectionSettings::SetDBMSType(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(kSystems.size()))
        return 0;
    m_strDBMS = QString::fromLatin1(kSystems[size_t(nIndex)].szName);
    return 1;
}

int CDBConnectionSettings::SaveDBMSType()
{
    m_bWriteFailed = false;
    return WriteDBMSType() ? 1 : 0;
}

int CDBConnectionSettings::SaveParams()
{
    const int nIndex = GetDBMSIndex();
    return nIndex < 0 ? 0 : SaveSystem(nIndex);
}

int CDBConnectionSettings::Save()
{
    // Every value is ready before the first is written: a failure leaves the settings as they were.
    m_bWriteFailed = false;
    const int nIndex = GetDBMSIndex();
    const std::optional<QByteArray> password =
        nIndex < 0 ? std::nullopt : protectedPassword(m_strPassword);
    if (!password)
        return 0;
    return WriteDBMSType() && WriteSystem(nIndex, *password) ? 1 : 0;
}

bool CDBConnectionSettings::WriteDBMSType()
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, m_strRegKey);
    if (!key)
        return false;
    const bool bWritten = key->WriteString(kTypeValue, m_strDBMS);
    m_bWriteFailed = m_bWriteFailed || !bWritten;
    return bWritten;
}

int CDBConnectionSettings::LoadSystem(int nIndex)
{
    const SSystem& system = kSystems[size_t(nIndex)];
    bool bCreated = false;
    auto key = CRegKey::Create(ERegHive::CurrentUser,
                               m_strRegKey + u'\\' + QString::fromLatin1(system.szName), &bCreated);
    if (!key)
        return 0;
    if (bCreated)
        return 1;
    if (!system.szServerValue || nIndex == 3)
        m_strServer.clear();
    if (system.szServerValue)
        if (const auto server = readText(*key, QString::fromUtf8(system.szServerValue)))
            m_strServer = *server;
    if (const auto database = readText(*key, QString::fromUtf8(system.szDatabaseValue)))
        m_strDatabase = *database;
    if (const auto user = readBytes(*key, kUserValue); user && user->size() <= kValueBuffer)
        m_strUser = VXText::fromCp1251(upToZero(*user));
    if (const auto password = readBytes(*key, kPasswordValue)) {
        try {
            m_strPassword = QString::fromUtf8(CProtectedData::Unprotect(*password));
        } catch (const CVXError& error) {
            if (error.Code() != CProtectedData::ErrorNotProtected) {
                // Protected, but not for this user, damaged or without a usable key: no password.
                m_strPassword.clear();
                reportUnreadablePassword(system.szName, *password, error);
                return 1;
            }
            // The older plain form: taken as it is and protected at once.
            m_strPassword = VXText::fromCp1251(upToZero(*password));
            try {
                key->WriteBinary(kPasswordValue, CProtectedData::Protect(m_strPassword.toUtf8()));
            } catch (const CVXError&) {
                // Without the user's key the plain value stays until a save can protect it.
            }
        }
    }
    return 1;
}

int CDBConnectionSettings::SaveSystem(int nIndex)
{
    m_bWriteFailed = false;
    const std::optional<QByteArray> password = protectedPassword(m_strPassword);
    return password ? WriteSystem(nIndex, *password) : 0;
}

int CDBConnectionSettings::WriteSystem(int nIndex, const QByteArray& protectedPassword)
{
    const SSystem& system = kSystems[size_t(nIndex)];
    auto key = CRegKey::Create(ERegHive::CurrentUser,
                               m_strRegKey + u'\\' + QString::fromLatin1(system.szName));
    if (!key)
        return 0;
    bool bOk = true;
    if (system.szServerValue)
        bOk = key->WriteString(QString::fromUtf8(system.szServerValue), m_strServer) && bOk;
    bOk = key->WriteString(QString::fromUtf8(system.szDatabaseValue), m_strDatabase) && bOk;
    bOk = key->WriteBinary(kUserValue, VXText::toCp1251(m_strUser) + '\0') && bOk;
    bOk = key->WriteBinary(kPasswordValue, protectedPassword) && bOk;
    m_bWriteFailed = m_bWriteFailed || !bOk;
    return 1;
}

QString GetDBErrorText(int nCode)
{
    static const char* const kTexts[] = {
        "Обращение к базе данных завершено успешно.",
        "Ошибка открытия базы данных.",
        "Выбранное изделие отсутствует в подключенной базе данных.",
        "Для аппарата не указано ни одной части.",
        "Для выбранного типа аппарата в базе данных не назначены зажимы. Применение аппарата "
        "невозможно.",
        "Для выбранного типа аппарата в базе данных не назначены УГО. Применение аппарата "
        "невозможно.",
        "Для одного или нескольких УГО данного аппарата не определены буквенно цифровые "
        "обозначения зажимов.\nНазначьте буквенно цифровые обозначения зажимов в Менеджере базы "
        "данных комплектующих.",
        "Ошибка чтения УГО для схемы электрической принципиальной\nили для схемы монтажно "
        "коммутационной.",
        "Ошибка чтения монтажного вида аппарата.",
        "Ошибка чтения общего вида аппарата.",
        "В базе данных отсутствует наконечник.",
        "В базе данных отсутствует оболочка.",
        "В базе данных отсутствует кабель.",
        "В базе данных отсутствует элемент крепежа.",
        "Ошибка при обращении к базе данных.",
        "Ошибка при обращении к базе данных (таблица UGO).",
        "Ошибка при обращении к базе данных (таблица SGLB).",
        "Ошибка при обращении к базе данных (таблица SETTINGS).",
        "Ошибка при обращении к базе данных (таблица TEXTHELP_TB).",
        "Ошибка при обращении к базе данных (таблица HIERARCHY).",
        "Ошибка при обращении к базе данных (таблица RECORDS).",
        "Ошибка при обращении к базе данных (таблицы RECORDS, SUPPLIER).",
        "Ошибка при обращении к базе данных (таблицы RECORDS, TABLES).",
        "Ошибка при выполнении хранимой процедуры.",
    };
    if (nCode < 0 || nCode >= int(std::size(kTexts)))
        return QStringLiteral("Неопределенный тип ошибки при обращении к базе данных");
    return QString::fromUtf8(kTexts[nCode]);
}
