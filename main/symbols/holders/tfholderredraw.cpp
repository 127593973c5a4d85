#include "main/symbols/holders/tfholderdb.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/documentsetting.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/objectparserdb.h"
#include "main/symgraphics/pointpairrecord.h"

bool CTFHolderDB::IsOwnerOnActiveSheet() const
{
    const CGraphSheet* pSheet = m_pOwner ? m_pOwner->GetTextFieldSheet() : nullptr;
    const auto* pActive =
        dynamic_cast<const CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    return pSheet && pActive && pActive->IsSameSheet(*pSheet);
}

void CTFHolderDB::RedrawFixedTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                                   std::int32_t nOrientation)
{
    const CObjectParserDB* pParser = GetParser();
    if (!pParser || !IsOwnerOnActiveSheet())
        return;
    const CFontSettings* pFont = DocumentFont(m_pOwner->GetTextFieldSheet(), kSymbolFontRecord);
    if (!pFont || !pFont->m_bApplyToExisting)
        return;
    std::vector<std::size_t> fields;
    const auto& all = pParser->TextFields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (CTextFieldValueDB* pValue = FindValue(all[i].sName))
            pValue->ClearChanged();
        else
            fields.push_back(i);
    }
    RedrawTexts(pDocument, textPoints, nOrientation, fields);
}

void CTFHolderDB::RedrawChangedTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                                     std::int32_t nOrientation)
{
    const CObjectParserDB* pParser = GetParser();
    if (!pParser || !IsOwnerOnActiveSheet())
        return;
    std::vector<std::size_t> fields;
    const auto& all = pParser->TextFields();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (TextFieldNeedsRedraw(all[i]))
            fields.push_back(i);
    RedrawTexts(pDocument, textPoints, nOrientation, fields);
}

void CTFHolderDB::RedrawTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                              std::int32_t nOrientation, const std::vector<std::size_t>& fields)
{
    if (fields.empty() || !pDocument)
        return;
    Draxon::IDrawingObject* pMacro = HostDrawingObject(m_pOwner->GetTextFieldReference());
    if (!pMacro)
        return;
    const CObjectParserDB& parser = *GetParser();
    CPointPairRecord request;
    InitPointPairRecord(request);
    request.nObjectId = m_pOwner->GetTextFieldOwnerID();
    request.basePoint = m_pOwner->GetTextFieldBasePoint();
    request.nOrientation = nOrientation;
    request.textPoints = textPoints;
    // A redrawn text looks as the same text drawn with the whole symbol.
    if (const CFontSettings* pFont = DocumentFont(m_pOwner->GetTextFieldSheet(), kSymbolFontRecord))
        request.font = *pFont;
    CTextFieldValueMap values;
    FillValueMap(values);
    request.pValues = &values;
    request.nGroup = pMacro->Reference();
    request.bAddToGroup = true;
    const std::vector<Draxon::IDrawingObject*> drawn = FindFieldTexts(pMacro, parser, request);
    for (std::size_t i : fields) {
        request.nExisting = drawn[i] ? drawn[i]->Reference() : 0;
        DrawTextField(parser.TextFields()[i], pDocument, request, pMacro);
    }
    pMacro->Update();
}
