#include "main/compdb/dbconnectionsettings.h"

#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"
#include "platform/win/protecteddata.h"
#include "platform/win/registry.h"

#include <array>
#include <optional>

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
    auto key = CRegKey::Create(ERegHive::CurrentUser, m_strRegKey);
    return key && key->WriteString(kTypeValue, m_strDBMS) ? 1 : 0;
}

int CDBConnectionSettings::SaveParams()
{
    const int nIndex = GetDBMSIndex();
    return nIndex < 0 ? 0 : SaveSystem(nIndex);
}

int CDBConnectionSettings::Save()
{
    return SaveDBMSType() && SaveParams() ? 1 : 0;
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
                // Protected, but not for this user or damaged: no password rather than noise.
                m_strPassword.clear();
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
    const SSystem& system = kSystems[size_t(nIndex)];
    auto key = CRegKey::Create(ERegHive::CurrentUser,
                               m_strRegKey + u'\\' + QString::fromLatin1(system.szName));
    if (!key)
        return 0;
    QByteArray protectedPassword;
    try {
        protectedPassword = CProtectedData::Protect(m_strPassword.toUtf8());
    } catch (const CVXError&) {
        return 0; // never written in the clear
    }
    bool bOk = true;
    if (system.szServerValue)
        bOk = key->WriteString(QString::fromUtf8(system.szServerValue), m_strServer) && bOk;
    bOk = key->WriteString(QString::fromUtf8(system.szDatabaseValue), m_strDatabase) && bOk;
    bOk = key->WriteBinary(kUserValue, VXText::toCp1251(m_strUser) + '\0') && bOk;
    bOk = key->WriteBinary(kPasswordValue, protectedPassword) && bOk;
    return bOk ? 1 : 0;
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
