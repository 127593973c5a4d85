// A strip's view composed of its clamps' images: each image copied, shifted into its place in
// the row, its text fields tied to its clamp.

#include "main/symgraphics/colorfillobject.h"
#include "main/symgraphics/objectparsere7.h"

namespace {

void Shift(CDPoint& point, const CDPoint& offset)
{
    point = point + offset;
}

void Translate(COneTypeObject& object, const CDPoint& offset)
{
    for (CDPoint& point : object.m_points)
        Shift(point, offset);
    if (auto* pText = dynamic_cast<CTextObject*>(&object))
        for (CTextPlacement& placement : pText->m_placements)
            Shift(placement.position, offset);
    if (auto* pFill = dynamic_cast<CColorFillObject*>(&object))
        for (const auto& pContour : pFill->m_contours)
            for (CDPoint& point : pContour->m_points)
                Shift(point, offset);
}

void Append(CObjectParserE7& to, const CObjectParserE7& part, const CDPoint& offset,
            std::uint32_t nNumber)
{
    to.Reserve(part.Objects().size());
    for (const auto& pObject : part.Objects()) {
        std::unique_ptr<COneTypeObject> pCopy = pObject->Clone();
        // The composed view numbers its primitives anew.
        pCopy->m_nId = 0;
        pCopy->m_nReference = 0;
        const bool bHidden = pCopy->m_bHidden;
        Translate(*pCopy, offset);
        COneTypeObject& added = *pCopy;
        to.AddObject(std::move(pCopy));
        if (bHidden)
            to.MarkHidden(added);
    }
    for (CTextFieldDef field : part.TextFields()) {
        field.nNumber = nNumber;
        for (CTextPlacement& placement : field.placements)
            Shift(placement.position, offset);
        to.TextFields().push_back(std::move(field));
    }
    for (const CFieldMeaning& meaning : part.Meanings())
        if (to.GetFieldValue(meaning.sName).isEmpty())
            to.SetFieldValue(meaning.sName, meaning.sMeaning);
    for (const QString& sName : part.m_names)
        if (!to.m_names.contains(sName))
            to.m_names.append(sName);
}

} // namespace

bool CObjectParserE7::LoadFromApparatus(CObjectParserE7& parser,
                                        const std::vector<CComposedPart>& parts,
                                        std::uint32_t nView, std::int32_t nFlag)
{
    parser.Clear();
    parser.m_nView = nView;
    parser.m_nFlags = nFlag;
    double dRight = 0.0;
    bool bAny = false;
    for (const CComposedPart& part : parts) {
        if (!part.pView || part.pView->Others().empty())
            continue;
        const QRectF box = part.pView->GetGraphicsBox();
        Append(parser, *part.pView, CDPoint(dRight - box.left(), -box.center().y()), part.nNumber);
        dRight += box.width();
        bAny = true;
    }
    if (!bAny)
        parser.Clear();
    return bAny;
}
