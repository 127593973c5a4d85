#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/symgraphics/draw/symboldrawing.h"

using namespace Draxon;

namespace {

void SetHighlight(IDocument* pDocument, std::uint32_t nReference, bool bOn)
{
    if (IDrawingObject* pObject = nReference != 0 ? pDocument->Object(nReference) : nullptr)
        pDocument->Highlight(pObject, bOn);
}

} // namespace

void MarkHidden(CObjectParserDB& parser, IDocument* pDocument, std::uint32_t nReference,
                COneTypeObject& object)
{
    parser.MarkHidden(object);
    object.m_nReference = nReference;
    SetHighlight(pDocument, nReference, true);
}

void UnmarkHidden(CObjectParserDB& parser, IDocument* pDocument, std::uint32_t nReference,
                  COneTypeObject& object)
{
    parser.UnmarkHidden(object);
    SetHighlight(pDocument, nReference, false);
}

void HighlightHidden(CObjectParserDB& parser, IDocument* pDocument, bool bOn)
{
    for (std::uint32_t nId : parser.Hidden())
        if (const COneTypeObject* p = parser.FindObject(nId))
            SetHighlight(pDocument, p->m_nReference, bOn);
}

void ClearHidden(CObjectParserDB& parser, IDocument* pDocument)
{
    HighlightHidden(parser, pDocument, false);
    parser.ClearHidden();
}

void HighlightObjects(const CObjectParser& parser, IDocument* pDocument, bool bOn,
                      std::int32_t nSlot)
{
    ResetHostObjectCache();
    for (const auto& p : parser.Objects())
        SetHighlight(pDocument, FindHostObject(kGraphicsAttributeKey, nSlot, p->m_nId, false), bOn);
}
