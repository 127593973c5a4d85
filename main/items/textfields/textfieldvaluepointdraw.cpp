#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/macroobject.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symgraphics/draw/symboldrawing.h"

namespace {

// The attribute that marks the text of a table inside its macro object: key 3, the owner's
// identifier, value 0.
constexpr std::int32_t kTableTextKey = 3;

} // namespace

void CTextFieldValuePoint::DrawIntoMacroObject(Draxon::IDocument* pDocument,
                                               std::uint32_t nReference)
{
    std::int32_t nTypeKey = 0;
    const std::uint32_t nOwnerID = GetLibraryAttribute(nReference, &nTypeKey);
    std::uint32_t nText = 0;
    if (CProject* pProject = CProjectContainer::Instance().GetActiveProject())
        if (const CMacroObject* pOwner =
                pProject->GetMacroObject(std::int32_t(nOwnerID), std::uint32_t(nTypeKey)))
            nText = pOwner->FindSubObjectByAttribute(
                nReference, std::int32_t(Draxon::EObjType::Text), kTableTextKey, 0);
    // An emptied text counts as moved, so that the text it drew goes away.
    if (GetText().isEmpty() && nText != 0) {
        const CDPoint position = m_position;
        SetPosition(CDPoint());
        SetPosition(position);
    }
    if (!IsChanged())
        return;
    DeleteDrawingObject(nText);
    const std::uint32_t nNew = DrawTextFieldValue(pDocument, *this, m_dAngle, 0, nReference);
    if (nNew == 0)
        return;
    SetLibraryAttribute(nNew, kTableTextKey, std::int32_t(nOwnerID), 0, false);
    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference))
        pMacro->Update();
}
