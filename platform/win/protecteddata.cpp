#include "platform/win/protecteddata.h"

#include "platform/core/vxerror.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace VXWin {

namespace {

// Layout: signature, key id (which key protected it), nonce, then the sealed bytes.
constexpr char kSignature[4] = {'V', 'X', 'P', '1'};
constexpr std::size_t kKeyIdSize = 8;
constexpr std::size_t kHeaderSize = sizeof(kSignature) + kKeyIdSize + crypto_secretbox_NONCEBYTES;

using CKey = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

struct SKeyGuard
{
    CKey key{};
    ~SKeyGuard() { sodium_memzero(key.data(), key.size()); }
};

[[noreturn]] void ThrowKey(const QString& sWhy)
{
    throw CVXError(CProtectedData::ErrorKey,
                   QStringLiteral("Ключ защиты данных пользователя недоступен: %1").arg(sWhy));
}

bool ReadKey(const QString& sPath, CKey& key)
{
    const QByteArray path = QFile::encodeName(sPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st = {};
    const bool bStat = ::fstat(fd, &st) == 0;
    ssize_t nRead = 0;
    if (bStat && st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        nRead = ::read(fd, key.data(), key.size());
    ::close(fd);
    if (!bStat || st.st_uid != ::getuid())
        ThrowKey(QStringLiteral("файл ключа принадлежит другому пользователю"));
    if ((st.st_mode & 077) != 0)
        ThrowKey(
            QStringLiteral("файл ключа %1 доступен другим пользователям (права %2, нужны 0600)")
                .arg(sPath, QStringLiteral("0%1").arg(st.st_mode & 0777, 3, 8, QChar('0'))));
    if (nRead != static_cast<ssize_t>(key.size()))
        ThrowKey(QStringLiteral("файл ключа повреждён"));
    return true;
}

// Writes a new key to a private temporary file and links it in place, so that two processes
// starting together end up with the same key.
void MakeKey(const QString& sPath)
{
    const QString sDir = QFileInfo(sPath).absolutePath();
    if (!QDir().mkpath(sDir))
        ThrowKey(QStringLiteral("нет папки %1").arg(sDir));
    QByteArray tmp = QFile::encodeName(sDir + QStringLiteral("/.protect-XXXXXX"));
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        ThrowKey(QStringLiteral("нельзя создать файл в %1").arg(sDir));
    SKeyGuard guard;
    randombytes_buf(guard.key.data(), guard.key.size());
    const bool bWritten =
        ::fchmod(fd, 0600) == 0 &&
        ::write(fd, guard.key.data(), guard.key.size()) == static_cast<ssize_t>(guard.key.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray path = QFile::encodeName(sPath);
    const bool bLinked =
        bWritten && (::link(tmp.constData(), path.constData()) == 0 || errno == EEXIST);
    ::unlink(tmp.constData());
    if (!bLinked)
        ThrowKey(QStringLiteral("нельзя записать %1").arg(sPath));
}

void LoadKey(CKey& key)
{
    if (sodium_init() < 0)
        ThrowKey(QStringLiteral("библиотека шифрования не запущена"));
    const QString sPath = CProtectedData::KeyFile();
    if (ReadKey(sPath, key))
        return;
    MakeKey(sPath);
    if (!ReadKey(sPath, key))
        ThrowKey(QStringLiteral("нельзя прочитать %1").arg(sPath));
}

std::array<unsigned char, kKeyIdSize> KeyId(const CKey& key)
{
    // A hash of the key under a fixed context, so the id reveals nothing of the key.
    static const unsigned char kContext[] = "Voltrix key id";
    std::array<unsigned char, kKeyIdSize> id{};
    crypto_generichash(id.data(), id.size(), kContext, sizeof(kContext), key.data(), key.size());
    return id;
}

} // namespace

QString CProtectedData::KeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Voltrix/protect.key");
}

QByteArray CProtectedData::Protect(const QByteArray& plain)
{
    SKeyGuard guard;
    LoadKey(guard.key);
    QByteArray out(static_cast<qsizetype>(kHeaderSize + crypto_secretbox_MACBYTES) + plain.size(),
                   '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    std::copy(std::begin(kSignature), std::end(kSignature), p);
    const auto id = KeyId(guard.key);
    std::copy(id.begin(), id.end(), p + sizeof(kSignature));
    unsigned char* pNonce = p + sizeof(kSignature) + kKeyIdSize;
    randombytes_buf(pNonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(p + kHeaderSize,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), pNonce, guard.key.data());
    return out;
}

QByteArray CProtectedData::Unprotect(const QByteArray& protectedValue)
{
    const auto* p = reinterpret_cast<const unsigned char*>(protectedValue.constData());
    const auto nSize = static_cast<std::size_t>(protectedValue.size());
    if (nSize < kHeaderSize + crypto_secretbox_MACBYTES ||
        !std::equal(std::begin(kSignature), std::end(kSignature), protectedValue.constData())) {
        throw CVXError(ErrorNotProtected, QStringLiteral("Данные не защищены."));
    }
    SKeyGuard guard;
    LoadKey(guard.key);
    const auto id = KeyId(guard.key);
    if (!std::equal(id.begin(), id.end(), p + sizeof(kSignature))) {
        throw CVXError(ErrorOtherUser, QStringLiteral("Данные защищены для другого пользователя."));
    }
    QByteArray plain(static_cast<qsizetype>(nSize - kHeaderSize - crypto_secretbox_MACBYTES), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), p + kHeaderSize,
                                   nSize - kHeaderSize, p + sizeof(kSignature) + kKeyIdSize,
                                   guard.key.data()) != 0) {
        throw CVXError(ErrorDamaged, QStringLiteral("Защищённые данные повреждены."));
    }
    return plain;
}

std::optional<QByteArray> CProtectedData::TryUnprotect(const QByteArray& protectedValue)
{
    try {
        return Unprotect(protectedValue);
    } catch (const CVXError&) {
        return std::nullopt;
    }
}

} // namespace VXWin
