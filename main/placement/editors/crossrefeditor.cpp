#include "main/placement/editors/crossrefeditor.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"

namespace {

constexpr std::int32_t kHarnessMark = 5;
constexpr std::int32_t kCableMark = 6;

bool IsMark(const CCrossRefUGOBase& symbol)
{
    return symbol.GetSymbolKind() == kHarnessMark || symbol.GetSymbolKind() == kCableMark;
}

CProject* ProjectOf(const CCrossRefUGOBase& symbol)
{
    return symbol.GetSheet() ? symbol.GetSheet()->GetProject() : nullptr;
}

} // namespace

CMacroObject* CCrossRefEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CCrossRefEditor::FollowHost(std::int32_t nReference)
{
    auto* pMark = IsMark(*m_pSymbol) ? dynamic_cast<CSpecSymbWithPoint*>(m_pSymbol) : nullptr;
    if (pMark && !pMark->FollowEditedLine(std::uint32_t(HostReference(nReference))))
        PutBack(0.0);
    return S_OK;
}

HRESULT CCrossRefEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    auto* pMark = IsMark(*m_pSymbol) ? dynamic_cast<CSpecSymbWithPoint*>(m_pSymbol) : nullptr;
    if (pMark && pMark->m_nRelink != 0) {
        pMark->Relink(ActiveDocument());
        pMark->m_nRelink = 0;
    }
    if (m_pSymbol->HasLine() && m_pSymbol->GetLine() && !m_pSymbol->GetLine()->m_bEditing)
        RedrawObject();
    return S_OK;
}

HRESULT CCrossRefEditor::DeleteFromModel()
{
    CProject* pProject = ProjectOf(*m_pSymbol);
    if (!pProject)
        return E_FAIL;
    // A cross reference goes with its partner; anything else alone.
    CPContainer& points = pProject->GetPContainer();
    const bool bDeleted =
        dynamic_cast<CLCCrossRef*>(points.FindConnectionBySymbolId(m_pSymbol->GetID()))
            ? points.DeleteSymbolEnd(ActiveDocument(), m_pSymbol->GetID(), true)
            : pProject->GetCrossRefContainer().DeleteSpecSymbol(ActiveDocument(),
                                                                m_pSymbol->GetID(), true);
    return bDeleted ? S_OK : E_FAIL;
}
