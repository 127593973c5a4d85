#include "plc/utils/ui/gridsettings.h"

#include "platform/core/littleendian.h"

namespace Vg2GridBytes {

void AppendInt32(QByteArray& out, std::int32_t nValue)
{
    unsigned char bytes[4];
    VXBytes::storeLE(nValue, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

std::optional<std::int32_t> ReadInt32(const QByteArray& data, qsizetype& nPos)
{
    if (nPos < 0 || data.size() - nPos < 4)
        return std::nullopt;
    const auto nValue = VXBytes::loadLE<std::int32_t>(
        reinterpret_cast<const unsigned char*>(data.constData()) + nPos);
    nPos += 4;
    return nValue;
}

} // namespace Vg2GridBytes

void CGridSettings::Save(QByteArray& out) const
{
    Vg2GridBytes::AppendInt32(out, static_cast<std::int32_t>(m_widths.size()));
    for (const std::int32_t nWidth : m_widths)
        Vg2GridBytes::AppendInt32(out, nWidth);
}

std::optional<CGridSettings> CGridSettings::Load(const QByteArray& data, qsizetype& nPos)
{
    const auto nCount = Vg2GridBytes::ReadInt32(data, nPos);
    if (!nCount || *nCount < 0 || *nCount > (data.size() - nPos) / 4)
        return std::nullopt;
    CGridSettings settings;
    settings.m_widths.reserve(static_cast<std::size_t>(*nCount));
    for (std::int32_t i = 0; i < *nCount; ++i) {
        const auto nWidth = Vg2GridBytes::ReadInt32(data, nPos);
        if (!nWidth || *nWidth < 0)
            return std::nullopt;
        settings.m_widths.push_back(*nWidth);
    }
    return settings;
}
