#include "main/compdb/dbconnectionsettings.h"

#include "platform/core/cp1251.h"
#include "platform/win/messagebox.h"
#include "platform/win/protecteddata.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

using VXWin::CRegKey;
using VXWin::ERegHive;

const QString kKey = QString::fromUtf8("Software\\Norvel\\Voltrix\\23.0\\База данных");

class CDBConnectionSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(CRegKey::HiveFile(ERegHive::CurrentUser)); }

    static std::optional<CRegKey> SubKey(const char* szSystem)
    {
        return CRegKey::Open(ERegHive::CurrentUser, kKey + u'\\' + QString::fromLatin1(szSystem));
    }
};

TEST_F(CDBConnectionSettingsTest, FirstRunCreatesTheKeysAndChoosesNothing)
{
    CDBConnectionSettings settings;
    EXPECT_EQ(settings.m_strRegKey, kKey);
    EXPECT_EQ(settings.LoadDBMSType(), 1);
    EXPECT_TRUE(settings.m_strDBMS.isEmpty());
    EXPECT_EQ(settings.Load(), 0);
    EXPECT_TRUE(CRegKey::Open(ERegHive::CurrentUser, kKey));
    EXPECT_EQ(settings.LoadSQLServer(), 1);
    EXPECT_TRUE(SubKey("SQLServer"));
}

TEST_F(CDBConnectionSettingsTest, EachSystemRoundTripsItsOwnValues)
{
    struct Case
    {
        int nIndex;
        const char* szSubKey;
        QStringList values; // value names the subkey must hold
        bool bKeepsServer;
    };
    const Case cases[] = {
        {0,
         "SQLServer",
         {"Имя сервера", "Имя базы данных", "Имя пользователя", "Пароль пользователя"},
         true},
        {1,
         "InterBase",
         {"Имя сервера", "Файл базы данных", "Имя пользователя", "Пароль пользователя"},
         true},
        {2, "Access", {"Файл базы данных", "Имя пользователя", "Пароль пользователя"}, false},
        {3,
         "Oracle",
         {"Имя драйвера", "Расположение базы данных", "Имя пользователя", "Пароль пользователя"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szSubKey);
        CDBConnectionSettings saved;
        ASSERT_EQ(saved.SetDBMSType(c.nIndex), 1);
        saved.m_strServer = QString("server%1").arg(c.nIndex);
        saved.m_strDatabase = QString::fromUtf8("/базы/%1.fdb").arg(c.nIndex);
        saved.m_strUser = QString::fromUtf8("Иванов");
        saved.m_strPassword = QString::fromUtf8("пароль;=%1").arg(c.nIndex);
        ASSERT_EQ(saved.Save(), 1);

        const auto key = SubKey(c.szSubKey);
        ASSERT_TRUE(key);
        QStringList names = key->ValueNames();
        names.sort();
        QStringList expected = c.values;
        expected.sort();
        EXPECT_EQ(names, expected);
        EXPECT_EQ(key->ReadBinary(QString::fromUtf8("Имя пользователя")),
                  VXText::toCp1251(QString::fromUtf8("Иванов")) + '\0');

        CDBConnectionSettings loaded;
        loaded.m_strServer = "stale";
        ASSERT_EQ(loaded.Load(), 1);
        EXPECT_EQ(loaded.m_strDBMS, QString(c.szSubKey));
        EXPECT_EQ(loaded.GetDBMSIndex(), c.nIndex);
        EXPECT_EQ(loaded.m_strServer, c.bKeepsServer ? saved.m_strServer : QString());
        EXPECT_EQ(loaded.m_strDatabase, saved.m_strDatabase);
        EXPECT_EQ(loaded.m_strUser, saved.m_strUser);
        EXPECT_EQ(loaded.m_strPassword, saved.m_strPassword);
    }
}

TEST_F(CDBConnectionSettingsTest, PasswordIsNeverStoredInTheClear)
{
    CDBConnectionSettings settings;
    settings.SetDBMSType(1);
    settings.m_strPassword = "masterkey";
    ASSERT_EQ(settings.Save(), 1);
    const QByteArray raw =
        *SubKey("InterBase")->ReadBinary(QString::fromUtf8("Пароль пользователя"));
    EXPECT_FALSE(raw.contains("masterkey"));
    QFile hive(CRegKey::HiveFile(ERegHive::CurrentUser));
    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    EXPECT_FALSE(hive.readAll().contains("masterkey"));
    EXPECT_EQ(VXWin::CProtectedData::Unprotect(raw), "masterkey");
}

TEST_F(CDBConnectionSettingsTest, LegacyPlainPasswordIsReadAndProtectedAtOnce)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, kKey + "\\Access");
    ASSERT_TRUE(key);
    key->WriteBinary(QString::fromUtf8("Пароль пользователя"),
                     QByteArray("old\xEF\xE0\xF0", 6) + '\0' + "tail");
    CRegKey::Create(ERegHive::CurrentUser, kKey)
        ->WriteString(QString::fromUtf8("Тип СУБД"), "Access");

    CDBConnectionSettings settings;
    ASSERT_EQ(settings.Load(), 1);
    EXPECT_EQ(settings.m_strPassword, QString::fromUtf8("oldпар"));
    const QByteArray raw = *SubKey("Access")->ReadBinary(QString::fromUtf8("Пароль пользователя"));
    EXPECT_FALSE(raw.contains("old"));
    CDBConnectionSettings again;
    ASSERT_EQ(again.Load(), 1);
    EXPECT_EQ(again.m_strPassword, QString::fromUtf8("oldпар"));
}

TEST_F(CDBConnectionSettingsTest, PasswordOfAnotherKeyIsDroppedNotMisread)
{
    CDBConnectionSettings settings;
    settings.SetDBMSType(0);
    settings.m_strPassword = "secret";
    ASSERT_EQ(settings.Save(), 1);
    auto key = SubKey("SQLServer");
    QByteArray raw = *key->ReadBinary(QString::fromUtf8("Пароль пользователя"));
    raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 0x5A); // damaged after protection
    key->WriteBinary(QString::fromUtf8("Пароль пользователя"), raw);
    CDBConnectionSettings loaded;
    loaded.m_strPassword = "previous";
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_TRUE(loaded.m_strPassword.isEmpty());
}

TEST_F(CDBConnectionSettingsTest, UnprotectablePasswordLeavesTheSettingsAsTheyWere)
{
    CDBConnectionSettings before;
    before.SetDBMSType(2);
    before.m_strDatabase = "/базы/старая.db";
    ASSERT_EQ(before.Save(), 1);

    // A key file that others can read is refused: the password cannot be protected.
    const QString sKeyFile = VXWin::CProtectedData::KeyFile();
    ASSERT_TRUE(QFile::setPermissions(sKeyFile, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
    CDBConnectionSettings settings;
    settings.SetDBMSType(1);
    settings.m_strServer = "localhost";
    settings.m_strDatabase = "/базы/новая.fdb";
    settings.m_strPassword = "masterkey";
    EXPECT_EQ(settings.Save(), 0);
    EXPECT_EQ(settings.SaveParams(), 0);
    QFile::setPermissions(sKeyFile, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(CRegKey::Open(ERegHive::CurrentUser, kKey)->ReadString(QString::fromUtf8("Тип СУБД")),
              "Access");
    EXPECT_FALSE(SubKey("InterBase"));
    CDBConnectionSettings loaded;
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.m_strDatabase, before.m_strDatabase);
}

TEST_F(CDBConnectionSettingsTest, UnreadableStoredPasswordIsToldOnce)
{
    const QString sKeyFile = VXWin::CProtectedData::KeyFile();
    struct SCase
    {
        const char* szName;
        std::function<void(QByteArray&)> spoil; // what happens to the value or the key file
        QString sReason;
        std::function<void()> restore;
    };
    const SCase cases[] = {
        {"foreign", [&](QByteArray&) { QFile::remove(sKeyFile); },
         QString::fromUtf8("Данные защищены для другого пользователя."), [] {}},
        {"damaged", [](QByteArray& raw) { raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 0x5A); },
         QString::fromUtf8("Защищённые данные повреждены."), [] {}},
        {"key file mode",
         [&](QByteArray&) {
             QFile::setPermissions(sKeyFile, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::WriteGroup);
         },
         QString::fromUtf8("файл ключа %1 доступен другим пользователям (права 0660, нужны 0600).")
             .arg(sKeyFile),
         [&] { QFile::setPermissions(sKeyFile, QFile::ReadOwner | QFile::WriteOwner); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.szName);
        VXWin::CMessageBoxService::Clear();
        CDBConnectionSettings settings;
        settings.SetDBMSType(0);
        settings.m_strPassword = QString::fromLatin1(c.szName);
        ASSERT_EQ(settings.Save(), 1);
        auto key = SubKey("SQLServer");
        QByteArray raw = *key->ReadBinary(QString::fromUtf8("Пароль пользователя"));
        c.spoil(raw);
        key->WriteBinary(QString::fromUtf8("Пароль пользователя"), raw);

        for (int nLoad = 0; nLoad < 2; ++nLoad) {
            CDBConnectionSettings loaded;
            loaded.m_strPassword = "previous";
            ASSERT_EQ(loaded.Load(), 1);
            EXPECT_TRUE(loaded.m_strPassword.isEmpty());
        }
        c.restore();
        const auto boxes = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].sText.contains(c.sReason)) << boxes[0].sText.toStdString();
        EXPECT_TRUE(boxes[0].sText.contains("SQLServer"));
        EXPECT_EQ(boxes[0].sCaption, QString::fromUtf8("Предупреждение"));
        EXPECT_EQ(boxes[0].eIcon, VXWin::EMsgIcon::Warning);
    }
}

TEST_F(CDBConnectionSettingsTest, SystemNamesAreExact)
{
    for (const char* szName : {"sqlserver", "SQL Server", "", "Firebird"}) {
        CRegKey::Create(ERegHive::CurrentUser, kKey)
            ->WriteString(QString::fromUtf8("Тип СУБД"), szName);
        CDBConnectionSettings settings;
        EXPECT_EQ(settings.Load(), 0) << szName;
        EXPECT_EQ(settings.GetDBMSIndex(), -1) << szName;
    }
    EXPECT_EQ(CDBConnectionSettings::DBMSIndexOf("Oracle"), 3);
    CDBConnectionSettings settings;
    ASSERT_EQ(settings.SetDBMSType(2), 1);
    EXPECT_EQ(settings.SetDBMSType(4), 0);
    EXPECT_EQ(settings.SetDBMSType(-1), 0);
    EXPECT_EQ(settings.m_strDBMS, "Access");
    settings.m_strDBMS = "Other";
    EXPECT_EQ(settings.SaveParams(), 0);
    EXPECT_EQ(settings.LoadParams(), 0);
}

TEST_F(CDBConnectionSettingsTest, OverlongValueIsSavedButNotReadBack)
{
    CDBConnectionSettings settings;
    settings.SetDBMSType(0);
    settings.m_strServer = QString(300, u's');
    settings.m_strDatabase = QString(255, u'd');
    ASSERT_EQ(settings.Save(), 1);
    EXPECT_EQ(SubKey("SQLServer")->ReadString(QString::fromUtf8("Имя сервера")),
              settings.m_strServer);
    CDBConnectionSettings loaded;
    loaded.m_strServer = "kept";
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.m_strServer, "kept");
    EXPECT_EQ(loaded.m_strDatabase, settings.m_strDatabase);
}

TEST(GetDBErrorTextTest, NumberedTexts)
{
    EXPECT_EQ(GetDBErrorText(0), QString::fromUtf8("Обращение к базе данных завершено успешно."));
    EXPECT_TRUE(GetDBErrorText(16).contains("SGLB"));
    EXPECT_TRUE(GetDBErrorText(6).contains(QString::fromUtf8("зажимов.\nНазначьте")));
    EXPECT_EQ(GetDBErrorText(23), QString::fromUtf8("Ошибка при выполнении хранимой процедуры."));
    const QString sDefault =
        QString::fromUtf8("Неопределенный тип ошибки при обращении к базе данных");
    EXPECT_EQ(GetDBErrorText(24), sDefault);
    EXPECT_EQ(GetDBErrorText(-1), sDefault);
}

} // namespace
