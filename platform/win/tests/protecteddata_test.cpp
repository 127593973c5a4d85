#include "platform/win/protecteddata.h"
#include "platform/win/registry.h"

#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace VXWin;

namespace {

int ErrorOf(const QByteArray& value)
{
    try {
        CProtectedData::Unprotect(value);
    } catch (const CVXError& e) {
        return e.Code();
    }
    return 0;
}

QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProtectedDataTest, SecretIsNeverStoredInClear)
{
    const QByteArray password = QStringLiteral("Пароль-masterkey-12345").toUtf8();
    const QByteArray protectedValue = CProtectedData::Protect(password);
    EXPECT_FALSE(protectedValue.contains(password));
    EXPECT_EQ(CProtectedData::Unprotect(protectedValue), password);
    // Two protections of one secret differ (fresh nonce), both open.
    const QByteArray again = CProtectedData::Protect(password);
    EXPECT_NE(again, protectedValue);
    EXPECT_EQ(CProtectedData::Unprotect(again), password);

    auto key =
        CRegKey::Create(ERegHive::CurrentUser,
                        QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\База данных\\Access"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteBinary(QStringLiteral("Пароль пользователя"), protectedValue));
    ASSERT_TRUE(key->Flush());
    const QByteArray ini = ReadFile(CRegKey::HiveFile(ERegHive::CurrentUser));
    ASSERT_FALSE(ini.isEmpty());
    EXPECT_FALSE(ini.contains(password));
    EXPECT_FALSE(ini.contains(password.toHex()));
    EXPECT_FALSE(ini.toLower().contains("masterkey"));
    EXPECT_EQ(CProtectedData::Unprotect(*key->ReadBinary(QStringLiteral("Пароль пользователя"))),
              password);
}

TEST(ProtectedDataTest, KeyFileIsPrivateAndStable)
{
    const QByteArray value = CProtectedData::Protect("x");
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(CProtectedData::KeyFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(CProtectedData::KeyFile()).size(), 32);
    const QByteArray keyBytes = ReadFile(CProtectedData::KeyFile());
    CProtectedData::Protect("y");
    EXPECT_EQ(ReadFile(CProtectedData::KeyFile()), keyBytes);
    EXPECT_EQ(CProtectedData::Unprotect(value), QByteArray("x"));
    EXPECT_EQ(CProtectedData::Protect(QByteArray()).size(), value.size() - 1);
}

TEST(ProtectedDataTest, ForeignOrDamagedValuesFailWithTheirReason)
{
    const QByteArray value = CProtectedData::Protect("secret");
    QByteArray flipped = value;
    flipped[flipped.size() - 1] = static_cast<char>(flipped.back() ^ 1);
    const struct
    {
        QByteArray value;
        int nError;
    } cases[] = {
        {QByteArray("secret"), CProtectedData::ErrorNotProtected},
        {QByteArray(), CProtectedData::ErrorNotProtected},
        {value.left(value.size() - 3), CProtectedData::ErrorDamaged},
        {value.left(20), CProtectedData::ErrorNotProtected},
        {flipped, CProtectedData::ErrorDamaged},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.value), c.nError) << c.value.toHex().constData();
        EXPECT_FALSE(CProtectedData::TryUnprotect(c.value));
    }

    // Another user has another key: replace the key file and the old value is foreign.
    ASSERT_TRUE(QFile::remove(CProtectedData::KeyFile()));
    EXPECT_EQ(ErrorOf(value), CProtectedData::ErrorOtherUser);
    EXPECT_EQ(CProtectedData::Unprotect(CProtectedData::Protect("new")), QByteArray("new"));
}

TEST(ProtectedDataTest, KeyFileReadableByOthersIsRefused)
{
    CProtectedData::Protect("x");
    const QByteArray path = QFile::encodeName(CProtectedData::KeyFile());
    ASSERT_EQ(::chmod(path.constData(), 0644), 0);
    try {
        CProtectedData::Protect("x");
        ADD_FAILURE() << "an open key file was used";
    } catch (const CVXError& e) {
        EXPECT_EQ(e.Code(), CProtectedData::ErrorKey);
    }
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
}
