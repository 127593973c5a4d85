#include "main/symbols/ugoonsheet.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/hostviews.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/pointpairrecord.h"
#include "main/tables/clampfieldkinds.h"

namespace {

constexpr std::int32_t kClampPointKey = 3;
constexpr std::int32_t kMechanicalPointKey = 4;
constexpr std::int32_t kClampPointMode = 3;

std::vector<CDPointID> Oriented(const std::vector<CDPointID>& points, std::int32_t nCode)
{
    std::vector<CDPointID> turned;
    turned.reserve(points.size());
    for (const CDPointID& p : points)
        turned.emplace_back(CDPoint::TransformByOrientation(p.point, nCode, CDPoint(), true, 0),
                            p.id);
    return turned;
}

} // namespace

CUGOOnSheet::CUGOOnSheet(std::int32_t nKind, std::uint32_t nID, CProject* pProject,
                         CGraphSheet* pSheet, const CDPoint& basePoint)
    : CUGOImplementation(nKind, nID, pSheet, basePoint), m_pProject(pProject)
{
    m_Holder.SetOwner(this);
}

CUGOOnSheet::CUGOOnSheet(const CUGOOnSheet& other)
    : CUGOImplementation(other), ITextFieldOwner(other), m_pProject(other.m_pProject)
{
    m_Holder.SetOwner(this);
    CopyOnSheetFrom(other);
    if (GetDescription())
        AddDescriptionUse(*GetDescription());
}

CUGOOnSheet::~CUGOOnSheet()
{
    ReleaseDescription(GetDescription());
}

void CUGOOnSheet::ReleaseDescription(CUGOE3Description* pDescription)
{
    if (pDescription)
        ReleaseDescriptionUse(m_pProject, GetKind(), pDescription->GetGUID());
}

void CUGOOnSheet::CopyOnSheetFrom(const CUGOOnSheet& other)
{
    m_sZone = other.m_sZone;
    m_sViewName = other.m_sViewName;
    m_Holder = other.m_Holder;
    SetClampPoints(other.GetClampPointList());
    m_MechanicalPoints = other.m_MechanicalPoints;
    m_pApparatus = other.m_pApparatus;
    m_bNeedsRedraw = other.m_bNeedsRedraw;
}

void CUGOOnSheet::SetClampPoints(const std::vector<CDPointID>& points)
{
    m_ClampPoints = points;
    for (CDPointID& p : m_ClampPoints)
        p.point.Round(0);
}

void CUGOOnSheet::RebuildPointsFromDescription()
{
    const CUGOE3Description* pDescription = GetDescription();
    if (!pDescription)
        return;
    SetClampPoints(Oriented(pDescription->m_ClampPoints, GetOrientation()));
    m_MechanicalPoints = Oriented(pDescription->m_MechanicalPoints, GetOrientation());
}

const CTextPointRecords& CUGOOnSheet::SetDescription(CUGOE3Description* pDescription)
{
    CUGOE3Description* pPrevious = GetDescription();
    const CTextPointRecords& points = CUGOImplementation::SetDescription(pDescription);
    if (pDescription) {
        AddDescriptionUse(*pDescription);
        RebuildPointsFromDescription();
        m_Holder.CompleteFromDescription();
    }
    ReleaseDescription(pPrevious);
    return points;
}

void CUGOOnSheet::RebuildTextPoints()
{
    CUGOImplementation::RebuildTextPoints();
    if (!GetDescription())
        return;
    // The symbol took its use when it took the description; another here would never be given
    // back and keep the description cached for ever.
    RebuildPointsFromDescription();
    m_Holder.ReconcileWithDescription();
}

std::uint32_t CUGOOnSheet::SetOrientation(Draxon::IDocument* pDocument, std::int32_t nCode)
{
    SetOrientationCode(nCode);
    FillTextPoints();
    RebuildPointsFromDescription();
    if (GetReference() == 0)
        return 0xFFFFFFFFu;
    return Rebuild(pDocument);
}

void CUGOOnSheet::FillDrawRequest(CPointPairRecord& request)
{
    m_DrawValues.clear();
    m_Holder.FillValueMap(m_DrawValues);
    request.pValues = &m_DrawValues;
}

std::uint32_t CUGOOnSheet::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    const std::uint32_t nReference = CUGOImplementation::Draw(pDocument, bBind);
    UpdateZone();
    UpdateViewName();
    return nReference;
}

std::uint32_t CUGOOnSheet::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = CUGOImplementation::Rebuild(pDocument);
    UpdateZone();
    UpdateViewName();
    m_bNeedsRedraw = 0;
    return nReference;
}

void CUGOOnSheet::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t /*nReference*/)
{
    CUGOImplementation::UpdatePlacement(pDocument, 0xFFFFFFFFu);
    UpdateZone();
    UpdateViewName();
}

void CUGOOnSheet::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    CUGOImplementation::SyncFromHost(pDocument, nReference);
    UpdateZone();
    UpdateViewName();
    if (nReference == 0 || nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    ReadPointsFromHost(nReference, kClampPointKey, m_ClampPoints);
    ReadPointsFromHost(nReference, kMechanicalPointKey, m_MechanicalPoints);
}

void CUGOOnSheet::ReadPointsFromHost(std::uint32_t nReference, std::int32_t nKey,
                                     std::vector<CDPointID>& points) const
{
    const CDPoint local = ToLocal(GetBasePoint());
    for (CDPointID& p : points) {
        const std::uint32_t nPoint =
            FindSubObjectByAttribute(nReference, std::int32_t(Draxon::EObjType::Point), nKey, p.id);
        Draxon::IDrawingObject* pObject = HostDrawingObject(nPoint);
        if (!pObject || pObject->Data().points.empty())
            continue;
        const QPointF at = pObject->Data().points.front();
        p.point = CDPoint(at.x(), at.y()) - local;
    }
}

std::unique_ptr<CUGOPointsBase> CUGOOnSheet::CreatePointCollector()
{
    return std::make_unique<CUGOPoints>(this);
}

void CUGOOnSheet::ShowHotPoints(Draxon::IDocument* pDocument, bool bNotCircuit, std::int32_t nShow)
{
    CUGOPoints points(this);
    if (nShow != 0) {
        // Outside circuit diagrams the markers check what is connected at each point.
        points.DrawMarkers(pDocument, kClampPointMode, bNotCircuit, nullptr);
        return;
    }
    points.EraseMarkers(pDocument, kClampPointMode, nullptr);
    for (const std::uint32_t nReference : AuxiliaryObjects())
        DeleteDrawingObject(nReference);
    AuxiliaryObjects().clear();
}

CDPoint CUGOOnSheet::GetClampPoint(std::int32_t nClamp) const
{
    CDPoint point;
    CUGOPoints(const_cast<CUGOOnSheet*>(this))
        .GetPoint(kClampPointMode, std::uint32_t(nClamp), point);
    return point;
}

const CObjectParserDB* CUGOOnSheet::GetTextFieldParser() const
{
    return GetDescription() ? &GetDescription()->m_Graphics : nullptr;
}

std::optional<CFontSettings> CUGOOnSheet::FieldStyle(const QString& sFieldName,
                                                     bool bOnlyIfChanged) const
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    CDocumentBase* pDocument = GetSheet() ? GetSheet()->GetDocument() : nullptr;
    if (!pParser || !pDocument)
        return std::nullopt;
    // Apparatus keep no description with attributes yet: no field is taken for one of its
    // attributes, and ordinary fields take the user font.
    return DocumentFieldStyle(sFieldName, bOnlyIfChanged, *pParser, pDocument->GetSettings(),
                              [](const QString&) { return false; });
}

void CUGOOnSheet::ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    if (const std::optional<CFontSettings> font = FieldStyle(value.GetFieldName(), bOnlyIfChanged))
        value.SetStyle(*font);
}

QString CUGOOnSheet::GetLocationText() const
{
    QString sText;
    const QString sSheet = GetSheet() ? GetSheet()->GetName() : QString();
    if (!sSheet.isEmpty()) {
        sText = sSheet;
        if (!m_sViewName.isEmpty())
            sText += QLatin1Char('.') + m_sViewName;
    } else {
        sText = m_sViewName;
    }
    if (!m_sZone.isEmpty())
        sText += (sText.isEmpty() ? QStringLiteral("Зона ") : QStringLiteral(", Зона ")) + m_sZone;
    return sText;
}

void CUGOOnSheet::UpdateZone()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument)
        return;
    double x = GetBasePoint().x;
    double y = GetBasePoint().y;
    if (x == 0.0)
        x = 1.0;
    if (y == 0.0)
        y = 1.0;
    std::int32_t nCount = 0;
    const QString sZone = HostZoneText(pDocument, x, y, nCount);
    m_sZone = nCount == 0 || nCount == -1 ? QString() : sZone;
}

void CUGOOnSheet::UpdateViewName()
{
    if (!GetSheet())
        return;
    const int nView = GetSheet()->FindViewAtPoint(QPointF(GetBasePoint().x, GetBasePoint().y));
    if (nView >= 0)
        m_sViewName = GetSheet()->GetViewName(nView);
    if (m_sViewName.isEmpty())
        m_sViewName = QStringLiteral("1");
}

template <class Fn>
void CUGOOnSheet::ForEachBoundClampNumberField(Fn&& fn)
{
    if (!GetDescription())
        return;
    const CObjectParserE3& graphics = GetDescription()->m_Graphics;
    const QString& sClampNumber = ClampFieldKinds()[1].sName;
    for (const CTextFieldDef& field : graphics.TextFields()) {
        const auto nClamp = std::int32_t(field.nNumber);
        if (graphics.GetFieldValue(field.sName) != sClampNumber || GetClampNames(nClamp).isEmpty())
            continue;
        if (CTextFieldValueDB* pValue = m_Holder.FindValue(field.sName))
            fn(nClamp, *pValue);
    }
}

CUGOOnSheet::ClampNumberTexts CUGOOnSheet::GetClampNumberTexts()
{
    ClampNumberTexts texts;
    ForEachBoundClampNumberField([&](std::int32_t nClamp, CTextFieldValueDB& value) {
        QStringList parts = value.GetText().split(QLatin1Char(','));
        if (parts.back().isEmpty())
            parts.removeLast();
        texts.emplace_back(nClamp, parts);
    });
    return texts;
}

void CUGOOnSheet::SetClampNumberTexts(const ClampNumberTexts& texts)
{
    ForEachBoundClampNumberField([&](std::int32_t nClamp, CTextFieldValueDB& value) {
        QString sText;
        for (const auto& [nEntryClamp, parts] : texts)
            if (nEntryClamp == nClamp)
                sText += parts.join(QLatin1Char(','));
        value.SetText(sText);
    });
}

void CUGOOnSheet::Save(omemstream& out) const
{
    CUGOImplementation::Save(out);
    m_Holder.Save(out);
    WriteCDPointIDList(out, m_ClampPoints);
    WriteCDPointIDList(out, m_MechanicalPoints);
    WriteString(out, m_sZone);
    WriteString(out, m_sViewName);
    WriteValue(out, m_bNeedsRedraw);
    WriteValue(out, m_pApparatus ? m_pApparatus->GetID() : std::uint32_t(0));
}

bool CUGOOnSheet::Load(CProjectLoadStruct& ls)
{
    const bool bLoaded = CUGOImplementation::Load(ls);
    if (ls.m_nVersion < 127)
        return bLoaded;
    imemstream& in = ls.m_stream;
    m_Holder.Load(in, ls.m_nVersion);
    std::vector<CDPointID> clamps;
    ReadCDPointIDList(in, clamps);
    ReadCDPointIDList(in, m_MechanicalPoints);
    ReadString(in, m_sZone);
    if (ls.m_nVersion >= 242)
        ReadString(in, m_sViewName);
    if (ls.m_nVersion >= 261)
        ReadValue(in, m_bNeedsRedraw);
    std::uint32_t nApparatus = 0;
    ReadValue(in, nApparatus);
    ThrowIfShortSymbolRecord(in, GetID());
    SetClampPoints(clamps);
    if (nApparatus == 0)
        return bLoaded;
    m_pApparatus = ls.m_pProject ? ls.m_pProject->GetAppContainer().Find(nApparatus) : nullptr;
    if (!m_pApparatus)
        ls.m_messages << QStringLiteral("Символ %1 (вид %2) ссылается на отсутствующий аппарат "
                                        "%3 и удален.")
                             .arg(GetID())
                             .arg(GetKind())
                             .arg(nApparatus);
    return bLoaded && m_pApparatus;
}
