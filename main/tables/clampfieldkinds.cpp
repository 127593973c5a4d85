#include "main/tables/clampfieldkinds.h"

namespace {

// Built when the library is loaded, destroyed when it is unloaded.
const std::array<CClampFieldKind, kClampFieldKindCount> g_kinds = {{
    {QString(), QString()},
    {QStringLiteral("Номер зажима"), QStringLiteral("З")},
    {QStringLiteral("Адрес канала"), QStringLiteral("АК")},
    {QStringLiteral("Адресная ссылка"), QStringLiteral("АС")},
    {QStringLiteral("БЦО аппарата"), QStringLiteral("БЦО")},
    {QStringLiteral("БЦО составной части"), QStringLiteral("БЦО")},
    {QStringLiteral("Надпись"), QStringLiteral("НДП")},
    {QStringLiteral("Перекрестная ссылка"), QStringLiteral("ПС")},
}};

// The apparatus designation takes only its exact code, so that a longer tag goes on to the
// part's designation.
constexpr std::size_t kApparatusDesignation = 4;

} // namespace

const std::array<CClampFieldKind, kClampFieldKindCount>& ClampFieldKinds()
{
    return g_kinds;
}

std::uint32_t GetClampFieldType(const QString& sName)
{
    for (std::size_t i = 1; i < g_kinds.size(); ++i)
        if (g_kinds[i].sName == sName)
            return static_cast<std::uint32_t>(i);
    return 0;
}

const CClampFieldKind& FindClampFieldKindByCode(const QString& sTag)
{
    for (std::size_t i = 1; i < g_kinds.size(); ++i) {
        const QString& sCode = g_kinds[i].sCode;
        if (sTag == sCode)
            return g_kinds[i];
        if (i != kApparatusDesignation && sCode.size() < sTag.size() && sTag.startsWith(sCode))
            return g_kinds[i];
    }
    return g_kinds[0];
}
