// The model stream of a project: properties, identifier counters and settings, then every model
// container in a fixed order, then the PLC archive. Older formats stored some containers in other
// places; the version gates below read each where its format put it.

#include "main/enclosures/erepair.h"
#include "main/entry/streams/streamvalues.h"
#include "main/entry/streams/zevmemstream.h"
#include "main/lines/linebase.h"
#include "main/nets/rccontainer.h"
#include "main/project/circuittypecheck.h"
#include "main/project/formnodedata.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/simpleprogressex.h"
#include "platform/core/vxerror.h"

#include <unordered_set>

namespace {

constexpr std::uint32_t kFlavour = 3;
constexpr std::int32_t kLoadProgressEnd = 15000;

// Number of identifier counters stored by formats that did not store the count.
std::uint32_t counterCountOf(std::uint32_t v)
{
    struct CRange
    {
        std::uint32_t m_nLast;
        std::uint32_t m_nCount;
    };
    static constexpr CRange kRanges[] = {
        {100, 18}, {103, 20}, {105, 21}, {107, 22}, {109, 26}, {111, 29}, {114, 30}, {115, 31},
        {128, 32}, {130, 33}, {186, 34}, {193, 35}, {198, 42}, {234, 43}, {254, 44}, {256, 45}};
    for (const CRange& range : kRanges)
        if (v <= range.m_nLast)
            return range.m_nCount;
    return CProject::kIDKinds;
}

// Cables that no wire uses go once everything is read. A cable that a line names is kept, so
// that the line's cable stays valid until the user changes it.
bool RemoveUnusedCables(CCableContainer& cables, CRCContainer& wires,
                        const CLineContainer& lines)
{
    std::unordered_set<std::uint32_t> used;
    const auto collect = [&used](const auto& list) {
        for (const CRealConnectionBase& wire : list)
            used.insert(std::uint32_t(wire.GetCableID()));
    };
    collect(wires.GetAA());
    collect(wires.GetAT());
    collect(wires.GetTT());
    for (const CLineBaseContainer* pLines : lines.GetContainers())
        for (const auto& pLine : pLines->GetItems())
            used.insert(pLine->GetCableID());
    std::vector<std::uint32_t> unused;
    for (const CCable& cable : cables)
        if (!used.contains(cable.GetID()))
            unused.push_back(cable.GetID());
    for (std::uint32_t nID : unused)
        cables.RemoveByID(nID);
    return !unused.empty();
}

[[noreturn]] void throwDamaged(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: %1.").arg(sWhat));
}

void checkStream(const imemstream& in)
{
    if (in.fail())
        throwDamaged(QStringLiteral("поток модели обрывается"));
}

} // namespace

int CProject::Save(omemstream& out)
{
    m_nStreamFlavour = kFlavour;
    m_nCounterCount = kIDKinds;
    WriteValue(out, kFormatVersion);
    WriteString(out, m_sDesignation);
    WriteString(out, m_sProductName);
    WriteString(out, m_sLeadDeveloper);
    WriteValue(out, m_developmentDate);
    WriteValue(out, m_nStreamFlavour);
    WriteValue(out, m_guid);
    WriteValue(out, std::uint32_t(kIDKinds));
    for (const std::uint32_t nCounter : m_arrIDCounters)
        WriteValue(out, nCounter);
    WriteValue(out, m_nConnectionTableOption);
    WriteValue(out, m_nLineEditOption);

    m_settings.Save(out);
    m_E3Descriptions.Save(out);
    m_E4Descriptions.Save(out);
    m_AE7D.Save(out);
    m_AD.Save(out);
    m_CD.Save(out);
    m_LD.Save(out);
    m_SD.Save(out);
    m_FD.Save(out);
    m_OID.Save(out);
    m_App.Save(out);
    m_docs.Save(out);
    m_UGOE3.Save(out);
    m_UGOE4.Save(out);
    m_EComponents.Save(out);
    m_docs.SaveReportData(out);
    m_PU.Save(out);
    m_L.Save(out);
    m_CrossRef.Save(out);
    m_UGOTerminals.Save(out);
    m_Terminals.Save(out);
    m_OI.Save(out);
    m_Cables.Save(out);
    m_Lugs.Save(out);
    m_Sheaths.Save(out);
    m_Fasteners.Save(out);
    m_UGOClamps.Save(out);
    m_Jumpers.Save(out);
    m_Clamps.Save(out);
    m_GC.Save(out);
    m_Bobushka.Save(out);
    m_Coaxial.Save(out);
    m_Planka.Save(out);
    m_P.Save(out);
    m_UGOE7.Save(out);
    m_RC.Save(out);
    m_Fragments.Save(out);
    m_TraceSurfaces.Save(out);
    m_docs.SaveReportExtra(out);
    SavePLCBlock(out);
    return 0;
}

int CProject::Load(imemstream& in, bool bShowProgress)
{
    CSimpleProgressEx progress(bShowProgress);
    progress.Start(0, kLoadProgressEnd, QStringLiteral("Открытие проекта Voltrix ..."));
    const auto at = [&progress](std::int32_t nPos) { progress.SetPos(nPos, QString(), false); };
    at(50);
    ReadString(in, m_sName);
    std::uint32_t v = 0;
    ReadValue(in, v);
    checkStream(in);
    if (v > kFormatVersion)
        throw CVXError(1, QStringLiteral("Проект записан более новой версией Voltrix (формат %1) "
                                         "и не может быть открыт.")
                              .arg(v));
    m_nLoadedVersion = v;
    ReadString(in, m_sDesignation);
    ReadString(in, m_sProductName);
    ReadString(in, m_sLeadDeveloper);
    ReadValue(in, m_developmentDate);

    // 281 is 280 with the flavour code.
    if (v == 281) {
        v = 280;
        ReadValue(in, m_nStreamFlavour);
    } else if (v < 210) {
        m_nStreamFlavour = 2;
    } else {
        ReadValue(in, m_nStreamFlavour);
    }
    if (v >= 213)
        ReadValue(in, m_guid);
    else
        m_guid = QUuid::createUuid();

    std::uint32_t nCounters = counterCountOf(v);
    if (v >= 257)
        ReadValue(in, nCounters);
    checkStream(in);
    if (nCounters > std::uint32_t(kIDKinds))
        throwDamaged(
            QStringLiteral("неверное число счетчиков идентификаторов (%1)").arg(nCounters));
    for (std::uint32_t nKind = 0; nKind < nCounters; ++nKind)
        ReadValue(in, m_arrIDCounters[nKind]);
    m_nCounterCount = std::int32_t(nCounters);
    if (v < 245 && m_arrIDCounters[kCrossRefKind] < kCrossRefFirstID)
        m_arrIDCounters[kCrossRefKind] = kCrossRefFirstID;

    CProjectLoadStruct ls(in, v, this);
    at(100);
    if (v >= 221)
        ReadValue(in, m_nConnectionTableOption);
    m_nLineEditOption = 0;
    if (v >= 311)
        ReadValue(in, m_nLineEditOption);
    checkStream(in);

    m_settings.Load(ls);
    checkStream(in);
    at(200);

    // Only the description and apparatus sections report failure; it ends the load.
    const auto section = [&](auto& container) {
        const bool bRead = container.Load(ls);
        checkStream(in);
        return bRead;
    };

    // A damaged item or description section would leave the rest of the stream misread.
    const auto itemSection = [&](auto& container, const char* pszName) {
        if (!container.Load(ls) || in.fail())
            throwDamaged(QStringLiteral("раздел %1").arg(QLatin1String(pszName)));
    };

    if (!section(m_E3Descriptions))
        return kLoadSectionFailed;
    at(300);
    if (v >= 125 && !section(m_E4Descriptions))
        return kLoadSectionFailed;
    at(1300);
    if (v >= 149 && !section(m_AE7D))
        return kLoadSectionFailed;
    at(2300);
    if (v >= 109 && !section(m_AD))
        return kLoadSectionFailed;
    // The progress runs on from a base that the item descriptions move.
    std::int32_t nBase = 3300;
    at(nBase);
    if (v >= 114) {
        itemSection(m_CD, "CCDContainer");
        at(4300);
        itemSection(m_LD, "CLDContainer");
        at(5300);
        itemSection(m_SD, "CSDContainer");
        at(6300);
        itemSection(m_FD, "CFDContainer");
        nBase = 7300;
        at(nBase);
        itemSection(m_OID, "COIDContainer");
    }
    CheckCircuitTypesAgainstDB(*this);
    at(nBase + 1000);
    ls.m_nProgressSpan = 200;
    if (!section(m_App))
        return kLoadSectionFailed;
    if (v <= 137)
        section(m_PU);
    at(nBase + 1200);
    m_docs.Load(ls);
    checkStream(in);
    at(nBase + 1400);
    if (v >= 110 && v <= 114)
        section(m_Terminals);
    std::int32_t nStep = nBase + 1600;
    at(nStep);
    if (v >= 101 && v <= 109)
        section(m_Clamps);
    // Symbols on lines that fail to load would leave lines without their line ends.
    if (v <= 137) {
        at(nBase + 1800);
        section(m_L);
        nStep = nBase + 2000;
        at(nStep);
        if (!section(m_CrossRef))
            return kLoadSectionFailed;
    }
    at(nStep + 200);
    section(m_UGOE3);
    at(nStep + 400);
    if (v >= 130)
        section(m_UGOE4);
    at(nStep + 600);
    if (v <= 110)
        section(m_Jumpers);
    at(nStep + 800);
    if (v < 110)
        section(m_P);
    std::int32_t nDocs = nStep + 1000;
    at(nDocs);
    if (!section(m_EComponents))
        return kLoadSectionFailed;
    m_docs.LoadReportData(ls);
    checkStream(in);
    if (v >= 138) {
        at(nStep + 1200);
        section(m_PU);
        at(nStep + 1400);
        section(m_L);
        nDocs = nStep + 1600;
        at(nDocs);
        if (!section(m_CrossRef))
            return kLoadSectionFailed;
    }
    at(nDocs + 100);
    if (v >= 218)
        section(m_UGOTerminals);
    if (v >= 115)
        section(m_Terminals);
    at(nDocs + 300);
    if (v == 111)
        section(m_Jumpers);
    std::int32_t nItems = nDocs + 500;
    at(nItems);
    itemSection(m_OI, "COIContainer");
    if (v >= 108) {
        at(nDocs + 700);
        itemSection(m_Cables, "CCableContainer");
        at(nDocs + 900);
        itemSection(m_Lugs, "CLugContainer");
        at(nDocs + 1100);
        itemSection(m_Sheaths, "CSheathContainer");
        nItems = nDocs + 1300;
        at(nItems);
        itemSection(m_Fasteners, "CFastenerContainer");
    }
    at(nItems + 400);
    if (v >= 136) {
        if (!section(m_UGOClamps))
            return kLoadSectionFailed;
        at(nItems + 600);
        section(m_Jumpers);
        at(nItems + 800);
        section(m_Clamps);
    } else {
        at(nItems + 600);
        if (v >= 110)
            section(m_Clamps);
        at(nItems + 800);
        if (v >= 112)
            section(m_Jumpers);
    }
    if (v >= 205) {
        section(m_GC);
        section(m_Bobushka);
        section(m_Coaxial);
        section(m_Planka);
    }
    at(nItems + 1000);
    // Format 186 also sets the connection-point container's repair flag; the flag comes with the
    // connection points, whose container holds none yet.
    if (v >= 110) {
        m_P.SetOldFormat(v == 186);
        section(m_P);
        m_P.RebuildPointIndex();
    }
    at(nItems + 1200);
    if (v >= 124 && v <= 148 && !section(m_AE7D))
        return kLoadSectionFailed;
    at(nItems + 1400);
    if (v >= 126)
        section(m_UGOE7);
    at(nItems + 1600);
    // Before 135 the wires were not stored; they are formed from the model.
    if (v >= 135)
        section(m_RC);
    at(nItems + 1800);
    if (v >= 187)
        section(m_Fragments);
    if (v >= 200 && v <= 204)
        section(m_GC);
    if (v >= 201 && v <= 204) {
        section(m_Bobushka);
        section(m_Coaxial);
        section(m_Planka);
    }
    if (v >= 255)
        itemSection(m_TraceSurfaces, "CTraceSurfaceContainer");
    if (v < 282)
        m_TraceSurfaces.CreateSurfaceHops();
    at(nItems + 2000);
    RemoveUnheldTraceSurfaces();
    ResolveItemOwners();
    // Formats from 136 on store the clamps after the jumpers.
    m_Jumpers.ResolveClamps(m_Clamps);
    m_Terminals.LimitCapacityToClampCount(v);
    // Wires of formats before 181 are formed again from the model; those stored from 135 on
    // are dropped first, without giving anything back.
    if (v <= 180) {
        if (v >= 135) {
            m_RC.GetAA().clear();
            m_RC.GetAT().clear();
            m_RC.GetTT().clear();
            m_RC.InvalidateLookups();
        }
        m_RC.FormMissingConnections();
    }
    // Product items that older formats lost or shared are repaired once the owners are known,
    // so that an enclosure's item made here keeps owning itself.
    if (v < kRepairedFormat) {
        m_EComponents.CheckProductItems();
        m_EComponents.RepairAccessories();
    }
    // Lines stored with a cable name but no cable id find their cable now that all are read.
    for (CLineBaseContainer* pLines : m_LineContainers.GetContainers())
        for (const auto& pLine : pLines->GetItems())
            pLine->ResolveLineReferences(m_Cables);
    m_UGOE3.RepairAddressLinks();
    m_loadMessages = ls.m_messages;
    if (v >= 290) {
        m_docs.LoadReportExtra(ls);
        checkStream(in);
    }
    at(nItems + 2200);
    if (v >= 235 && m_nStreamFlavour == std::int32_t(kFlavour) && LoadPLCBlock(in) != kLoadOk)
        return kLoadPLCFailed;
    at(nItems + 2400);
    RepairAfterLoad();
    FormNodeData(*this, v, true, false);
    // Items attached to a cable that went lose their owner, as after any lost owner.
    if (RemoveUnusedCables(m_Cables, m_RC, m_LineContainers))
        ResolveItemOwners();
    return kLoadOk;
}

void CProject::SavePLCBlock(omemstream& out)
{
    // A failure leaves the block incomplete; the project file writer judges the stream.
    CZEVMemStream stream;
    if (!stream.Open(&out))
        return;
    Cvg2Archive archive;
    std::uint32_t nVersion = m_nPLCArchiveVersion;
    if (!archive.Open(&stream, &nVersion))
        return;
    if (m_ZEVProject.Serialize(archive) && m_ZEVModel.Serialize(archive) &&
        m_ZEVCommonData.Serialize(archive))
        archive.Close();
}

int CProject::LoadPLCBlock(imemstream& in)
{
    CZEVMemStream stream;
    if (!stream.Open(&in))
        return kLoadPLCFailed;
    Cvg2Archive archive;
    std::uint32_t nVersion = 0;
    if (!archive.Open(&stream, &nVersion))
        return kLoadPLCFailed;
    m_nPLCArchiveVersion = nVersion;
    if (!m_ZEVProject.Serialize(archive) || !m_ZEVModel.Serialize(archive) ||
        !m_ZEVCommonData.Serialize(archive))
        return kLoadPLCFailed;
    archive.Close();
    return kLoadOk;
}

void CProject::RemoveUnheldTraceSurfaces()
{
    std::unordered_set<std::uint32_t> held;
    for (const CPU* pNode : m_PU.GetAllPUs())
        held.insert(pNode->TraceSurfaces().begin(), pNode->TraceSurfaces().end());
    std::vector<std::uint32_t> unheld;
    for (const CTraceSurface& hop : m_TraceSurfaces)
        if (!held.contains(hop.GetID()))
            unheld.push_back(hop.GetID());
    for (std::uint32_t nID : unheld)
        m_TraceSurfaces.RemoveByID(nID);
}
