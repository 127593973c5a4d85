#include "main/items/cabledescription.h"

#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/cdcontainer.h"
#include "main/items/kindrow.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <set>

namespace {

// Deeper content than this is damage, not a cable.
constexpr int kMaxNesting = 32;

QUuid GuidOf(const QVariant& value)
{
    return value.isNull() ? QUuid() : VX_DB::CGuidUtil::StrToGuid(value.toString());
}

float FloatOf(const QVariant& value)
{
    bool bOk = false;
    const double d = value.toDouble(&bOk);
    if (!bOk)
        throw CVXError(-1, QStringLiteral("Значение поля не является числом."));
    return float(d);
}

std::unique_ptr<VX_DB::CRecordset> Open(const QString& strSql, const QUuid& guid)
{
    return OpenRows(strSql, {VX_DB::CGuidUtil::GuidToStr(guid)});
}

bool LoadGroupCores(CCableContentGroup& group)
{
    try {
        const auto pRows = Open(
            QStringLiteral("Select W.ID, CL.NAME As COLOR_NAME, W.SECTION_, W.EXTERNAL_DIAMETER, "
                           "M.NAME AS MATERIAL_NAME, W.COAX From Wires W, Colors Cl, Materials M "
                           "Where W.CONTENT_ID = ? and W.COLOR_ID = CL.ID and W.MATERIAL_ID = M.ID "
                           "Order By W.ID"),
            group.m_id);
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            CCableCore core;
            core.m_nID = pRows->GetValue(QStringLiteral("ID")).toInt();
            core.m_strColor = pRows->GetValue(QStringLiteral("COLOR_NAME")).toString();
            core.m_fSection = FloatOf(pRows->GetValue(QStringLiteral("SECTION_")));
            core.m_fExternalDiameter =
                FloatOf(pRows->GetValue(QStringLiteral("EXTERNAL_DIAMETER")));
            core.m_strMaterial = pRows->GetValue(QStringLiteral("MATERIAL_NAME")).toString();
            core.m_nCoax = pRows->GetValue(QStringLiteral("COAX")).toInt() & 1;
            group.m_Cores.push_back(core);
        }
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return false;
    }
}

// Reads the group's cores and its child groups. A failure anywhere below fails the whole read;
// a group that is already on the path (a cycle) or too deep is refused.
bool LoadContentGroups(CCableContentGroup& group, std::set<QString>& path, int nDepth)
{
    const QString strId = VX_DB::CGuidUtil::GuidToStr(group.m_id);
    if (nDepth > kMaxNesting || !path.insert(strId).second)
        return false;
    if (!LoadGroupCores(group))
        return false;
    try {
        const auto pRows =
            Open(QStringLiteral("Select ID, SCREENORTWIST, NAME From CableContent "
                                "Where PARENT_ID = ? and PARENT_ID <> ID Order By ID"),
                 group.m_id);
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            auto pChild = std::make_unique<CCableContentGroup>();
            pChild->m_id = GuidOf(pRows->GetValue(QStringLiteral("ID")));
            pChild->m_nScreenOrTwist = pRows->GetValue(QStringLiteral("SCREENORTWIST")).toInt() & 1;
            pChild->m_strName = pRows->GetValue(QStringLiteral("NAME")).toString();
            group.m_Groups.push_back(std::move(pChild));
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return false;
    }
    for (const auto& pChild : group.m_Groups)
        if (!LoadContentGroups(*pChild, path, nDepth + 1))
            return false;
    path.erase(strId);
    return true;
}

bool LoadGroupRecord(CCableContentGroup& group, CProjectLoadStruct& ls, int nDepth)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (nDepth > kMaxNesting)
        return false;
    if (v >= 203) {
        ReadValue(in, group.m_id);
    } else {
        std::int32_t nRecord = 0;
        ReadValue(in, nRecord);
        try {
            group.m_id =
                CUGODBSave::Instance().GetGUIDByID(QStringLiteral("CABLECONTENT"), nRecord, 1);
        } catch (const CVXError&) {
            group.m_id = QUuid();
        }
    }
    ReadString(in, group.m_strName);
    ReadValue(in, group.m_nScreenOrTwist);
    std::uint32_t nCores = 0;
    ReadValue(in, nCores);
    // A core record takes at least 18 bytes.
    if (in.fail() || nCores > in.remaining() / 18)
        return false;
    for (std::uint32_t i = 0; i < nCores; ++i) {
        CCableCore core;
        if (v >= 270)
            ReadValue(in, core.m_nID);
        ReadValue(in, core.m_fSection);
        ReadValue(in, core.m_fExternalDiameter);
        ReadValue(in, core.m_nCoax);
        ReadString(in, core.m_strColor);
        ReadString(in, core.m_strMaterial);
        group.m_Cores.push_back(core);
    }
    std::uint32_t nChildren = 0;
    ReadValue(in, nChildren);
    if (in.fail() || nChildren > in.remaining())
        return false;
    for (std::uint32_t i = 0; i < nChildren; ++i) {
        auto pChild = std::make_unique<CCableContentGroup>();
        if (!LoadGroupRecord(*pChild, ls, nDepth + 1))
            return false;
        group.m_Groups.push_back(std::move(pChild));
    }
    return !in.fail();
}

void SaveGroupRecord(const CCableContentGroup& group, omemstream& out)
{
    WriteValue(out, group.m_id);
    WriteString(out, group.m_strName);
    WriteValue(out, group.m_nScreenOrTwist);
    WriteValue(out, std::uint32_t(group.m_Cores.size()));
    for (const CCableCore& core : group.m_Cores) {
        WriteValue(out, core.m_nID);
        WriteValue(out, core.m_fSection);
        WriteValue(out, core.m_fExternalDiameter);
        WriteValue(out, core.m_nCoax);
        WriteString(out, core.m_strColor);
        WriteString(out, core.m_strMaterial);
    }
    WriteValue(out, std::uint32_t(group.m_Groups.size()));
    for (const auto& pChild : group.m_Groups)
        SaveGroupRecord(*pChild, out);
}

} // namespace

std::int32_t CCableDescription::LoadFromDB(const QUuid& guid)
{
    if (const std::int32_t nResult = CCommonItemDescription::LoadFromDB(guid); nResult != 0)
        return nResult;
    try {
        const auto pRows = Open(QStringLiteral("Select c.DIAMETER, cc.ID, cc.NAME From Cables "
                                               "c,CableContent cc Where c.RECORD_ID = ? and "
                                               "cc.CABLE_ID = c.ID and cc.ID = cc.PARENT_ID"),
                                guid);
        if (pRows->GetRecordCount() == 0)
            return 12;
        m_fDiameter = FloatOf(pRows->GetValue(QStringLiteral("DIAMETER")));
        m_Content = CCableContentGroup();
        m_Content.m_id = GuidOf(pRows->GetValue(QStringLiteral("ID")));
        m_Content.m_strName = pRows->GetValue(QStringLiteral("NAME")).toString();
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return 1;
    }
    std::set<QString> path;
    if (!LoadContentGroups(m_Content, path, 0))
        return 12;
    RefreshCoreTexts();
    return 0;
}

bool CCableDescription::Load(CProjectLoadStruct& ls)
{
    bool bResolved = CCommonItemDescription::Load(ls);
    if (ls.m_nVersion >= 162) {
        ReadValue(ls.m_stream, m_fDiameter);
        m_Content = CCableContentGroup();
        // Content that cannot be a cable is damage: the stream is marked failed.
        if (!LoadGroupRecord(m_Content, ls, 0))
            ls.m_stream.seekg(ls.m_stream.size() + 1);
    }
    RefreshCoreTexts();
    return bResolved;
}

void CCableDescription::Save(omemstream& out) const
{
    CCommonItemDescription::Save(out);
    WriteValue(out, m_fDiameter);
    SaveGroupRecord(m_Content, out);
}

std::vector<const CCableCore*> CCableDescription::GetCoreList() const
{
    std::vector<const CCableCore*> cores;
    m_Content.CollectCores(cores);
    return cores;
}

const CCableCore* CCableDescription::FindCore(std::int32_t nCoreID) const
{
    for (const CCableCore* pCore : GetCoreList())
        if (pCore->m_nID == nCoreID)
            return pCore;
    return nullptr;
}

QString CCableDescription::GetCoreColor(std::int32_t nCoreID) const
{
    const CCableCore* pCore = FindCore(nCoreID);
    return pCore ? pCore->GetColorName() : QString();
}

float CCableDescription::GetCoreExternalDiameter(std::int32_t nCoreID) const
{
    const CCableCore* pCore = FindCore(nCoreID);
    return pCore ? pCore->GetExternalDiameter() : 0.0f;
}

QString CCableDescription::GetCoreSectionText(std::int32_t nCoreID) const
{
    const CCableCore* pCore = FindCore(nCoreID);
    return pCore ? pCore->GetSectionText() : QString();
}

QString CCableDescription::GetCoreText(std::int32_t nCoreID) const
{
    int nCount = 0;
    for (const CCableCore* pCore : GetCoreList()) {
        ++nCount;
        if (pCore->m_nID == nCoreID)
            return QString::asprintf("%d", nCount);
    }
    return QString::asprintf("%d", nCount);
}

QString CCableDescription::GetContentText() const
{
    std::vector<const CCableCore*> cores = GetCoreList();
    QString str;
    while (!cores.empty()) {
        const float fSection = cores.front()->m_fSection;
        const auto n = std::erase_if(
            cores, [fSection](const CCableCore* p) { return p->m_fSection == fSection; });
        str += str.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" + ");
        str += QString::asprintf("%dx%.1f", int(n), double(fSection));
    }
    return str;
}

void CCableDescription::RefreshCoreTexts()
{
    std::vector<CCableCore*> cores;
    m_Content.CollectCores(cores);
    // The first core with an id gives its position to every core with that id.
    std::map<std::int32_t, int> first;
    for (std::size_t i = 0; i < cores.size(); ++i)
        first.try_emplace(cores[i]->m_nID, int(i + 1));
    for (CCableCore* pCore : cores)
        pCore->m_strText = QString::asprintf("%d", first[pCore->m_nID]);
}

bool CCableDescription::IsSameAs(const CCableDescription& fresh, std::uint32_t& nChanges) const
{
    bool bEqual = GetGUID() == fresh.GetGUID();
    bEqual = Compare(fresh, nChanges) && bEqual;
    if (m_fDiameter != fresh.m_fDiameter)
        bEqual = false;
    if (!m_Content.IsSameAs(fresh.m_Content)) {
        nChanges |= 0x200;
        return false;
    }
    return bEqual;
}

void CCableDescription::UpdateFrom(const CCableDescription& fresh)
{
    CopyData(fresh);
    m_fDiameter = fresh.m_fDiameter;
    m_Content = fresh.m_Content;
}
