#include "main/items/apparatus.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/container/commonnonappitem.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3container.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <unordered_set>

namespace {

// Stream versions that added fields of the record.
constexpr std::uint32_t kOldDescriptionVersion = 108;
constexpr std::uint32_t kReportTextsVersion = 146;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kExcludedVersion = 212;
constexpr std::uint32_t kRemovalVersion = 241;
constexpr std::uint32_t kDesignationVersion = 263;
constexpr std::uint32_t kNoMarkingVersion = 265;

// The part GUID of an old part number; no mapping is made for a number the map lacks.
QUuid OldPartGUID(std::int32_t nNumber)
{
    if (nNumber == 0)
        return {};
    try {
        return CUGODBSave::Instance().GetGUIDByID(QStringLiteral("PARTS"), nNumber, 0);
    } catch (const CVXError&) {
        return {};
    }
}

// The designation that a part with a designation of its own gives: its name after the code.
void AppendPartName(CBCO& bco, const CPartDescription* pPart)
{
    if (pPart && pPart->m_nType != 0)
        bco.SetCodes(bco.GetCode() + u'-' + pPart->m_strName, QString());
}

// Changes whenever an apparatus is made, copied, renumbered, given other parts or attached anew,
// or goes.
std::atomic<std::uint64_t> g_nStructureStamp{1};

void TouchStructure()
{
    ++g_nStructureStamp;
}

} // namespace

std::uint64_t CApparatus::GetStructureStamp()
{
    return g_nStructureStamp;
}

CApparatus::CApparatus(std::uint32_t nID, CAppDescription* pDescription, CAppContainer* pContainer)
    : CCommonItem(nID, pDescription, pContainer)
{
    TouchStructure();
    MakeParts();
}

CApparatus::CApparatus(const CApparatus& other) : CCommonItem(other)
{
    CopyValues(other);
    for (const CPart& part : other.m_parts)
        m_parts.emplace_back(this, part.GetDescription());
}

CApparatus::~CApparatus()
{
    TouchStructure();
}

void CApparatus::SetID(std::uint32_t nID)
{
    CCommonItem::SetID(nID);
    TouchStructure();
}

void CApparatus::CopyValues(const CApparatus& other)
{
    m_BCO = other.m_BCO;
    m_strNotes = other.m_strNotes;
    m_pAttachment = other.m_pAttachment;
    TouchStructure();
    m_nRelated = other.m_nRelated;
    m_nRemovalAllowed = other.m_nRemovalAllowed;
    m_strMountingUnit = other.m_strMountingUnit;
    m_strDeviceDesignation = other.m_strDeviceDesignation;
    m_nOldMarking = other.m_nOldMarking;
    m_strFrontInscription = other.m_strFrontInscription;
    m_strBackInscription = other.m_strBackInscription;
    m_nLast = other.m_nLast;
    m_nExcluded = other.m_nExcluded;
    m_pSurface = other.m_pSurface;
}

void CApparatus::MakeParts()
{
    if (CAppDescription* pDescription = GetDescription())
        for (const CPartDescription& part : pDescription->GetParts())
            m_parts.emplace_back(this, &part);
}

void CApparatus::SetDescription(CAppDescription* pDescription)
{
    TouchStructure();
    // Apparatus attached to the parts that go follow the description part they were on.
    std::vector<std::pair<CApparatus*, QUuid>> attached;
    if (!m_parts.empty() && GetContainer())
        for (CApparatus& other : *GetContainer())
            if (other.m_pAttachment && other.m_pAttachment->GetApparatus() == this)
                attached.emplace_back(&other, other.m_pAttachment->GetGUID());
    CCommonItem::SetDescription(pDescription);
    m_parts.clear();
    MakeParts();
    for (const auto& [pOther, part] : attached)
        pOther->m_pAttachment = FindPartByGUID(part);
}

void CApparatus::SetBCO(const CBCO& bco)
{
    if (!m_pAttachment)
        m_BCO = bco;
}

std::vector<const CPart*> CApparatus::AttachmentChain() const
{
    std::vector<const CPart*> chain;
    std::set<const CApparatus*> seen{this};
    for (const CPart* pPart = m_pAttachment; pPart && pPart->GetApparatus();) {
        const CApparatus* pOwner = pPart->GetApparatus();
        if (!seen.insert(pOwner).second)
            break;
        chain.push_back(pPart);
        pPart = pOwner->m_pAttachment;
    }
    return chain;
}

const CApparatus* CApparatus::GetRootApparatus() const
{
    const auto chain = AttachmentChain();
    return chain.empty() ? this : chain.back()->GetApparatus();
}

CBCO CApparatus::GetFullBCO() const
{
    const auto chain = AttachmentChain();
    if (chain.empty())
        return m_BCO;
    CBCO bco = chain.back()->GetApparatus()->m_BCO;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        AppendPartName(bco, (*it)->GetDescription());
    return bco;
}

QString CApparatus::GetDisplayBCOText() const
{
    if (!m_pAttachment || !m_pAttachment->GetApparatus())
        return m_BCO.GetListText();
    const CPartDescription* pPart = m_pAttachment->GetDescription();
    CBCO bco = m_pAttachment->GetApparatus()->GetFullBCO();
    if (pPart && pPart->m_nType != 0)
        return bco.GetListText() + u'-' + pPart->m_strName;
    bco.SetCodes(QString(), bco.GetSecondCode());
    return bco.GetListText();
}

QString CApparatus::GetFullBCOText(const CPartDescription* pPart) const
{
    QString str = GetFullBCO().GetText(true);
    if (pPart && pPart->m_nType != 0)
        str += u'-' + pPart->m_strName;
    return str;
}

bool CApparatus::ClosesCycle(const CPart* pPart) const
{
    std::set<const CApparatus*> seen;
    for (const CApparatus* pOwner = pPart ? pPart->GetApparatus() : nullptr; pOwner;) {
        if (pOwner == this || !seen.insert(pOwner).second)
            return true;
        pOwner = pOwner->m_pAttachment ? pOwner->m_pAttachment->GetApparatus() : nullptr;
    }
    return false;
}

bool CApparatus::SetAttachment(CPart* pPart)
{
    if (pPart && ClosesCycle(pPart))
        return false;
    m_pAttachment = pPart;
    TouchStructure();
    return true;
}

std::vector<CApparatus*> CApparatus::GetDirectlyNestedApparatus() const
{
    std::vector<CApparatus*> nested;
    if (!GetContainer() || m_parts.empty())
        return nested;
    for (CApparatus* pOther : GetContainer()->GetAttachedTo(GetID())) {
        const CPart* pAttachment = pOther->m_pAttachment;
        if (pAttachment && pOther != this &&
            std::any_of(m_parts.begin(), m_parts.end(),
                        [pAttachment](const CPart& part) { return part.IsSame(*pAttachment); }))
            nested.push_back(pOther);
    }
    return nested;
}

void CApparatus::AppendNestedApparatus(std::vector<CApparatus*>& list) const
{
    for (CApparatus* pNested : GetDirectlyNestedApparatus()) {
        if (pNested == this || std::find(list.begin(), list.end(), pNested) != list.end())
            continue;
        list.push_back(pNested);
        pNested->AppendNestedApparatus(list);
    }
}

std::vector<CUGOBase*> CApparatus::GetUGOs(int nKind, bool bWithAttached, bool bWithSchematic) const
{
    std::vector<CUGOBase*> symbols;
    CProject* pProject = GetContainer() ? GetContainer()->GetOwner() : nullptr;
    if (!pProject)
        return symbols;
    std::vector<CApparatus*> apparatus{const_cast<CApparatus*>(this)};
    if (bWithAttached)
        AppendNestedApparatus(apparatus);
    // Each identifier once: its symbols go with the first apparatus that has it.
    std::unordered_set<std::uint32_t> seen;
    std::vector<CUGOE3*> shown;
    if (bWithSchematic && (nKind == 0 || nKind == 1))
        for (const CApparatus* pApparatus : apparatus) {
            if (!seen.insert(pApparatus->GetID()).second)
                continue;
            pProject->GetUGOE3Container().GetSymbolsOfApparatus(pApparatus->GetID(), shown, false);
            for (CUGOE3* pSymbol : shown)
                if (nKind != 1 || pSymbol->GetSymbolType() == CUGOBase::kCircuitSymbol)
                    symbols.push_back(pSymbol);
        }
    if (nKind == 0 || nKind == 2) {
        std::vector<CUGOE4*> diagram;
        seen.clear();
        for (const CApparatus* pApparatus : apparatus) {
            if (!seen.insert(pApparatus->GetID()).second)
                continue;
            pProject->GetUGOE4Container().GetUGOsOfApparatus(pApparatus->GetID(), diagram);
            symbols.insert(symbols.end(), diagram.begin(), diagram.end());
        }
    }
    if (nKind == 0 || nKind == 3) {
        std::vector<CUGOE7*> views;
        seen.clear();
        for (const CApparatus* pApparatus : apparatus) {
            if (!seen.insert(pApparatus->GetID()).second)
                continue;
            views.clear();
            pProject->GetUGOE7Container().GetUGOsOfApparatus(pApparatus->GetID(), views);
            symbols.insert(symbols.end(), views.begin(), views.end());
        }
    }
    return symbols;
}

std::vector<CUGOE3*> CApparatus::GetSchematicUGOs() const
{
    std::vector<CUGOE3*> symbols;
    for (CUGOBase* pSymbol : GetUGOs(1, true, true))
        symbols.push_back(static_cast<CUGOE3*>(pSymbol));
    return symbols;
}

bool CApparatus::HasUGOInDocument(const CDocumentBase* pDocument) const
{
    if (!pDocument)
        return false;
    for (const CUGOBase* pSymbol : GetUGOs(0, true, true)) {
        const CSheetBase* pSheet = pSymbol->GetSheet();
        const CDocumentBase* pOwner = pSheet ? pSheet->GetDocument() : nullptr;
        if (pOwner && pOwner->GetType() == pDocument->GetType() &&
            pOwner->GetID() == pDocument->GetID())
            return true;
    }
    return false;
}

bool CApparatus::HasNoUGOs() const
{
    return !m_pAttachment && GetUGOs(0, true, true).empty();
}

bool CApparatus::CanBeDeletedWithLastUGO() const
{
    // An apparatus on its way out of the container is not deleted again by what it unbinds.
    if (GetContainer() && GetContainer()->IsBeingErased(*this))
        return false;
    return HasNoUGOs() && (m_nRelated == 0 || m_nRemovalAllowed != 0);
}

bool CApparatus::WarnIfHasUGOs(const QString& sHead, int nKinds, bool bWithAttached) const
{
    std::vector<CUGOBase*> symbols;
    for (const auto& [nFlag, nKind] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}})
        if (nKinds & nFlag) {
            const auto found = GetUGOs(nKind, bWithAttached, true);
            symbols.insert(symbols.end(), found.begin(), found.end());
        }
    if (symbols.empty())
        return false;
    // Documents in the order first met, each with its sheets once.
    std::vector<std::pair<QString, QStringList>> groups;
    for (const CUGOBase* pSymbol : symbols) {
        const CSheetBase* pSheet = pSymbol->GetSheet();
        const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
        const QString sDocument = pDocument ? pDocument->GetName() : QString();
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& entry) { return entry.first == sDocument; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {sDocument, {}});
        const QString sSheet = pSheet ? pSheet->GetName() : QString();
        if (!group->second.contains(sSheet))
            group->second.push_back(sSheet);
    }
    QStringList texts;
    for (const auto& [sDocument, sheets] : groups)
        texts.push_back(sDocument + QStringLiteral(" (") + sheets.join(QStringLiteral(", ")) +
                        u')');
    VXWin::CMessageBoxService::Show(sHead + texts.join(QStringLiteral(", ")) + u'.',
                                    QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning);
    return true;
}

CPart* CApparatus::FindPartByGUID(const QUuid& guid)
{
    for (CPart& part : m_parts)
        if (part.GetGUID() == guid)
            return &part;
    return nullptr;
}

CPart* CApparatus::FindPartByItemGUID(const QUuid& clamp)
{
    for (CPart& part : m_parts)
        if (part.GetDescription() &&
            std::any_of(part.GetDescription()->m_Clamps.begin(),
                        part.GetDescription()->m_Clamps.end(),
                        [&clamp](const CClampDescription& c) { return c.GetGUID() == clamp; }))
            return &part;
    return nullptr;
}

CPart* CApparatus::GetFirstPlainPart()
{
    for (CPart& part : m_parts)
        if (part.GetDescription() && part.GetDescription()->m_nType == 0)
            return &part;
    return nullptr;
}

QStringList CApparatus::GetAllClampNames() const
{
    QStringList names;
    if (GetDescription())
        names = GetDescription()->GetClampNames();
    std::vector<CApparatus*> nested;
    AppendNestedApparatus(nested);
    for (const CApparatus* pNested : nested)
        if (pNested->GetDescription())
            names += pNested->GetDescription()->GetClampNames();
    return names;
}

namespace {

const CAppE7Description* LayoutViews(const CApparatus& apparatus)
{
    const CAppDescription* pDescription = apparatus.GetDescription();
    CProject* pProject = apparatus.GetContainer() ? apparatus.GetContainer()->GetOwner() : nullptr;
    const QUuid guid = pDescription ? pDescription->GetE7DescriptionGUID() : QUuid();
    return pProject && !guid.isNull() ? pProject->GetAE7DContainer().Find(guid) : nullptr;
}

} // namespace

bool CApparatus::HasLayoutViews() const
{
    if (!GetDescription() || GetDescription()->GetFullName().isEmpty())
        return false;
    const CAppE7Description* pViews = LayoutViews(*this);
    return pViews && (!pViews->GetMainViews().empty() || !pViews->GetFasteningViews().empty());
}

bool CApparatus::HasFirstLayoutView() const
{
    const CAppE7Description* pViews = LayoutViews(*this);
    return pViews && pViews->GetView(1) != nullptr;
}

void CApparatus::CollectClampNets(std::vector<CPU*>& nets)
{
    CProject* pProject = GetContainer() ? GetContainer()->GetOwner() : nullptr;
    if (!pProject)
        return;
    const auto addNetOf = [&nets](const CPart& part, const QString& sClamp) {
        std::int32_t nNumber = 0;
        CUGOE3* pSymbol = part.FindE3UGO(part.GetGUIDByName(sClamp), &nNumber);
        CPU* pNet = pSymbol ? pSymbol->GetClampPU(nNumber, sClamp) : nullptr;
        if (pNet && std::none_of(nets.begin(), nets.end(),
                                 [pNet](const CPU* pIn) { return pIn->GetID() == pNet->GetID(); }))
            nets.push_back(pNet);
    };
    CRCContainer& wires = pProject->GetRCContainer();
    for (const CPart& part : m_parts) {
        if (!part.GetDescription())
            continue;
        for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
            const QString& sClamp = clamp.m_strNumber;
            const auto peers = wires.GetAAPeersOfApparatusClamp(part, sClamp);
            for (const CRealConnectionBase::CCOA& peer : peers)
                if (peer.GetPart())
                    addNetOf(*peer.GetPart(), peer.GetClampName());
            if (peers.empty())
                addNetOf(part, sClamp);
            // Once per terminal end, as a net already listed is not listed again.
            if (!wires.GetTerminalEndsOfApparatusClamp(part, sClamp).empty())
                addNetOf(part, sClamp);
        }
    }
}

bool CApparatus::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    CCommonItemBase::Load(ls);
    QUuid descriptionGUID;
    std::uint32_t nAttached = 0;
    QUuid attachedPart;
    std::uint32_t nStoredParts = 0;
    if (v >= kGuidVersion) {
        ReadValue(in, descriptionGUID);
    } else {
        std::int32_t nRecord = 0;
        ReadValue(in, nRecord);
        if (!in.fail())
            descriptionGUID = RecordGUID(nRecord);
    }
    ReadString(in, m_strNotes);
    ReadValue(in, m_nRelated);
    ReadValue(in, nAttached);
    if (v >= kGuidVersion) {
        ReadValue(in, attachedPart);
    } else {
        std::int32_t nPart = 0;
        ReadValue(in, nPart);
        if (!in.fail())
            attachedPart = OldPartGUID(nPart);
    }
    ReadValue(in, nStoredParts);
    if (v >= kReportTextsVersion) {
        ReadString(in, m_strMountingUnit);
        ReadString(in, m_strDeviceDesignation);
    }
    if (v < kNoMarkingVersion)
        ReadValue(in, m_nOldMarking);
    if (v >= kExcludedVersion)
        ReadValue(in, m_nExcluded);
    m_nRemovalAllowed = 0;
    if (v >= kRemovalVersion)
        ReadValue(in, m_nRemovalAllowed);
    ReadString(in, m_strFrontInscription);
    ReadString(in, m_strBackInscription);
    ReadValue(in, m_nLast);
    // A damaged count ends with the stream.
    for (std::uint32_t i = 0; i < nStoredParts && !in.fail(); ++i)
        CPart::SkipStoredReference(ls);
    const bool bDesignation = v < kDesignationVersion || m_BCO.Load(ls);
    if (in.fail())
        return false;

    CCommonDescriptionContainer<CAppDescription>* pDescriptions =
        GetContainer() ? GetContainer()->GetDescriptionContainer() : nullptr;
    if (pDescriptions && v <= kOldDescriptionVersion && !descriptionGUID.isNull())
        pDescriptions->AddFromDB(descriptionGUID);
    CAppDescription* pDescription = pDescriptions ? pDescriptions->Find(descriptionGUID) : nullptr;
    if (!pDescription) {
        ls.m_messages.push_back(
            QStringLiteral("Аппарат (идентификатор %1) пропущен: его описание отсутствует в "
                           "проекте.")
                .arg(GetID()));
        return false;
    }
    // Decided before the description is taken: a dropped apparatus giving back the last use
    // would take the description out of the project for the apparatus after it.
    if (nStoredParts != pDescription->GetParts().size()) {
        ls.m_messages.push_back(
            QStringLiteral("Аппарат (идентификатор %1) пропущен: записано составных частей %2, "
                           "в описании %3.")
                .arg(GetID())
                .arg(nStoredParts)
                .arg(pDescription->GetParts().size()));
        return false;
    }
    if (!bDesignation) {
        ls.m_messages.push_back(
            QStringLiteral("Аппарат (идентификатор %1) пропущен: позиционное обозначение "
                           "повреждено.")
                .arg(GetID()));
        return false;
    }
    SetDescription(pDescription);
    ResolveAttachment(ls, nAttached, attachedPart);
    return true;
}

void CApparatus::ResolveAttachment(CProjectLoadStruct& ls, std::uint32_t nApparatus,
                                   const QUuid& part)
{
    m_pAttachment = nullptr;
    TouchStructure();
    if (nApparatus == 0 && part.isNull())
        return;
    CApparatus* pOwner = GetItemContainer() ? GetItemContainer()->Find(nApparatus) : nullptr;
    CPart* pPart = pOwner ? pOwner->FindPartByGUID(part) : nullptr;
    if (!pPart) {
        ls.m_messages.push_back(QStringLiteral("Не найдена составная часть для сопутствующего "
                                               "элемента (Идентификатор аппарата = %1).")
                                    .arg(GetID()));
        return;
    }
    if (!SetAttachment(pPart))
        ls.m_messages.push_back(QStringLiteral("Сопутствующий элемент замыкал бы цепочку "
                                               "присоединений на себя и отсоединен "
                                               "(Идентификатор аппарата = %1).")
                                    .arg(GetID()));
}

void CApparatus::Save(omemstream& out) const
{
    CCommonItemBase::Save(out);
    WriteValue(out, GetDescription() ? GetDescription()->GetGUID() : QUuid());
    WriteString(out, m_strNotes);
    WriteValue(out, m_nRelated);
    const CApparatus* pOwner = m_pAttachment ? m_pAttachment->GetApparatus() : nullptr;
    WriteValue(out, pOwner ? pOwner->GetID() : std::uint32_t(0));
    WriteValue(out, pOwner ? m_pAttachment->GetGUID() : QUuid());
    WriteValue(out, std::uint32_t(m_parts.size()));
    WriteString(out, m_strMountingUnit);
    WriteString(out, m_strDeviceDesignation);
    WriteValue(out, m_nExcluded);
    WriteValue(out, m_nRemovalAllowed);
    WriteString(out, m_strFrontInscription);
    WriteString(out, m_strBackInscription);
    WriteValue(out, m_nLast);
    for (const CPart& part : m_parts)
        part.SaveReference(out);
    m_BCO.Save(out);
}
