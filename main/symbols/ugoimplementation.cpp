#include "main/symbols/ugoimplementation.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/core/vxerror.h"

namespace {

// The code that undoes an orientation: turns go back, mirrored codes are their own inverse.
std::int32_t InverseOrientation(std::int32_t nCode)
{
    return nCode < 8 ? (8 - nCode) % 8 : nCode;
}

} // namespace

CUGOImplementation::CUGOImplementation(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                                       const CDPoint& basePoint)
    : CUGOBase(nKind, nID, pSheet, basePoint)
{
}

bool CUGOImplementation::IsSinglePotential() const
{
    return m_pDescription && m_pDescription->m_bSinglePotential;
}

const CTextPointRecords& CUGOImplementation::SetDescription(CUGOE3Description* pDescription)
{
    m_pDescription = pDescription;
    FillTextPoints();
    return m_TextPoints;
}

void CUGOImplementation::RebuildTextPoints()
{
    FillTextPoints();
}

void CUGOImplementation::FillTextPoints()
{
    if (!m_pDescription)
        return;
    CTextPointList named;
    m_pDescription->m_Graphics.FillTextPoints(named, m_nOrientation);
    m_TextPoints.clear();
    for (std::size_t i = 0; i < named.size(); ++i)
        m_TextPoints.emplace_back(named[i].second, std::uint32_t(i));
}

CTextPointList CUGOImplementation::NamedTextPoints() const
{
    CTextPointList named;
    if (!m_pDescription)
        return named;
    const std::vector<CTextFieldDef>& fields = m_pDescription->m_Graphics.TextFields();
    for (const CDPointID& record : m_TextPoints)
        if (record.id < fields.size())
            named.emplace_back(fields[record.id].sName, record.point);
    return named;
}

std::size_t CUGOImplementation::GetTextFieldCount() const
{
    return m_pDescription ? m_pDescription->m_Graphics.TextFields().size() : 0;
}

Draxon::IDrawingObject* CUGOImplementation::FindFieldText(std::uint32_t nMacro, std::size_t nField)
{
    Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr;
    if (!pMacro || !m_pDescription)
        return nullptr;
    CPointPairRecord request;
    FillRequest(request, ToLocal(GetBasePoint()));
    const std::vector<Draxon::IDrawingObject*> texts =
        FindFieldTexts(pMacro, m_pDescription->m_Graphics, request);
    return nField < texts.size() ? texts[nField] : nullptr;
}

CUGOE3Description* CUGOImplementation::FindDescription(const QUuid& /*guid*/)
{
    return nullptr;
}

void CUGOImplementation::CopyImplementationFrom(const CUGOImplementation& other)
{
    CopyPlacementFrom(other);
    m_nOrientation = other.m_nOrientation;
    if (&other != this)
        m_TextPoints = other.m_TextPoints;
}

CDPoint CUGOImplementation::GetInsertionPoint() const
{
    if (!m_pDescription)
        return CDPoint();
    return CDPoint::TransformByOrientation(m_pDescription->m_InsertPoint, m_nOrientation, CDPoint(),
                                           true, 0) +
           GetBasePoint();
}

void CUGOImplementation::FillRequest(CPointPairRecord& request, const CDPoint& basePoint)
{
    InitPointPairRecord(request);
    request.nObjectId = GetID();
    if (const CFontSettings* pFont = DocumentFont(GetSheet(), kSymbolFontRecord))
        request.font = *pFont;
    request.nOrientation = m_nOrientation;
    request.textPoints = NamedTextPoints();
    request.basePoint = basePoint;
    request.nMacroType = std::int16_t(GetHostType());
    request.bAddToGroup = true;
    request.bDrawMarkers = true;
    FillDrawRequest(request);
}

std::uint32_t CUGOImplementation::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!m_pDescription)
        return 0;
    CPointPairRecord request;
    FillRequest(request, GetBasePoint());
    request.bMakeMacro = true;
    request.bMakeGroup = true;
    m_pDescription->DrawInActiveDocument(pDocument, request);
    UpdateHostObject(pDocument, request.nMacro, bBind);
    RecalcBounds(pDocument, true);
    return request.nMacro;
}

std::uint32_t CUGOImplementation::Rebuild(Draxon::IDocument* pDocument)
{
    CPointPairRecord request;
    FillRequest(request, ToLocal(GetBasePoint()));
    const std::uint32_t nReference = GetReference();
    if (nReference == 0 || !m_pDescription)
        return 0;
    UpdateHostObject(pDocument, nReference, false);
    ClearMacroSubObjects(nReference);
    request.nGroup = AddDrawingGroup(pDocument, nReference);
    request.bDrawTexts = !m_bTextsOff;
    m_pDescription->DrawInActiveDocument(pDocument, request);
    RecalcBounds(pDocument, true);
    return nReference;
}

std::uint32_t CUGOImplementation::DrawWithTexts(Draxon::IDocument* pDocument, bool bTexts)
{
    m_bTextsOff = !bTexts;
    const std::uint32_t nReference = Rebuild(pDocument);
    m_bTextsOff = false;
    return nReference;
}

void CUGOImplementation::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    UpdatePlacement(pDocument, nReference);
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference);
    if (!pMacro || !m_pDescription)
        return;
    const CDPoint local = ToLocal(GetBasePoint());
    const auto& fields = m_pDescription->m_Graphics.TextFields();
    CPointPairRecord request;
    FillRequest(request, local);
    const std::vector<Draxon::IDrawingObject*> texts =
        FindFieldTexts(pMacro, m_pDescription->m_Graphics, request);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!texts[i] || texts[i]->Data().points.empty())
            continue;
        const QPointF at = texts[i]->Data().points.front();
        const CDPoint offset =
            CDPoint::TransformByOrientation(CDPoint(at.x(), at.y()) - local,
                                            InverseOrientation(m_nOrientation), CDPoint(), true, 0);
        for (CDPointID& record : m_TextPoints)
            if (record.id == i)
                record.point = offset;
    }
}

void CUGOImplementation::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteValue(out, m_pDescription ? m_pDescription->GetGUID() : QUuid());
    WriteValue(out, std::uint32_t(m_nOrientation));
    WriteValue(out, std::uint32_t(m_TextPoints.size()));
    for (const CDPointID& record : m_TextPoints) {
        WriteValue(out, record.id);
        WriteCDPoint(out, record.point);
    }
}

bool CUGOImplementation::Load(CProjectLoadStruct& ls)
{
    const bool bPlaced = CUGOBase::Load(ls);
    imemstream& in = ls.m_stream;
    QUuid guid;
    if (ls.m_nVersion >= 203) {
        ReadValue(in, guid);
    } else {
        std::uint32_t nRecord = 0;
        ReadValue(in, nRecord);
        ThrowIfShortSymbolRecord(in, GetID());
        guid = GetGUIDOfSymbolRecord(std::int32_t(nRecord));
    }
    std::uint32_t nOrientation = 0;
    std::uint32_t nCount = 0;
    ReadValue(in, nOrientation);
    ReadValue(in, nCount);
    ThrowIfShortSymbolRecord(in, GetID());
    if (nOrientation >= kOrientationCount || std::uint64_t(nCount) * 20 > in.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа %1 "
                                         "не читается.")
                              .arg(GetID()));
    m_nOrientation = std::int32_t(nOrientation);
    CUGOE3Description* pDescription = FindDescription(guid);
    if (pDescription)
        SetDescription(pDescription);
    m_TextPoints.clear();
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nNumber = 0;
        CDPoint offset;
        ReadValue(in, nNumber);
        ReadCDPoint(in, offset);
        if (!pDescription)
            continue;
        if (nNumber < pDescription->m_Graphics.TextFields().size())
            m_TextPoints.emplace_back(offset, nNumber);
    }
    ThrowIfShortSymbolRecord(in, GetID());
    if (!pDescription)
        ls.m_messages << QStringLiteral("Символ %1 (вид %2) ссылается на отсутствующее описание "
                                        "УГО %3 и удален.")
                             .arg(GetID())
                             .arg(GetKind())
                             .arg(guid.toString(QUuid::WithoutBraces));
    return bPlaced && pDescription;
}
