#pragma once

// What the containers of the outline-point symbols (group-cable marks, jumpers) share: their
// symbols of one sheet, the box test of a selection, the point markers while a line is drawn and
// a section load that keeps nothing of a damaged section.

#include "main/items/container/commoncontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugobase.h"
#include "platform/core/vxerror.h"

#include <QString>

#include <cstdint>
#include <iterator>
#include <vector>

namespace outlinesymbols {

// The stored symbols of the sheet, in list order.
template <class Container>
std::vector<typename Container::Item*> OnSheet(Container& container, const CSheetBase* pSheet)
{
    std::vector<typename Container::Item*> symbols;
    if (!pSheet)
        return symbols;
    for (auto& symbol : container)
        if (symbol.GetSheet() && symbol.GetSheet()->IsSameSheet(*pSheet))
            symbols.push_back(&symbol);
    return symbols;
}

// Erases the stored symbol itself: a damaged stream may have left two with one identifier.
template <class Container>
void EraseStored(Container& container, const typename Container::Item* pSymbol)
{
    for (auto pos = container.begin(); pos != container.end(); ++pos)
        if (&*pos == pSymbol) {
            container.Erase(pos);
            return;
        }
}

// The point turned about the centre counter-clockwise by the degrees, rounded to 2 decimals.
CDPoint TurnedBy(const CDPoint& point, double dDegrees, const CDPoint& centre);

// The box of the corners meets the symbol's box while neither corner lies inside it.
bool CrossesBox(const CUGOBase& symbol, const CDPoint& corner1, const CDPoint& corner2);

// Shows the symbol's points while the cursor is within 25 of one, else hides those shown.
void TrackPoints(Draxon::IDocument* pDocument, CUGOBase& symbol, const CDPoint& point,
                 std::int32_t nMode, const CPU* pNet);
// Hides the symbol's points when they are shown.
void ClearPoints(Draxon::IDocument* pDocument, CUGOBase& symbol);

// The template's load of the section; a damaged section throws CVXError naming it, and
// every symbol read from it is taken back first.
template <class Container>
bool LoadSection(Container& container, CProjectLoadStruct& ls)
{
    const std::size_t nBefore = container.GetCount();
    const auto rollback = [&] {
        while (container.GetCount() > nBefore)
            container.Erase(std::prev(container.end()));
    };
    bool bRead = false;
    try {
        using Template = CCommonContainer<std::uint32_t, typename Container::Item>;
        bRead = container.Template::Load(ls);
    } catch (...) {
        rollback();
        throw;
    }
    if (!bRead) {
        rollback();
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: раздел %1.")
                              .arg(QLatin1String(container.GetName())));
    }
    return true;
}

} // namespace outlinesymbols
