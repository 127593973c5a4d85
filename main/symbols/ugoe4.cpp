#include "main/symbols/ugoe4.h"

#include "platform/core/cp1251.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/cable.h"
#include "main/items/cabledescription.h"
#include "main/items/part.h"
#include "main/items/partdescription.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/conpointat.h"
#include "main/lines/documentsetting.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3description.h"
#include "main/symbols/ugoe4refreshscope.h"
#include "main/tables/clampfieldkinds.h"
#include "main/terminals/clamp.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/cp1251.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kWiringDiagram = 2;
constexpr std::int32_t kGeneralDiagram = 3;
// Lines of this kind carry no wire of their own.
constexpr std::int32_t kSkippedLineKind = 3;

const QString& AddressLinkKind()
{
    static const QString sKind = QStringLiteral("Адресная ссылка");
    return sKind;
}

const QString& DesignationKind()
{
    static const QString sKind = QStringLiteral("БЦО аппарата");
    return sKind;
}

const QString& ClampNumberKind()
{
    static const QString sKind = QStringLiteral("Номер зажима");
    return sKind;
}

CProject* ProjectOf(const CUGOE4Container* pOwner)
{
    return pOwner ? pOwner->GetOwner() : nullptr;
}

// Both without a surface, or both on the surface of one identifier.
bool SamePlace(const CESurface* p, const CESurface* s)
{
    return (!p && !s) || (p && s && p->GetID() == s->GetID());
}

// The cable's description texts when it is a single-core cable; empty otherwise.
QString CableText(const CRealConnectionBase& wire)
{
    const CCable* pCable = wire.GetCable();
    const CCableDescription* pDescription = pCable ? pCable->GetDescription() : nullptr;
    if (!pDescription || pCable->HasSeveralCores())
        return QString();
    return pDescription->m_strGroup + u' ' + pDescription->m_strName + u' ' +
           pDescription->m_strGost;
}

const CApparatus* ApparatusOf(const CRealConnectionBase::CCOA& end)
{
    return end.GetPart() ? end.GetPart()->GetApparatus() : nullptr;
}

void AddOnce(std::vector<CPU*>& nets, CPU* pNet)
{
    if (pNet && std::ranges::find(nets, pNet) == nets.end())
        nets.push_back(pNet);
}

// The part of the first keyed clamp entry of the name and number that the apparatus has.
CPart* FindClampPartOfImage(CApparatus* pApparatus, const CUGOInAppDescription* pImage,
                            const QString& sName, std::int32_t nClamp)
{
    if (!pImage || !pApparatus)
        return nullptr;
    for (const auto& entry : pImage->m_ClampReferences)
        if (entry.nNumber == nClamp && entry.strName == sName && !entry.guid.isNull())
            if (CPart* pPart = pApparatus->FindPartByItemGUID(entry.guid))
                return pPart;
    return nullptr;
}

// The clamp's name when the image gives it exactly one.
QString SingleClampName(const CUGOInAppDescription* pImage, std::int32_t nClamp)
{
    const QString* pName = nullptr;
    if (pImage)
        for (const auto& entry : pImage->m_ClampReferences)
            if (entry.nNumber == nClamp) {
                if (pName)
                    return {};
                pName = &entry.strName;
            }
    return pName ? *pName : QString();
}

} // namespace

CUGOE4::CUGOE4(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
               CUGOE4Container* pOwner, const QUuid& partKey)
    : CUGOOnSheet(kKindIndex, nID, ProjectOf(pOwner), pSheet, point), m_PartKey(partKey),
      m_pOwner(pOwner), m_Marking(this)
{
}

CUGOE4::CUGOE4(const CUGOE4& other)
    : CUGOOnSheet(other), CCommonContainerItemBase(other), m_sDesignation(other.m_sDesignation),
      m_bDesignationShown(other.m_bDesignationShown), m_PartKey(other.m_PartKey),
      m_bMarkingShown(other.m_bMarkingShown), m_pOwner(other.m_pOwner), m_Marking(this)
{
    m_Marking = other.m_Marking;
}

void CUGOE4::CopyFrom(const CUGOE4& other)
{
    CopyImplementationFrom(other);
    CopyOnSheetFrom(other);
    m_sDesignation = other.m_sDesignation;
    m_Marking = other.m_Marking;
    m_PartKey = other.m_PartKey;
    m_bMarkingShown = other.m_bMarkingShown;
    m_bDesignationShown = other.m_bDesignationShown;
    NotifyContainer();
}

void CUGOE4::SetID(std::uint32_t nID)
{
    if (CUGOE4Container* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOOnSheet::SetID(nID);
}

CUGOE3Description* CUGOE4::FindDescription(const QUuid& guid)
{
    return FindCachedDescription(GetProject(), kKindIndex, guid);
}

const CTextPointRecords& CUGOE4::SetDescription(CUGOE3Description* pDescription)
{
    const CTextPointRecords& points = CUGOOnSheet::SetDescription(pDescription);
    NotifyContainer();
    return points;
}

void CUGOE4::NotifyContainer()
{
    if (CUGOE4Container* pContainer = GetItemContainer())
        pContainer->InvalidateLookups();
}

std::uint32_t CUGOE4::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    const std::uint32_t nReference = CUGOOnSheet::Draw(pDocument, bBind);
    PlaceMarking(pDocument, nReference, bBind);
    return nReference;
}

std::uint32_t CUGOE4::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = CUGOOnSheet::Rebuild(pDocument);
    PlaceMarking(pDocument, nReference, true);
    if (m_pOwner)
        m_pOwner->RemovePendingRedraw(GetID());
    return nReference;
}

void CUGOE4::PlaceMarking(Draxon::IDocument* pDocument, std::uint32_t nReference, bool bBind)
{
    m_Marking.SetAnchor(GetMarkingAnchor());
    if (m_bMarkingShown && pDocument && nReference != 0)
        m_Marking.Draw(pDocument, nReference, bBind);
}

void CUGOE4::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    const CDPoint before = GetMarkingAnchor();
    CUGOOnSheet::SyncFromHost(pDocument, nReference);
    if (pDocument)
        m_Marking.MoveBy(pDocument, GetMarkingAnchor() - before);
}

void CUGOE4::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    const CDPoint before = GetMarkingAnchor();
    CUGOOnSheet::UpdatePlacement(pDocument, nReference);
    if (pDocument)
        m_Marking.MoveBy(pDocument, GetMarkingAnchor() - before);
}

CDPoint CUGOE4::GetMarkingAnchor() const
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    const CTextFieldDef* pField = pParser ? pParser->FindTextField(DesignationKind(), 0) : nullptr;
    if (!pField)
        return CDPoint();
    const auto& fields = pParser->TextFields();
    const CTextPointRecords& points = GetTextPoints();
    if (points.size() != fields.size())
        return CDPoint();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].sName != pField->sName)
            continue;
        CDPoint at = points[i].point;
        const std::size_t nVariant = std::size_t(GetOrientation()) % kOrientationVariants;
        const std::int32_t nAlign = fields[i].placements[nVariant].nAlign;
        if (nAlign == 1)
            at.x -= 5.5;
        else if (nAlign == 2)
            at.x -= 11.0;
        at.y += 6.0;
        return at;
    }
    return CDPoint();
}

double CUGOE4::SnapToClamp(double dMaximum, CDPoint& point)
{
    std::vector<CDPointID> points;
    if (const auto pCollector = CreatePointCollector())
        pCollector->CollectPoints(kClampMode, points);
    double dBest = DBL_MAX;
    const CDPointID* pBest = nullptr;
    for (const CDPointID& p : points) {
        const double d = std::hypot(p.point.x - point.x, p.point.y - point.y);
        if (d < dMaximum && d < dBest) {
            dBest = d;
            pBest = &p;
        }
    }
    if (!pBest)
        return -1.0;
    point = pBest->point;
    return dBest;
}

std::unique_ptr<CUGOImplementation> CUGOE4::Clone() const
{
    auto pClone = std::make_unique<CUGOE4>(GetID(), GetSheet(), GetBasePoint(), m_pOwner);
    pClone->SetDescription(GetDescription());
    pClone->CopyFrom(*this);
    return pClone;
}

CUGOInAppDescription* CUGOE4::FindDescriptionPart(bool bByKey) const
{
    CApparatus* pApparatus = GetApparatus();
    CAppDescription* pDescription = pApparatus ? pApparatus->GetDescription() : nullptr;
    if (!pDescription)
        return nullptr;
    if (bByKey && !m_PartKey.isNull())
        return pDescription->FindUGOInApp(m_PartKey);
    const QUuid own = GetDescription() ? GetDescription()->GetGUID() : QUuid();
    for (auto* pList : {&pDescription->GetCircuitImages(), &pDescription->GetConnectionImages(),
                        &pDescription->GetLayoutImages()})
        for (CUGOInAppDescription& image : *pList)
            if (image.m_symbol == own)
                return &image;
    return nullptr;
}

template <class Fn>
void CUGOE4::ForEachClampEntry(std::int32_t nClamp, Fn&& fn) const
{
    if (const CUGOInAppDescription* pPart = FindDescriptionPart(true))
        for (const auto& entry : pPart->m_ClampReferences)
            if (entry.nNumber == nClamp)
                fn(entry);
}

bool CUGOE4::HasClampName(std::int32_t nClamp, const QString& sName) const
{
    bool bFound = false;
    ForEachClampEntry(nClamp, [&](const auto& entry) { bFound |= entry.strName == sName; });
    return bFound;
}

QStringList CUGOE4::GetClampNames(std::int32_t nClamp) const
{
    QStringList names;
    ForEachClampEntry(nClamp, [&](const auto& entry) { names << entry.strName; });
    return names;
}

std::vector<QUuid> CUGOE4::GetClampKeys(std::int32_t nClamp) const
{
    std::vector<QUuid> keys;
    ForEachClampEntry(nClamp, [&](const auto& entry) { keys.push_back(entry.guid); });
    return keys;
}

CPart* CUGOE4::FindClampPart(std::int32_t nClamp) const
{
    const std::vector<QUuid> keys = GetClampKeys(nClamp);
    return GetApparatus() && !keys.empty() ? GetApparatus()->FindPartByItemGUID(keys.front())
                                           : nullptr;
}

std::vector<std::int32_t> CUGOE4::GetDescriptionClamps() const
{
    std::vector<std::int32_t> numbers;
    if (const CUGOInAppDescription* pPart = FindDescriptionPart(true))
        for (const auto& entry : pPart->m_ClampReferences)
            numbers.push_back(entry.nNumber);
    return numbers;
}

CPart* CUGOE4::FindClampPartByName(const QString& sName, std::int32_t nClamp) const
{
    return FindClampPartOfImage(GetApparatus(), FindDescriptionPart(true), sName, nClamp);
}

void CUGOE4::SetApparatus(CApparatus* pApparatus)
{
    SetApparatusPointer(pApparatus);
    RefreshTexts();
}

void CUGOE4::SetBCOText(const QString& sText)
{
    m_sDesignation = sText;
    const CObjectParserDB* pParser = GetTextFieldParser();
    if (const CTextFieldDef* pField =
            pParser ? pParser->FindTextField(DesignationKind(), 0) : nullptr)
        GetHolder().SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS, pField->sName,
                             m_bDesignationShown ? m_sDesignation : QString(), false);
    NotifyContainer();
}

void CUGOE4::RefreshTexts()
{
    CApparatus* pApparatus = GetApparatus();
    if (!pApparatus) {
        GetHolder().CompleteFromDescription();
        GetHolder().ClearDatabaseFields();
        return;
    }
    const CUGOInAppDescription* pPart = FindDescriptionPart(true);
    CBCO designation = pApparatus->GetFullBCO();
    designation.SetCodes(designation.GetCode(), pPart ? pPart->GetContactText() : QString());
    designation.Update();
    SetBCOText(designation.GetText());

    const CObjectParserDB* pParser = GetTextFieldParser();
    CTFHolderOnSheet& holder = GetHolder();
    if (pParser) {
        for (const CTextFieldDef& field : pParser->TextFields()) {
            if (pParser->GetFieldValue(field.sName) != ClampNumberKind())
                continue;
            const std::int32_t nClamp = std::int32_t(field.nNumber);
            const bool bShared = pPart && pPart->IsSharedClamp(nClamp);
            if (bShared)
                continue;
            const QStringList names = GetClampNames(nClamp);
            holder.SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, field.sName,
                            names.isEmpty() ? QString() : names.front(), false);
        }
        static const QString sLabel = QStringLiteral("Надпись");
        if (const CTextFieldDef* pLabel = pParser->FindTextField(sLabel, 0))
            if (const CTextFieldValueDB* pValue = holder.FindValue(pLabel->sName))
                holder.SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS, pLabel->sName,
                                pValue->GetText(), false);
    }
    if (pPart)
        for (const auto& ref : pPart->m_PartReferences) {
            const CPart* pApparatusPart = pApparatus->FindPartByGUID(ref.part);
            if (pApparatusPart && pApparatusPart->GetDescription() &&
                pApparatusPart->GetDescription()->m_nType != 0 &&
                ref.strField != QStringLiteral("БЦО"))
                holder.SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS, ref.strField,
                                pApparatusPart->GetDescription()->m_strName, false);
        }
    if (pParser)
        for (const CTextFieldDef& field : pParser->TextFields()) {
            if (GetClampFieldType(pParser->GetFieldValue(field.sName)) != 0)
                continue;
            const CTextFieldValueDB* pValue = holder.FindValue(field.sName);
            if (pValue && pValue->GetKind() != CTextFieldValueDB::KIND_FROM_DATABASE)
                holder.SetValue(CTextFieldValueDB::KIND_ORDINARY, field.sName, pValue->GetText(),
                                false);
        }
    RefreshClampTexts();
}

CUGOE4::CWireTypeParts CUGOE4::WireTypeParts(const CRealConnectionBase& wire) const
{
    CWireTypeParts parts;
    CProject* pProject = GetProject();
    const CPU* pNet = wire.GetPU();
    const CFunctionalCircuit* pCircuit =
        pProject && pNet
            ? pProject->GetSettings().FindPotentialNodeSettings(pNet->GetFunctionalCircuit())
            : nullptr;
    if (!pCircuit) {
        parts.g = wire.GetCoreName();
        return parts;
    }
    parts.bCircuit = true;
    parts.e = pCircuit->m_sCableName;
    parts.f = pCircuit->m_sText;
    if (wire.GetCable()) {
        parts.g = wire.GetCoreName();
        parts.h = CableText(wire);
    }
    return parts;
}

void CUGOE4::AppendWireType(QString& sText, const CRealConnectionBase& wire) const
{
    const CWireTypeParts parts = WireTypeParts(wire);
    const QString& e = parts.e;
    const QString& g = parts.g;
    if (!parts.bCircuit || e.isEmpty()) {
        if (!sText.isEmpty() && !g.isEmpty())
            sText += u',';
        sText += u' ' + g;
    } else if (g.isEmpty()) {
        sText += u' ';
    } else if (parts.f != g) {
        if (!sText.isEmpty())
            sText += u',';
        sText += u' ' + g;
    } else {
        if (!sText.isEmpty())
            sText += u',';
        sText += u' ' + e;
        if (m_pOwner)
            m_pOwner->CountWireType(parts.Key());
    }
}

void CUGOE4::AppendAddressLink(QString& sText, const CClampWireCache::CWires& wires,
                               CUGOE4RefreshScope& scope, bool bWireTypes) const
{
    CGraphSheet* pSheet = GetSheet();
    CProject* pProject = GetProject();
    const bool bAddress = scope.GetSettings().bAddress;
    const std::int32_t nKind = scope.GetSettings().nDocumentKind;
    const CEComponents& components = pProject->GetEComponents();
    const bool bSurfaceRule = nKind == kWiringDiagram || nKind == kGeneralDiagram;
    // Surfaces matter only where far ends on the symbol's own surface are left out.
    const CESurface* pOwn =
        bAddress && bSurfaceRule ? components.FindApparatusSurface(GetApparatus()) : nullptr;

    const auto appendMarking = [&](const CRealConnectionBase& wire) {
        const CPU* pNet = wire.GetPU();
        const QString sMarking = pNet ? pNet->GetMarking() : QString();
        if (!sMarking.isEmpty()) {
            sText += u'(';
            sText += sMarking;
            sText += u')';
        }
    };
    for (const auto& record : wires.apparatus) {
        const auto& wire = static_cast<const CRealConnectionAA&>(*record.pConnection);
        // Only a wire between two clamps of one apparatus can have both ends on one symbol; the
        // symbol check itself walks the apparatus.
        if (ApparatusOf(wire.GetEnd1()) == ApparatusOf(wire.GetEnd2()) && wire.CheckEndSymbols())
            continue;
        if (bAddress) {
            const auto skip = [&] {
                const CApparatus* pFar =
                    record.pFarEnd->GetPart() && record.pFarEnd->GetPart()->GetApparatus()
                        ? record.pFarEnd->GetPart()->GetApparatus()->GetRootApparatus()
                        : nullptr;
                return SamePlace(components.FindApparatusSurface(pFar), pOwn) ||
                       (nKind == kGeneralDiagram &&
                        (!pFar || !m_pOwner || !m_pOwner->FindApparatusOnSheet(pSheet, *pFar)));
            };
            if (!bSurfaceRule || !skip()) {
                if (!sText.isEmpty())
                    sText += QStringLiteral(", ");
                scope.AppendFarEndText(sText, *record.pFarEnd);
                appendMarking(wire);
            }
        }
        if (bWireTypes)
            AppendWireType(sText, wire);
    }
    CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
    for (const auto& record : wires.terminals) {
        if (bAddress) {
            const auto skip = [&] {
                const CClamp* pClamp = record.pFarEnd->GetClamp();
                return SamePlace(record.pFarEnd->GetSurface(), pOwn) ||
                       (nKind == kGeneralDiagram &&
                        (!pClamp || !tables.FindOnSheet(pSheet, pClamp->GetTerminal())));
            };
            if (!bSurfaceRule || !skip()) {
                if (!sText.isEmpty())
                    sText += QStringLiteral(", ");
                sText += record.pFarEnd->GetText(scope.GetSettings().bDesignation,
                                                 scope.GetSettings().bClampNames);
                appendMarking(*record.pConnection);
            }
        }
        if (bWireTypes)
            AppendWireType(sText, *record.pConnection);
    }
}

void CUGOE4::RefreshClampTexts()
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    CGraphSheet* pSheet = GetSheet();
    CProject* pProject = GetProject();
    if (!pParser || !pSheet)
        return;
    // One read of the sheet's settings for all the clamps.
    std::optional<CUGOE4RefreshScope> local;
    CUGOE4RefreshScope* pScope = CUGOE4RefreshScope::Of(pSheet);
    if (!pScope)
        pScope = &local.emplace(*pSheet);
    else if (pScope->AreClampTextsFresh(this))
        return;
    const bool bAddress = pScope->GetSettings().bAddress;
    const bool bWireTypes = pScope->GetSettings().bWireTypes;
    CTFHolderOnSheet& holder = GetHolder();
    // The shown image is looked up once for all the clamps.
    const CUGOInAppDescription* pImage = FindDescriptionPart(true);
    const std::vector<CDPointID>& clamps = GetClampPointList();
    // One buffer for all the clamps: a text equal to the one held is not copied.
    QString sText;
    for (std::size_t nSlot = 0; nSlot < clamps.size(); ++nSlot) {
        const std::uint32_t nNumber = clamps[nSlot].id;
        const std::int32_t nClamp = std::int32_t(nNumber);
        const CTextFieldDef* pField = pParser->FindTextField(AddressLinkKind(), nNumber);
        if (!pField || nNumber == 0)
            continue;
        const QString sClamp = SingleClampName(pImage, nClamp);
        CPart* pPart = FindClampPartOfImage(GetApparatus(), pImage, sClamp, nClamp);
        sText.resize(0);
        if (pPart && pProject)
            AppendAddressLink(sText,
                              m_clampWires.Get(nSlot, pProject->GetRCContainer(), *pPart, sClamp),
                              *pScope, bWireTypes);
        CTextFieldValueDB* pValue =
            holder.SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, pField->sName,
                            sText.isEmpty() ? QString() : sText, false);
        if (pValue && pPart) {
            pValue->SetAddressShown(bAddress);
            pValue->SetWireTypeShown(bWireTypes);
        }
    }
    pScope->SetClampTextsFresh(this);
    MacroObjectUpdateGuard.m_bUpdated = true;
}

bool CUGOE4::HasAddressTexts() const
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    if (!pParser)
        return false;
    return std::ranges::any_of(GetClampPointList(), [&](const CDPointID& clamp) {
        return clamp.id != 0 && pParser->FindTextField(AddressLinkKind(), clamp.id);
    });
}

bool CUGOE4::ReleaseSheetWireTypes()
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    CGraphSheet* pSheet = GetSheet();
    CProject* pProject = GetProject();
    if (!pParser || !pSheet || !pProject)
        return false;
    CGraphSheet::TextEntries& entries = pSheet->GetTextEntries();
    const CUGOInAppDescription* pImage = FindDescriptionPart(true);
    const std::vector<CDPointID>& clamps = GetClampPointList();
    bool bErased = false;
    // Each counter of the entry loses one until one that was 1 is met: then the entry goes.
    const auto release = [&](const CRealConnectionBase& wire) {
        const CWireTypeParts parts = WireTypeParts(wire);
        if (!parts.IsCounted() || entries.empty())
            return;
        const auto entry = entries.find(VXText::toCp1251(parts.Key()));
        if (entry == entries.end())
            return;
        std::set<std::int32_t> lowered;
        for (const std::int32_t nCount : entry->second) {
            if (nCount == 1) {
                entries.erase(entry);
                bErased = true;
                return;
            }
            lowered.insert(nCount - 1);
        }
        entry->second = std::move(lowered);
    };
    for (std::size_t nSlot = 0; nSlot < clamps.size(); ++nSlot) {
        const std::uint32_t nNumber = clamps[nSlot].id;
        const CTextFieldDef* pField = pParser->FindTextField(AddressLinkKind(), nNumber);
        if (!pField || nNumber == 0)
            continue;
        const CTextFieldValueDB* pValue =
            GetHolder().FindValueOfKind(pField->sName, CTextFieldValueDB::KIND_ADDRESS_REFERENCE);
        if (!pValue || !pValue->IsWireTypeShown())
            continue;
        const std::int32_t nClamp = std::int32_t(nNumber);
        const QString sClamp = SingleClampName(pImage, nClamp);
        CPart* pPart = FindClampPartOfImage(GetApparatus(), pImage, sClamp, nClamp);
        if (!pPart)
            continue;
        const CClampWireCache::CWires& wires =
            m_clampWires.Get(nSlot, pProject->GetRCContainer(), *pPart, sClamp);
        for (const auto& record : wires.apparatus)
            release(*record.pConnection);
        for (const auto& record : wires.terminals)
            release(*record.pConnection);
    }
    return bErased;
}

void CUGOE4::ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    // Within a sheet's refresh the fonts stay: each field of a description is looked up once.
    CUGOE4RefreshScope* pScope = CUGOE4RefreshScope::Of(GetSheet());
    if (!pScope) {
        CUGOOnSheet::ApplyFieldStyle(value, bOnlyIfChanged);
        return;
    }
    if (const CFontSettings* pFont =
            pScope->FieldStyle(GetTextFieldParser(), value.GetFieldName(), bOnlyIfChanged,
                               [&] { return FieldStyle(value.GetFieldName(), bOnlyIfChanged); }))
        value.SetStyle(*pFont);
}

void CUGOE4::Refresh(Draxon::IDocument* pDocument)
{
    RefreshClampTexts();
    if (pDocument)
        RedrawChangedTexts(pDocument);
}

std::vector<CPU*> CUGOE4::CollectForClamp(std::int32_t nClamp)
{
    std::vector<CPU*> nets;
    CApparatus* pApparatus = GetApparatus();
    if (!pApparatus)
        return nets;
    ForEachClampEntry(nClamp, [&](const auto& entry) {
        CPart* pPart = pApparatus->FindPartByItemGUID(entry.guid);
        if (!pPart)
            return;
        std::vector<CUGOE3*> symbols;
        std::int32_t nNumber = 0;
        pPart->GetE3UGOsOfClamp(entry.guid, symbols, &nNumber);
        for (CUGOE3* pSymbol : symbols)
            if (CPU* pNet = pSymbol->GetClampPU(nNumber, entry.strName)) {
                AddOnce(nets, pNet);
                break;
            }
    });
    CProject* pProject = GetProject();
    if (!nets.empty() || !pProject || !m_pOwner)
        return nets;
    const std::vector<CUGOE4*> symbols =
        m_pOwner->GetUGOsByBCO(pApparatus->GetRootApparatus(), m_sDesignation, nullptr);
    for (const std::int32_t nKind : {1, 2, 3}) {
        for (CUGOE4* pSymbol : symbols) {
            CGraphSheet* pSheet = pSymbol->GetSheet();
            if (!pSheet || !pSheet->GetDocument() || pSheet->GetDocument()->GetType() != nKind)
                continue;
            CDPoint at;
            if (!CUGOPoints(pSymbol).GetPoint(kClampMode, std::uint32_t(nClamp), at))
                continue;
            const QStringList names = pSymbol->GetClampNames(nClamp);
            if (names.isEmpty() || !HasClampName(nClamp, names.front()))
                continue;
            const CConPoint* pPoint = FindConPointAt(pProject->GetPContainer(), pSheet, at);
            if (!pPoint || pPoint->GetLines().empty() ||
                std::ranges::any_of(pPoint->GetLines(), [](const CLineBase* pLine) {
                    return pLine->GetLineKind() == kSkippedLineKind;
                }))
                continue;
            if (const CLWire* pWire = pPoint->GetLines().back()->GetLastWire())
                AddOnce(nets, pWire->m_pPU);
        }
        if (!nets.empty())
            break;
    }
    return nets;
}

void CUGOE4::Save(omemstream& out) const
{
    CUGOOnSheet::Save(out);
    WriteString(out, m_sDesignation);
    WriteValue(out, std::uint8_t(m_bMarkingShown));
    WriteValue(out, std::uint8_t(m_bDesignationShown));
    WriteValue(out, m_PartKey);
    m_Marking.Save(out);
}

bool CUGOE4::Load(CProjectLoadStruct& ls)
{
    const bool bBase = CUGOOnSheet::Load(ls);
    imemstream& in = ls.m_stream;
    ReadString(in, m_sDesignation);
    std::uint8_t nFlag = 0;
    if (ls.m_nVersion >= kMarkingShownVersion) {
        ReadValue(in, nFlag);
        m_bMarkingShown = nFlag != 0;
    } else if (GetApparatus()) {
        m_bMarkingShown = GetApparatus()->m_nOldMarking != 0;
    }
    if (ls.m_nVersion >= kDesignationShownVersion) {
        ReadValue(in, nFlag);
        m_bDesignationShown = nFlag != 0;
    }
    if (ls.m_nVersion >= kPartKeyVersion) {
        ReadValue(in, m_PartKey);
    } else if (const CUGOInAppDescription* pPart = FindDescriptionPart(false)) {
        m_PartKey = pPart->GetID();
    }
    ThrowIfShortSymbolRecord(in, GetID());
    if (ls.m_nVersion >= kMarkingVersion)
        m_Marking.Load(ls);
    ThrowIfShortSymbolRecord(in, GetID());
    NotifyContainer();
    return bBase;
}
