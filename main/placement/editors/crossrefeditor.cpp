#include "main/placement/editors/crossrefeditor.h"

#include "main/lines/crossrefugobase.h"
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

HRESULT CCrossRefEditor::FollowHost(bool bWhole, std::int32_t nReference)
{
    if (!IsMark(*m_pSymbol) || !dynamic_cast<CSpecSymbWithPoint*>(m_pSymbol))
        return S_OK;
    if (!m_pSymbol->GetLine() || !m_pSymbol->GetLine()->m_bEditing) {
        PutBack(0.0);
        return S_OK;
    }
    return bWhole ? ReadObjectFromHost(ActiveDocument(), nReference)
                  : ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CCrossRefEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    if (m_pSymbol->GetLine() && !m_pSymbol->GetLine()->m_bEditing)
        RedrawObject();
    return S_OK;
}

HRESULT CCrossRefEditor::DeleteFromModel()
{
    CProject* pProject = ProjectOf(*m_pSymbol);
    if (!pProject)
        return E_FAIL;
    const bool bDeleted =
        IsMark(*m_pSymbol)
            ? pProject->GetCrossRefContainer().DeleteSpecSymbol(ActiveDocument(),
                                                                m_pSymbol->GetID(), true)
            : pProject->GetPContainer().DeleteSymbolEnd(ActiveDocument(), m_pSymbol->GetID(), true);
    return bDeleted ? S_OK : E_FAIL;
}
