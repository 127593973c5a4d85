#include "main/symbols/ugoe7.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/bco.h"
#include "main/items/ugoe7container.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/tables/clampfieldkinds.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"

const QString& CUGOE7::DesignationField()
{
    static const QString s = QStringLiteral("БЦО аппарата");
    return s;
}

const QString& CUGOE7::PartDesignationField()
{
    static const QString s = QStringLiteral("БЦО составной части");
    return s;
}

const QString& CUGOE7::LabelField()
{
    static const QString s = QStringLiteral("Надпись");
    return s;
}

CUGOE7::CUGOE7(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
               CUGOE7Container* pContainer, std::int32_t nSurfaceView)
    : CUGOE7(nullptr, nID, pSheet, point, pContainer, nSurfaceView)
{
}

CUGOE7::CUGOE7(CApparatus* pApparatus, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
               CUGOE7Container* pContainer, std::int32_t nSurfaceView)
    : CUGOBase(kKindIndex, nID, pSheet, point), m_pApparatus(pApparatus), m_pContainer(pContainer),
      m_nSurfaceView(nSurfaceView)
{
    InitHolder();
}

CUGOE7::CUGOE7(const CUGOE7& other)
    : CUGOBase(other), CCommonContainerItemBase<CUGOE7Container>(other), ITextFieldOwner(other),
      m_pContainer(other.m_pContainer), m_nSurfaceView(other.m_nSurfaceView),
      m_pDescription(other.m_pDescription), m_Images(other.m_Images)
{
    InitHolder();
    Assign(other);
    m_nSecondFlag = 0;
    m_dStripHeight = 0.0;
    m_dStripWidth = 0.0;
}

void CUGOE7::InitHolder()
{
    m_Holder.SetOwner(this);
}

void CUGOE7::Assign(const CUGOE7& other)
{
    if (&other == this)
        return;
    m_bListsCached = other.m_bListsCached;
    m_SurfaceViews = other.m_SurfaceViews;
    m_nOverlap = other.m_nOverlap;
    m_nSurfaceView = other.m_nSurfaceView;
    m_nMountingSide = other.m_nMountingSide;
    m_nViewNumber = other.m_nViewNumber;
    m_nOrientation = other.m_nOrientation;
    m_pApparatus = other.m_pApparatus;
    m_pTerminal = other.m_pTerminal;
    m_TextPositions = other.m_TextPositions;
    m_Holder = other.m_Holder;
    m_sZone = other.m_sZone;
    m_sViewName = other.m_sViewName;
    m_bIsApparatus = other.m_bIsApparatus;
    m_bDuplicate = other.m_bDuplicate;
    m_bTransient = other.m_bTransient;
    m_bRedrawPending = other.m_bRedrawPending;
    m_bShowDesignation = other.m_bShowDesignation;
}

std::unique_ptr<CUGOE7> CUGOE7::Clone() const
{
    auto pClone =
        std::make_unique<CUGOE7>(GetID(), GetSheet(), GetBasePoint(), m_pContainer, m_nSurfaceView);
    pClone->m_nViewNumber = m_nViewNumber;
    pClone->m_pDescription = m_pDescription;
    pClone->CopyPlacementFrom(*this);
    pClone->Assign(*this);
    return pClone;
}

void CUGOE7::SetID(std::uint32_t nID)
{
    if (CUGOE7Container* pContainer = GetItemContainer())
        pContainer->ChangeKey(this, nID);
    CUGOBase::SetID(nID);
}

const std::vector<CDPointID>& CUGOE7::GetClampPoints() const
{
    static const std::vector<CDPointID> none;
    return none;
}

CProject* CUGOE7::GetProject() const
{
    return m_pContainer ? m_pContainer->GetOwner() : nullptr;
}

const CObjectParserDB* CUGOE7::GetTextFieldParser() const
{
    return GetView();
}

void CUGOE7::ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    const CObjectParserE7* pView = GetView();
    CDocumentBase* pDocument = GetSheet() ? GetSheet()->GetDocument() : nullptr;
    if (!pView || !pDocument)
        return;
    // A field of no clamp-field kind takes the database fields' style for a database value.
    const bool bDatabaseValue = value.GetKind() == 2;
    ApplyDocumentFieldStyle(value, bOnlyIfChanged, *pView, pDocument->GetSettings(),
                            [bDatabaseValue](const QString&) { return bDatabaseValue; });
}

CObjectParserE7* CUGOE7::GetView() const
{
    return m_pDescription ? m_pDescription->GetView(m_nViewNumber) : nullptr;
}

CDPoint CUGOE7::GetViewAnchor() const
{
    return m_pDescription ? m_pDescription->GetViewBasePoint(m_nViewNumber, int(m_nMountingSide))
                          : CDPoint();
}

CApparatus* CUGOE7::GetRootApparatus() const
{
    return m_pApparatus ? m_pApparatus->GetRootApparatus() : nullptr;
}

bool CUGOE7::HasMounting() const
{
    return m_pDescription &&
           m_pDescription->GetView(m_nMountingSide != 0 ? CAppE7Description::kRearFastening
                                                        : CAppE7Description::kFrontFastening);
}

CUGOE7::TextPositions CUGOE7::ViewTextPositions() const
{
    TextPositions positions;
    if (const CObjectParserE7* pView = GetView()) {
        CTextPointList points;
        pView->FillTextPoints(points, 0);
        for (std::size_t i = 0; i < points.size(); ++i)
            positions.emplace_back(points[i].second, std::uint32_t(i));
    }
    return positions;
}

void CUGOE7::RecalcTextPositions()
{
    if (GetView())
        m_TextPositions = ViewTextPositions();
}

void CUGOE7::SetDescription(CAppE7Description* pDescription)
{
    m_pDescription = pDescription;
    if (!GetView())
        return;
    m_TextPositions = ViewTextPositions();
    m_Holder.CompleteFromDescription();
}

void CUGOE7::SetDesignationField(const QString& sText)
{
    CObjectParserE7* pView = GetView();
    if (!pView || !pView->FindNamedTextField(DesignationField()))
        return;
    m_Holder.SetValue(1, DesignationField(), m_bShowDesignation ? sText : QString(), false);
}

void CUGOE7::SetPartDesignationField(const QString& sText, QStringList& usedNames)
{
    CObjectParserE7* pView = GetView();
    if (!pView)
        return;
    // The lookup adds the field's name to the used ones: successive parts fill successive fields.
    CTextItem* pField = pView->FindNamedTextField(PartDesignationField(), &usedNames);
    if (!pField)
        return;
    m_Holder.SetValue(1, pField->sFieldName, m_bShowDesignation ? sText : QString(), false);
}

void CUGOE7::SetLabelField(const QString& sText, bool bVisible, bool bKindFlag)
{
    CObjectParserE7* pView = GetView();
    if (!pView || !pView->FindNamedTextField(LabelField()))
        return;
    m_Holder.SetValueWithVisibility(LabelField(), sText, bKindFlag ? 1 : 3, bVisible);
}

void CUGOE7::SetApparatus(CApparatus* pApparatus)
{
    m_pApparatus = pApparatus;
    if (!pApparatus)
        return;
    SetDesignationField(pApparatus->GetFullBCOText(nullptr));
    QStringList usedNames;
    for (const CPart& part : pApparatus->GetParts())
        if (part.GetDescription() && part.GetDescription()->m_nType != 0)
            SetPartDesignationField(part.GetDescription()->m_strName, usedNames);
}

void CUGOE7::SetTerminal(CTerminal* pTerminal)
{
    m_pTerminal = pTerminal;
    if (pTerminal)
        SetDesignationField(pTerminal->GetFullMark(false));
}

void CUGOE7::RefreshDesignation()
{
    if (m_pApparatus)
        SetDesignationField(m_pApparatus->GetFullBCOText(nullptr));
    else if (m_pTerminal)
        SetDesignationField(m_pTerminal->GetFullMark(false));
}

void CUGOE7::RefreshTextFields()
{
    CObjectParserE7* pView = GetView();
    if (m_pApparatus) {
        if (m_bShowDesignation)
            SetApparatus(m_pApparatus);
        if (pView && pView->FindNamedTextField(LabelField()))
            if (CTextFieldValueDB* pLabel = m_Holder.FindValue(LabelField()))
                m_Holder.SetValue(1, LabelField(), pLabel->GetText(), false);
        if (pView)
            for (const CTextFieldDef& field : pView->TextFields()) {
                if (GetClampFieldType(pView->GetFieldValue(field.sName)) != 0)
                    continue;
                CTextFieldValueDB* pValue = m_Holder.FindValue(field.sName);
                if (pValue && pValue->GetKind() != 2)
                    m_Holder.SetValue(3, field.sName, pValue->GetText(), false);
            }
    } else if (m_pTerminal) {
        SetDesignationField(m_pTerminal->GetFullMark(false));
    } else {
        m_Holder.CompleteFromDescription();
        m_Holder.ClearDatabaseFields();
    }
}

void CUGOE7::RefreshViewName()
{
    if (CGraphSheet* pSheet = GetSheet()) {
        const CDPoint anchor = GetAbsoluteAnchor();
        const int nView = pSheet->FindViewAtPoint(QPointF(anchor.x, anchor.y));
        if (nView >= 0)
            m_sViewName = pSheet->GetViewName(nView);
    }
    if (m_sViewName.isEmpty())
        m_sViewName = QStringLiteral("1");
}

void CUGOE7::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteValue(out, m_pDescription ? m_pDescription->GetGUID() : QUuid());
    WriteValue(out, std::uint32_t(m_nOrientation));
    WriteValue(out, m_nViewNumber);
    WriteValue(out, m_nMountingSide);
    WriteCDPoint(out, CDPoint());
    WriteValue(out, std::uint32_t(m_TextPositions.size()));
    for (const CDPointID& position : m_TextPositions) {
        WriteValue(out, position.id);
        WriteCDPoint(out, position.point);
    }
    // An apparatus keeps its identifier whatever it is; the "is apparatus" flag tells them apart.
    std::uint32_t nOwner = 0;
    if (m_pApparatus)
        nOwner = m_pApparatus->GetID();
    else if (m_pTerminal)
        nOwner = m_pTerminal->GetID() + kStripOwnerBase;
    WriteValue(out, nOwner);
    WriteValue(out, std::uint32_t(m_nSurfaceView));
    m_Holder.Save(out);
    WriteString(out, m_sZone);
    WriteString(out, m_sViewName);
    WriteValue(out, m_bIsApparatus);
    WriteValue(out, m_nSecondFlag);
    WriteValue(out, m_dStripHeight);
    WriteValue(out, m_dStripWidth);
    WriteValue(out, m_bDuplicate);
    WriteValue(out, m_bRedrawPending);
    WriteValue(out, m_bShowDesignation);
}

namespace {

[[noreturn]] void ThrowMalformed(std::uint32_t nID, const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись изображения %1 "
                                     "не читается (%2).")
                          .arg(nID)
                          .arg(sWhat));
}

} // namespace

bool CUGOE7::Load(CProjectLoadStruct& ls)
{
    const bool bPlaced = CUGOBase::Load(ls);
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    const std::uint32_t nID = GetID();

    QUuid guid;
    if (v >= kGuidVersion) {
        ReadValue(in, guid);
    } else {
        std::uint32_t nRecord = 0;
        ReadValue(in, nRecord);
        ThrowIfShortSymbolRecord(in, nID);
        guid = GetGUIDOfSymbolRecord(std::int32_t(nRecord));
    }
    std::uint32_t nOrientation = 0;
    std::uint32_t nView = 0;
    std::uint32_t nSide = 0;
    ReadValue(in, nOrientation);
    ReadValue(in, nView);
    if (v >= kMountingVersion) {
        ReadValue(in, nSide);
        CDPoint unused;
        ReadCDPoint(in, unused);
    }
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    ThrowIfShortSymbolRecord(in, nID);
    if (nOrientation >= 16)
        ThrowMalformed(nID, QStringLiteral("ориентация %1").arg(nOrientation));
    if (nView > kLastViewIndex)
        ThrowMalformed(nID, QStringLiteral("вид %1").arg(nView));
    // A key and a point per text position.
    if (std::uint64_t(nCount) * 20 > in.remaining())
        ThrowMalformed(nID, QStringLiteral("число текстов %1").arg(nCount));
    TextPositions positions;
    positions.reserve(nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nKey = 0;
        CDPoint point;
        ReadValue(in, nKey);
        ReadCDPoint(in, point);
        positions.emplace_back(point, nKey);
    }
    std::uint32_t nOwner = 0;
    std::uint32_t nSurfaceView = 0;
    ReadValue(in, nOwner);
    ReadValue(in, nSurfaceView);
    ThrowIfShortSymbolRecord(in, nID);
    if (v <= kLastUnkeptSurfaceView)
        nSurfaceView = 0;
    m_Holder.Load(in, v);
    if (v >= kZoneVersion)
        ReadString(in, m_sZone);
    if (v >= kViewNameVersion)
        ReadString(in, m_sViewName);
    if (v >= kIsApparatusVersion)
        ReadValue(in, m_bIsApparatus);
    if (v >= kSecondFlagVersion)
        ReadValue(in, m_nSecondFlag);
    if (v >= kStripSizeVersion) {
        ReadValue(in, m_dStripHeight);
        ReadValue(in, m_dStripWidth);
    }
    if (v >= kDuplicateVersion)
        ReadValue(in, m_bDuplicate);
    if (v >= kRedrawVersion)
        ReadValue(in, m_bRedrawPending);
    if (v >= kShowDesignationVersion)
        ReadValue(in, m_bShowDesignation);
    ThrowIfShortSymbolRecord(in, nID);

    m_nOrientation = std::int32_t(nOrientation);
    m_nViewNumber = nView;
    m_nMountingSide = nSide;
    m_nSurfaceView = std::int32_t(nSurfaceView);
    m_TextPositions = std::move(positions);

    CProject* pProject = ls.m_pProject;
    CAppE7Description* pDescription = pProject ? pProject->GetAE7DContainer().Find(guid) : nullptr;
    m_pDescription = pDescription;
    // From the "is apparatus" flag on, an apparatus is known by the flag whatever its identifier.
    m_pApparatus = nullptr;
    m_pTerminal = nullptr;
    const bool bApparatusOwner =
        (v >= kIsApparatusVersion && m_bIsApparatus != 0) || nOwner < kStripOwnerBase;
    if (pProject && nOwner != 0) {
        if (bApparatusOwner)
            m_pApparatus = pProject->GetAppContainer().Find(nOwner);
        else if (nOwner > kStripOwnerBase)
            m_pTerminal =
                pProject->GetTerminalContainer().GetTerminalByID(nOwner - kStripOwnerBase);
    }
    m_Holder.SetOwner(this);

    QString sMissing;
    if (!pDescription)
        sMissing = QStringLiteral("описание видов %1").arg(guid.toString(QUuid::WithoutBraces));
    else if (nOwner == 0)
        sMissing = QStringLiteral("владелец");
    else if (nOwner != kStripOwnerBase && !m_pApparatus && !m_pTerminal)
        sMissing = bApparatusOwner ? QStringLiteral("аппарат %1").arg(nOwner)
                                   : QStringLiteral("клеммник %1").arg(nOwner - kStripOwnerBase);
    if (!sMissing.isEmpty())
        ls.m_messages << QStringLiteral("Изображение %1 на чертеже расположения ссылается на "
                                        "отсутствующий объект (%2) и удалено.")
                             .arg(nID)
                             .arg(sMissing);
    return bPlaced && sMissing.isEmpty();
}
