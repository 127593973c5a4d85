#include "main/items/partdescription.h"

#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/kindrow.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <limits>

namespace {

// Stream versions: parts from 195, GUIDs from 203, the part type from 263.
constexpr std::uint32_t kFirstVersion = 195;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kTypeVersion = 263;

QUuid OldPartGUID(std::int32_t nNumber)
{
    try {
        return CUGODBSave::Instance().GetGUIDByID(QStringLiteral("PARTS"), nNumber, 1);
    } catch (const CVXError&) {
        return {};
    }
}

} // namespace

CPartDescription::CPartDescription(const CPartDescription& other) : m_pOwner(other.m_pOwner)
{
    Assign(other);
}

CPartDescription& CPartDescription::Assign(const CPartDescription& other)
{
    SetGUID(other.GetGUID());
    m_strName = other.m_strName;
    if (this != &other)
        m_Clamps = other.m_Clamps;
    m_nType = other.m_nType;
    return *this;
}

const CClampDescription* CPartDescription::FindClamp(const QString& sName) const
{
    const auto it = std::find_if(m_Clamps.begin(), m_Clamps.end(), [&](const CClampDescription& c) {
        return c.m_strNumber == sName;
    });
    return it == m_Clamps.end() ? nullptr : &*it;
}

QUuid CPartDescription::GetClampGUID(const QString& sName) const
{
    const CClampDescription* pClamp = FindClamp(sName);
    return pClamp ? pClamp->GetGUID() : QUuid();
}

QString CPartDescription::GetClampName(const QUuid& clamp) const
{
    for (const CClampDescription& c : m_Clamps)
        if (c.GetGUID() == clamp)
            return c.m_strNumber;
    return {};
}

void CPartDescription::RenameClamp(const QString& sName, const QString& sNewName)
{
    for (CClampDescription& c : m_Clamps)
        if (c.m_strNumber == sName) {
            c.m_strNumber = sNewName;
            return;
        }
}

void CPartDescription::Init(const QString& sName,
                            const std::vector<const CUGOE3Description*>& symbols)
{
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    m_strName = sName;
    std::size_t nClamps = 0;
    for (const CUGOE3Description* pSymbol : symbols)
        nClamps += pSymbol->m_ClampPoints.size();
    for (std::size_t i = 1; i <= nClamps; ++i)
        m_Clamps.emplace_back().InitNew(QString::number(i));
}

QUuid CPartDescription::RegenerateIDs()
{
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    for (CClampDescription& c : m_Clamps)
        c.RenewGUID();
    return GetGUID();
}

bool CPartDescription::IsEqual(const CPartDescription& other, std::uint32_t& nChanges) const
{
    if (GetGUID() != other.GetGUID() || m_strName != other.m_strName ||
        m_Clamps.size() != other.m_Clamps.size() || m_nType != other.m_nType)
        return false;
    return std::all_of(m_Clamps.begin(), m_Clamps.end(), [&](const CClampDescription& c) {
        return std::any_of(other.m_Clamps.begin(), other.m_Clamps.end(),
                           [&](const CClampDescription& o) {
                               return o.GetGUID() == c.GetGUID() && c.IsEqual(o, nChanges);
                           });
    });
}

bool CPartDescription::IsContainedIn(const CPartDescription& other, std::uint32_t& nChanges) const
{
    if (GetGUID() != other.GetGUID() || other.m_Clamps.size() < m_Clamps.size())
        return false;
    for (const CClampDescription& c : m_Clamps)
        if (std::none_of(other.m_Clamps.begin(), other.m_Clamps.end(),
                         [&](const CClampDescription& o) { return o.GetGUID() == c.GetGUID(); })) {
            nChanges |= 0x40;
            return false;
        }
    return true;
}

void CPartDescription::UpdateFrom(const CPartDescription& other)
{
    if (GetGUID() != other.GetGUID())
        return;
    m_strName = other.m_strName;
    if (this != &other)
        m_Clamps = other.m_Clamps;
    m_nType = other.m_nType;
}

bool CPartDescription::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v < kFirstVersion)
        return false;
    QUuid guid;
    if (v >= kGuidVersion) {
        ReadValue(in, guid);
    } else {
        std::int32_t nNumber = 0;
        ReadValue(in, nNumber);
        if (in.fail())
            return false;
        guid = OldPartGUID(nNumber);
    }
    QString strName;
    ReadString(in, strName);
    std::uint32_t nClamps = 0;
    ReadValue(in, nClamps);
    // Every clamp takes more than one byte; a larger count can only be damage.
    if (in.fail() || nClamps > in.remaining())
        return false;
    std::list<CClampDescription> clamps;
    for (std::uint32_t i = 0; i < nClamps; ++i)
        if (!clamps.emplace_back().Load(ls))
            return false;
    std::uint32_t nType = 0;
    if (v >= kTypeVersion)
        ReadValue(in, nType);
    if (in.fail())
        return false;
    SetGUID(guid);
    m_strName = strName;
    m_Clamps = std::move(clamps);
    m_nType = nType;
    return true;
}

void CPartDescription::Save(omemstream& out) const
{
    WriteValue(out, GetGUID());
    WriteString(out, m_strName);
    WriteValue(out, std::uint32_t(m_Clamps.size()));
    for (const CClampDescription& c : m_Clamps)
        c.Save(out);
    WriteValue(out, m_nType);
}

std::int32_t CPartDescription::LoadFromDB(const QUuid& guid)
{
    const QString strID = VX_DB::CGuidUtil::GuidToStr(guid);
    try {
        std::vector<QUuid> clampIDs;
        {
            const auto pRows =
                OpenRows(QStringLiteral("SELECT NAME, TYPE_ FROM PARTS WHERE ID = ?"), {strID});
            if (pRows->IsEOF())
                return 3;
            const double dType = RowNumber(*pRows, "TYPE_");
            if (!(dType >= 0 && dType <= double(std::numeric_limits<std::uint32_t>::max())))
                throw CVXError(-1, QStringLiteral("Значение поля TYPE_ вне диапазона."));
            SetGUID(guid);
            m_strName = pRows->GetValue(QStringLiteral("NAME")).toString();
            m_nType = std::uint32_t(dType);
        }
        const auto pRows =
            OpenRows(QStringLiteral("SELECT ID FROM CLAMPS WHERE PART_ID = ?"), {strID});
        for (; !pRows->IsEOF(); pRows->MoveNext())
            clampIDs.push_back(VX_DB::CGuidUtil::StrToGuid(pRows->GetValue(0).toString()));
        m_Clamps.clear();
        for (const QUuid& clamp : clampIDs) {
            CClampDescription read;
            if (const std::int32_t nCode = read.LoadFromDB(clamp))
                return nCode;
            m_Clamps.push_back(read);
        }
        return clampIDs.empty() && m_nType != 0 ? 4 : 0;
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return 1;
    }
}

std::int32_t CPartDescription::SaveToDB(const QUuid& apparatusGUID) const
{
    try {
        VX_DB::CTransaction transaction(CUGODBSave::Instance().Database());
        const QString strID = VX_DB::CGuidUtil::GuidToStr(GetGUID());
        try {
            ExecuteRow(QStringLiteral(
                           "INSERT INTO PARTS (ID, APPARATUS_ID, NAME, TYPE_) VALUES (?, ?, ?, ?)"),
                       {strID, VX_DB::CGuidUtil::GuidToStr(apparatusGUID), m_strName, m_nType});
        } catch (const CVXError& error) {
            ShowDatabaseError(error);
            return 3;
        }
        for (const CClampDescription& c : m_Clamps)
            if (c.SaveToDB(GetGUID()) != 0)
                return 4;
        transaction.Commit();
        return 0;
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return 3;
    }
}
