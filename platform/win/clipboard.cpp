#include "platform/win/clipboard.h"

#include "platform/win/windowmessages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <mutex>

namespace VXWin {

namespace {

struct SFormats
{
    std::mutex mutex;
    std::map<std::uint32_t, QString> names;
};

SFormats& Formats()
{
    static SFormats formats;
    return formats;
}

QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

std::uint32_t CClipboard::RegisterFormat(const QString& sName)
{
    const std::uint32_t nFormat = RegisterWindowMessage(sName);
    if (nFormat != 0) {
        SFormats& formats = Formats();
        std::lock_guard lock(formats.mutex);
        formats.names.emplace(nFormat, sName);
    }
    return nFormat;
}

QString CClipboard::MimeType(std::uint32_t nFormat)
{
    SFormats& formats = Formats();
    std::lock_guard lock(formats.mutex);
    const auto it = formats.names.find(nFormat);
    if (it == formats.names.end())
        return QString();
    // Registered names ignore case, so the type does too.
    return QStringLiteral("application/x-voltrix-") +
           QString::fromLatin1(QUrl::toPercentEncoding(it->second.toCaseFolded()));
}

bool CClipboard::SetData(const std::map<std::uint32_t, QByteArray>& formats)
{
    QClipboard* pClipboard = Clipboard();
    if (!pClipboard)
        return false;
    auto pData = std::make_unique<QMimeData>();
    for (const auto& [nFormat, data] : formats) {
        const QString sType = MimeType(nFormat);
        if (sType.isEmpty())
            return false;
        pData->setData(sType, data);
    }
    pClipboard->setMimeData(pData.release()); // the clipboard owns it
    return true;
}

std::optional<QByteArray> CClipboard::Data(std::uint32_t nFormat)
{
    QClipboard* pClipboard = Clipboard();
    const QString sType = MimeType(nFormat);
    if (!pClipboard || sType.isEmpty())
        return std::nullopt;
    const QMimeData* pData = pClipboard->mimeData();
    if (!pData || !pData->hasFormat(sType))
        return std::nullopt;
    return pData->data(sType);
}

bool CClipboard::IsFormatAvailable(std::uint32_t nFormat)
{
    return Data(nFormat).has_value();
}

void CClipboard::Clear()
{
    if (QClipboard* pClipboard = Clipboard())
        pClipboard->clear();
}

} // namespace VXWin
