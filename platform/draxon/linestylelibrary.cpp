#include "platform/draxon/linestylelibrary.h"

#include "platform/core/cp1251.h"

#include <algorithm>

namespace Draxon {

namespace {

std::array<std::uint8_t, 128> NameOf(const CLineStyleRecord& style)
{
    std::array<std::uint8_t, 128> name{};
    std::copy_n(style.record.begin(), name.size(), name.begin());
    return name;
}

} // namespace

bool CLineStyleLibrary::Fits(std::int32_t nRecordType, std::uint8_t nKind)
{
    if (nRecordType == kLineStyleRecordElements)
        return nKind == 1;
    return nRecordType == kLineStyleRecordAny && nKind <= 2;
}

std::int32_t CLineStyleLibrary::Add(std::int32_t nRecordType, const CLineStyleRecord& style)
{
    if (!Fits(nRecordType, style.Kind()) || (style.Kind() == 0 && !style.elements.empty()))
        return 0;
    const auto name = NameOf(style);
    auto it = m_numbers.find(name);
    if (it == m_numbers.end()) {
        const std::int32_t nNext =
            m_styles.empty() ? kFirstLibraryLineStyle : m_styles.rbegin()->first + 1;
        if (nNext > kLastLibraryLineStyle)
            return 0;
        it = m_numbers.emplace(name, nNext).first;
    }
    m_styles[it->second] = style;
    return it->second;
}

bool CLineStyleLibrary::Get(std::int32_t nStyle, std::int32_t nRecordType,
                            CLineStyleRecord& style) const
{
    auto it = m_styles.find(nStyle);
    if (it == m_styles.end() || !Fits(nRecordType, it->second.Kind()))
        return false;
    style = it->second;
    return true;
}

QString CLineStyleLibrary::Name(std::int32_t nStyle, std::int32_t nRecordType) const
{
    static const char* const kHostNames[] = {
        "Основная",        "Тонкая",     "Осевая",    "Штриховая", "Утолщенная",
        "Штрихпунктирная", "Пунктирная", "Волнистая", "С изломом", "Вспомогательная",
    };
    if (nStyle >= 1 && nStyle < kFirstLibraryLineStyle) {
        if (nRecordType != 5)
            return {};
        const auto nIndex = std::size_t(nStyle - 1);
        return nIndex < std::size(kHostNames) ? QString::fromUtf8(kHostNames[nIndex])
                                              : QStringLiteral("Стиль %1").arg(nStyle);
    }
    CLineStyleRecord style;
    if (!Get(nStyle, nRecordType, style))
        return {};
    const auto* pBegin = reinterpret_cast<const char*>(style.record.data());
    return VXText::fromCp1251(QByteArrayView(pBegin, qstrnlen(pBegin, 128)));
}

} // namespace Draxon
