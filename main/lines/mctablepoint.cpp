#include "main/lines/mctablepoint.h"

#include "libs/shared/sorting.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/items/partdescription.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/markdrawing.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe4.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <cmath>

namespace {

CDrawTable::Rows::value_type Header()
{
    return {QStringLiteral("Номер зажима"), QStringLiteral("Номер провода")};
}

double Round2(double v)
{
    return std::floor(v * 100 + 0.5) * 0.01;
}

} // namespace

CMCTablePoint::CMCTablePoint(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                             CLCPUGOSimple* pNodeSymbol)
    : CDrawTable(nKind, nID, pSheet), m_pNodeSymbol(pNodeSymbol)
{
}

CMCTablePoint::CMCTablePoint(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                             CLCPUGOSimple* pNodeSymbol, const CDPoint& origin, std::int32_t nMode)
    : CDrawTable(nKind, nID, pSheet), m_pNodeSymbol(pNodeSymbol), m_Origin(origin), m_nMode(nMode)
{
}

const std::vector<CDPointID>& CMCTablePoint::GetClampPoints() const
{
    static const std::vector<CDPointID> none;
    return none;
}

void CMCTablePoint::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    UpdatePlacement(pDocument, nReference);
}

void CMCTablePoint::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

bool CMCTablePoint::FillRows()
{
    const CConPoint* pPoint = m_pNodeSymbol ? m_pNodeSymbol->m_pOwner : nullptr;
    const CUGOBase* pSymbol = pPoint ? pPoint->GetSymbol() : nullptr;
    const auto* pCircuit = dynamic_cast<const CUGOE3*>(pSymbol);
    const auto* pDiagram = dynamic_cast<const CUGOE4*>(pSymbol);
    if (pSymbol && !pCircuit && !pDiagram)
        return false;
    const CUGOInAppDescription* pDescription = pCircuit   ? pCircuit->GetImage()
                                               : pDiagram ? pDiagram->FindDescriptionPart(false)
                                                          : nullptr;
    Rows rows;
    if (pDescription) {
        CApparatus* pApparatus = static_cast<const CUGOOnSheet*>(pSymbol)->GetApparatus();
        for (const auto& clamp : pDescription->m_ClampReferences) {
            if (clamp.nNumber != pPoint->GetClampNumber() &&
                !(pDiagram && m_nMode == kModeAllClamps))
                continue;
            const CPart* pPart = pApparatus ? pApparatus->FindPartByItemGUID(clamp.guid) : nullptr;
            CPU* pNode = nullptr;
            if (!pPart || !pPart->FindConnectedPU(clamp.strName, pNode) || !pNode)
                continue;
            const CPartDescription* pType = pPart->GetDescription();
            const QString sLabel = pType && pType->m_nType != 0
                                       ? pType->m_strName + QLatin1Char(':') + clamp.strName
                                       : clamp.strName;
            rows.push_back({sLabel, pNode->GetFullMarking()});
        }
    }
    // Labels in descending natural order; rows of one label in the reverse of their collection.
    std::reverse(rows.begin(), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return CSorting::Cmp_AsInt(a.front(), b.front()) > 0;
    });
    rows.insert(rows.begin(), Header());
    return SetCells(std::move(rows)) == 0;
}

void CMCTablePoint::DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                             const QString& sText, std::int32_t nAlign)
{
    CTextFieldValuePoint value(sText, true);
    value.SetStyle(m_TextStyle);
    value.SetPosition(CDPoint(x, y));
    DrawTextFieldValue(pDocument, value, 0.0, nAlign, nGroup);
}

void CMCTablePoint::DrawLeader(std::uint32_t nMacro)
{
    Draxon::IDrawingObject* pMacro = HostDrawingObject(nMacro);
    Draxon::IDocument* pDocument = pMacro ? pMacro->Document() : nullptr;
    if (!pDocument)
        return;
    const std::uint32_t nGroup = AddDrawingGroup(pDocument, nMacro);
    const CDPoint q = ToLocal(m_pNodeSymbol ? m_pNodeSymbol->GetPosition() : CDPoint());
    const double dx = q.x - m_Origin.x;
    const double dy = q.y - m_Origin.y;
    if (dx * dx + dy * dy > VXGeometry::COINCIDENCE_SQUARED) {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.style.nLineStyle = 0;
        segment.points = {QPointF(q.x, q.y), QPointF(m_Origin.x, m_Origin.y)};
        pDocument->AddObject(segment, pDocument->Object(nGroup))->Update();
    }
    if (Draxon::IDrawingObject* pGroup = HostDrawingObject(nGroup))
        pGroup->Update();
    pMacro->Update();
}

std::uint32_t CMCTablePoint::DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    ClearMacroSubObjects(nMacro);
    DrawAsLines(nMacro);
    DrawLeader(nMacro);
    const std::uint32_t nReference = GetReference();
    UpdateHostObject(pDocument, nReference, true);
    ReadHostPlacement(nReference);
    return nReference;
}

std::uint32_t CMCTablePoint::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    FillRows();
    const std::uint32_t nReference = MarkDrawing::NewMacro(pDocument, m_Point);
    m_lReference = nReference;
    DrawAsLines(nReference);
    DrawLeader(nReference);
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    m_dAngle = 0.0;
    MarkDrawing::PlaceMacro(nReference, m_Point);
    return nReference;
}

std::uint32_t CMCTablePoint::Rebuild(Draxon::IDocument* pDocument)
{
    // A table never drawn has nothing to rebuild.
    const std::uint32_t nMacro = GetReference();
    if (nMacro == 0 || !HostDrawingObject(nMacro))
        return 0;
    return DrawContent(pDocument, nMacro);
}

void CMCTablePoint::MoveTableTo(Draxon::IDocument* pDocument, const CDPoint& point)
{
    const CDPoint local = ToLocal(point);
    m_Origin = CDPoint(Round2(local.x), Round2(local.y));
    Rebuild(pDocument);
}

bool CMCTablePoint::Load(CProjectLoadStruct& ls)
{
    // The whole record is read even for a table whose sheet is gone, so the stream stays in
    // step.
    const bool bPlaced = CDrawTable::Load(ls);
    imemstream& in = ls.m_stream;
    ReadCDPoint(in, m_Origin);
    m_nMode = kModeAllClamps;
    if (ls.m_nVersion >= kModeVersion)
        ReadValue(in, m_nMode);
    if (in.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись таблицы подключений "
                                         "%1 обрывается.")
                              .arg(GetID()));
    return bPlaced;
}

void CMCTablePoint::Save(omemstream& out) const
{
    CDrawTable::Save(out);
    WriteCDPoint(out, m_Origin);
    WriteValue(out, m_nMode);
}
