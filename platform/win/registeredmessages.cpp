#include "platform/win/filemapping.h"
#include "platform/win/namedmutex.h"
#include "platform/win/windowmessages.h"

#include "platform/core/littleendian.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>
#include <memory>
#include <mutex>

namespace VXWin {

namespace {

// The name table is a named mapping that every process of the session keeps open: a count, then
// fixed entries of a length and UTF-16 letters. Entry i has the number 0xC000 + i.
constexpr std::uint32_t kFirstMessage = 0xC000;
constexpr std::size_t kEntrySize = 256;
constexpr std::size_t kMaxLetters = (kEntrySize - 2) / 2;
constexpr std::size_t kMaxEntries = 4096;
constexpr std::size_t kTableOffset = 16;

struct STable
{
    std::mutex mutex;
    QHash<QString, std::uint32_t> cache;
    // Held until the application ends, so that every process of the session shares the table.
    std::unique_ptr<CFileMapping> pMapping;
    std::unique_ptr<CNamedMutex> pLock;
};

STable& Table()
{
    static STable table;
    return table;
}

QString EntryName(const unsigned char* pEntry)
{
    const auto nLength = std::min<std::size_t>(VXBytes::loadLE<std::uint16_t>(pEntry), kMaxLetters);
    QString s(static_cast<qsizetype>(nLength), Qt::Uninitialized);
    for (std::size_t i = 0; i < nLength; ++i)
        s[static_cast<qsizetype>(i)] = QChar(VXBytes::loadLE<std::uint16_t>(pEntry + 2 + 2 * i));
    return s;
}

void StoreName(unsigned char* pEntry, const QString& sName)
{
    VXBytes::storeLE<std::uint16_t>(static_cast<std::uint16_t>(sName.size()), pEntry);
    for (qsizetype i = 0; i < sName.size(); ++i)
        VXBytes::storeLE<std::uint16_t>(sName[i].unicode(), pEntry + 2 + 2 * i);
}

void ReleaseTable()
{
    STable& table = Table();
    std::lock_guard guard(table.mutex);
    table.cache.clear();
    table.pMapping.reset();
    table.pLock.reset();
}

} // namespace

std::uint32_t RegisterWindowMessage(const QString& sName)
{
    if (sName.isEmpty() || static_cast<std::size_t>(sName.size()) > kMaxLetters)
        return 0;
    const QString sKey = sName.toCaseFolded();
    STable& table = Table();
    std::lock_guard guard(table.mutex);
    if (const auto it = table.cache.constFind(sKey); it != table.cache.constEnd())
        return *it;
    if (!table.pLock) {
        table.pLock = CNamedMutex::Create(QStringLiteral("VXWin.MessageNames.Lock"), false);
        table.pMapping = CFileMapping::Create(QStringLiteral("VXWin.MessageNames"),
                                              kTableOffset + kMaxEntries * kEntrySize);
        if (QCoreApplication::instance())
            qAddPostRoutine(&ReleaseTable);
    }
    if (!table.pLock || !table.pMapping)
        return 0;
    unsigned char* pBase = table.pMapping->Map(kTableOffset + kMaxEntries * kEntrySize);
    if (!pBase || table.pLock->Wait(5000) == EWaitResult::Timeout)
        return 0;
    const std::uint32_t nCount =
        std::min<std::uint32_t>(VXBytes::loadLE<std::uint32_t>(pBase), kMaxEntries);
    std::uint32_t nMessage = 0;
    for (std::uint32_t i = 0; i < nCount && nMessage == 0; ++i) {
        if (EntryName(pBase + kTableOffset + i * kEntrySize).toCaseFolded() == sKey)
            nMessage = kFirstMessage + i;
    }
    if (nMessage == 0 && nCount < kMaxEntries) {
        StoreName(pBase + kTableOffset + nCount * kEntrySize, sName);
        VXBytes::storeLE<std::uint32_t>(nCount + 1, pBase);
        nMessage = kFirstMessage + nCount;
    }
    table.pLock->Release();
    if (nMessage != 0)
        table.cache.insert(sKey, nMessage);
    return nMessage;
}

} // namespace VXWin
