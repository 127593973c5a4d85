#include "main/symbols/ugoe3textedit.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <QTransform>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

using Draxon::EObjType;
using Draxon::IDocument;
using Draxon::IDrawingObject;

// Library attribute kinds of the clamp and mechanical connection markers of a symbol.
constexpr std::int32_t kClampMarkerKind = 3;
constexpr std::int32_t kMechanicalMarkerKind = 4;
// The layer that holds the symbol's own objects while its copy is edited.
constexpr std::int32_t kAsideLayer = 1;
constexpr double kPickDistance = 1.0;

IDrawingObject* RequireObject(IDocument* pDocument, std::uint32_t nReference)
{
    Draxon::IHostObject* pObject = pDocument ? pDocument->Object(nReference) : nullptr;
    IDrawingObject* pDrawing = pObject ? pObject->AsDrawingObject() : nullptr;
    if (!pDrawing || !pDrawing->Exists())
        throw CVXError(Draxon::errHostPointer,
                       QStringLiteral("Нет графического объекта %1").arg(nReference));
    return pDrawing;
}

// The first point of the object in the frame of the owner pStop (the view's without one).
CDPoint PointIn(IDrawingObject* pObject, IDrawingObject* pStop)
{
    QPointF p = pObject->Data().points.front();
    for (IDrawingObject* pOwner = pObject->Parent(); pOwner && pOwner != pStop;
         pOwner = pOwner->Parent()) {
        QTransform t;
        t.translate(pOwner->Data().points.front().x(), pOwner->Data().points.front().y());
        t.rotate(pOwner->Data().dAngle);
        p = t.map(p);
    }
    return CDPoint(p.x(), p.y());
}

template <class Fn>
void ForEachInside(IDrawingObject* pOwner, Fn&& fn)
{
    for (IDrawingObject* pChild : pOwner->Children()) {
        if (!pChild->Exists())
            continue;
        fn(pChild);
        ForEachInside(pChild, fn);
    }
}

template <class Fn>
void ForEachTextInside(IDrawingObject* pOwner, Fn&& fn)
{
    ForEachInside(pOwner, [&](IDrawingObject* pObject) {
        if (pObject->Type() == EObjType::Text)
            fn(pObject);
    });
}

CDPoint Rounded(CDPoint point)
{
    point.Round();
    return point;
}

// The font of a host text as the text items keep it.
CFontSettings FontOf(const Draxon::CObjectData& text)
{
    CFontSettings font;
    font.m_sFontName = text.sFont;
    font.m_dHeight = text.dHeight;
    font.m_dNarrowing = text.dNarrowing;
    font.m_nColor = std::int32_t(text.style.nColour & 0x00FFFFFFu);
    font.m_bBold = text.bBold;
    font.m_bItalic = text.bItalic;
    font.m_bUnderline = text.bUnderline;
    font.m_bUseDefaults = false;
    return font;
}

// Sets the symbol's own objects aside on a hidden layer while its copy is edited, and puts
// them back (the layer as it was) when done, or when the editing failed.
class CObjectsAside
{
public:
    CObjectsAside(IDocument* pDocument, std::uint32_t nSymbol)
        : m_pDocument(pDocument), m_nSymbol(nSymbol)
    {
        for (int i = 0; i < pDocument->LayerCount(); ++i)
            if (pDocument->Layer(i).nNumber == kAsideLayer)
                m_layer = pDocument->Layer(i);
        Draxon::CLayerData hidden =
            m_layer.value_or(Draxon::CLayerData{kAsideLayer, QString::number(kAsideLayer)});
        hidden.bVisible = false;
        pDocument->SetLayer(hidden);
        try {
            MoveSubObjectsToLayer(pDocument, kAsideLayer, nSymbol);
        } catch (...) {
            PutBackQuietly();
            throw;
        }
    }
    CObjectsAside(const CObjectsAside&) = delete;
    CObjectsAside& operator=(const CObjectsAside&) = delete;
    ~CObjectsAside() { PutBackQuietly(); }

    void PutBack()
    {
        if (!m_pDocument)
            return;
        IDocument* pDocument = std::exchange(m_pDocument, nullptr);
        Draxon::CLayerData layer =
            m_layer.value_or(Draxon::CLayerData{kAsideLayer, QString::number(kAsideLayer)});
        if (!m_layer)
            layer.bVisible = true;
        pDocument->SetLayer(layer);
        MoveSubObjectsToLayer(pDocument, 0, m_nSymbol);
    }

private:
    // Only while another failure unwinds: that one is reported.
    void PutBackQuietly() noexcept
    {
        try {
            PutBack();
        } catch (...) {
        }
    }

    IDocument* m_pDocument;
    std::uint32_t m_nSymbol;
    std::optional<Draxon::CLayerData> m_layer;
};

// The temporary group that shows the editable copy; deleted with everything in it.
class CEditingGroup
{
public:
    CEditingGroup(IDocument* pDocument, std::uint32_t nSymbol)
    {
        Draxon::CObjectData group;
        group.eType = EObjType::Group;
        group.points = {QPointF(0, 0)};
        m_pGroup = pDocument->AddObject(group);
        try {
            Draxon::CObjectData point;
            point.eType = EObjType::Point;
            point.points = {QPointF(0, 0)};
            pDocument->AddObject(point, m_pGroup)->Update();
            m_nCopy = dr2dCopyForEditing(pDocument, nSymbol, m_pGroup)->Reference();
            m_pGroup->Update();
        } catch (...) {
            m_pGroup->Delete();
            throw;
        }
    }
    CEditingGroup(const CEditingGroup&) = delete;
    CEditingGroup& operator=(const CEditingGroup&) = delete;
    ~CEditingGroup()
    {
        try {
            m_pGroup->Delete();
        } catch (...) {
            // The document went away with the group.
        }
    }

    std::uint32_t Copy() const { return m_nCopy; }

private:
    IDrawingObject* m_pGroup;
    std::uint32_t m_nCopy = 0;
};

// The names of the fields whose values the symbol's texts inside the macro object show, by the
// texts' references.
std::map<std::uint32_t, QString> FieldsOfTexts(const CUGOE3& symbol, IDrawingObject* pMacro)
{
    std::map<std::uint32_t, QString> fields;
    const CObjectParserDB* pParser = symbol.GetTextFieldParser();
    if (!pParser)
        return fields;
    CPointPairRecord request;
    InitPointPairRecord(request);
    request.nObjectId = symbol.GetID();
    request.basePoint = symbol.GetTextFieldBasePoint();
    request.nOrientation = symbol.GetOrientation();
    request.textPoints = symbol.NamedTextPoints();
    const std::vector<IDrawingObject*> drawn = FindFieldTexts(pMacro, *pParser, request);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i])
            fields.emplace(drawn[i]->Reference(), pParser->TextFields()[i].sName);
    return fields;
}

} // namespace

void ReadTextItemsFromHost(IDocument* pDocument, std::uint32_t nSymbolReference,
                           std::vector<CUGOTextItem>& items)
{
    IDrawingObject* pMacro = RequireObject(pDocument, nSymbolReference);
    ForEachTextInside(pMacro, [&](IDrawingObject* pText) {
        CUGOTextItem item;
        item.nTextID = std::int32_t(GetLibraryAttribute(pText->Reference()));
        item.position = PointIn(pText, pMacro);
        item.nHostValue = pText->Data().nAlign;
        items.push_back(item);
    });
}

void MoveSubObjectsToLayer(IDocument* pDocument, std::int32_t nLayer, std::uint32_t nMacroReference)
{
    ForEachInside(RequireObject(pDocument, nMacroReference), [&](IDrawingObject* pObject) {
        std::int32_t nKind = 0;
        GetLibraryAttribute(pObject->Reference(), &nKind);
        if (nKind == kClampMarkerKind || nKind == kMechanicalMarkerKind)
            return;
        Draxon::CObjectData data = pObject->Data();
        data.style.nLayer = nLayer;
        pObject->SetData(data);
        pObject->Update();
    });
}

void CUGOE3TextEdit::EditTextsInPlace()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет активного документа"));
    const std::uint32_t nSymbol = m_symbol.GetReference();
    pDocument->Select(RequireObject(pDocument, nSymbol), true);
    const CEditingGroup editing(pDocument, nSymbol);
    m_TextItems.clear();
    ReadTextItemsFromHost(pDocument, nSymbol, m_TextItems);
    CObjectsAside aside(pDocument, nSymbol);
    QPointF point;
    while (pDocument->RequestPoint(QStringLiteral("Для редактирования выберите текстовое поле"),
                                   point)) {
        IDrawingObject* pPicked = dr2dObjectAt(pDocument, point, kPickDistance);
        if (pPicked && pPicked->Type() == EObjType::Text)
            dr2dEditText(pDocument, pPicked);
    }
    ReadEditedTexts(pDocument, editing.Copy());
    RedrawEditedTexts(pDocument, nSymbol);
    aside.PutBack();
}

void CUGOE3TextEdit::ReadEditedTexts(IDocument* pDocument, std::uint32_t nCopyReference)
{
    IDrawingObject* pCopy = RequireObject(pDocument, nCopyReference);
    ForEachTextInside(pCopy, [&](IDrawingObject* pText) {
        const CDPoint at = Rounded(PointIn(pText, nullptr));
        QString sText;
        for (const QString& sLine : pText->Data().sText.split(QLatin1Char('\n'))) {
            // A line is one item with the font of its text object.
            CFontSettings font;
            if (!sLine.isEmpty() && sLine != QLatin1String(" "))
                font = FontOf(pText->Data());
            sText += sLine;
            for (CUGOTextItem& item : m_TextItems) {
                if (Rounded(m_symbol.ToSheet(item.position)).Coincides(at)) {
                    item.sText = sText;
                    item.font = font;
                    item.bEdited = true;
                    break;
                }
            }
        }
        pText->Delete();
    });
}

void CUGOE3TextEdit::RedrawEditedTexts(IDocument* pDocument, std::uint32_t nSymbolReference)
{
    IDrawingObject* pMacro = RequireObject(pDocument, nSymbolReference);
    const std::map<std::uint32_t, QString> fields = FieldsOfTexts(m_symbol, pMacro);
    for (const CUGOTextItem& item : m_TextItems) {
        if (!item.bEdited)
            continue;
        // Fields may share a number: the item's own text also stands at its place.
        IDrawingObject* pOld = nullptr;
        ForEachTextInside(pMacro, [&](IDrawingObject* pText) {
            if (!pOld &&
                FindAttributeValue(pText->Reference(), kGraphicsAttributeKey,
                                   std::int32_t(m_symbol.GetID())) == std::uint32_t(item.nTextID) &&
                PointIn(pText, pMacro).Coincides(item.position))
                pOld = pText;
        });
        if (!pOld)
            continue;
        const Draxon::CObjectData old = pOld->Data();
        CTextFieldValuePoint value(item.sText, true);
        value.SetStyle(item.font);
        value.SetPosition(CDPoint(old.points.front().x(), old.points.front().y()));
        IDrawingObject* pOwner = pOld->Parent();
        const auto itField = fields.find(pOld->Reference());
        pOld->Delete();
        const std::uint32_t nNew =
            DrawTextFieldValue(pDocument, value, old.dAngle, std::max(item.nHostValue, 0),
                               pOwner ? pOwner->Reference() : 0);
        pMacro->Update();
        if (nNew != 0)
            SetLibraryAttribute(nNew, kGraphicsAttributeKey, std::int32_t(m_symbol.GetID()),
                                std::uint32_t(item.nTextID), false);
        // The field keeps what the user wrote, so that the next redraw shows it too.
        if (itField != fields.end())
            if (CTextFieldValueDB* pValue = m_symbol.GetHolder().FindValue(itField->second)) {
                pValue->SetText(item.sText);
                pValue->ClearChanged();
            }
    }
}

bool EditSymbolText(CProject* pProject, std::uint32_t nSymbolID)
{
    CUGOE3* pSymbol = pProject ? pProject->GetUGOE3Container().Find(nSymbolID) : nullptr;
    if (!pSymbol)
        return false;
    CUGOE3TextEdit(*pSymbol).EditTextsInPlace();
    return true;
}
