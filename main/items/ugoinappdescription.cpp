#include "main/items/ugoinappdescription.h"

#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/appdescription.h"
#include "main/items/kindrow.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <limits>

namespace {

// Stream versions: images from 195, GUIDs from 203, clamp identifiers from 228, part references
// and the kind from 263.
constexpr std::uint32_t kFirstVersion = 195;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kClampGuidVersion = 228;
constexpr std::uint32_t kPartsVersion = 263;

// The designation field of a symbol.
const QString kDesignationField = QStringLiteral("БЦО");

QUuid OldGUID(const char* pszTable, std::int32_t nNumber)
{
    try {
        return CUGODBSave::Instance().GetGUIDByID(QLatin1String(pszTable), nNumber, 1);
    } catch (const CVXError&) {
        return {};
    }
}

QUuid GuidOf(const QVariant& value)
{
    return value.isNull() ? QUuid() : VX_DB::CGuidUtil::StrToGuid(value.toString());
}

template <class T>
T IntegerOf(const VX_DB::CRecordset& rows, const char* pszField)
{
    const double d = RowNumber(rows, pszField);
    if (!(d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max())))
        throw CVXError(
            -1, QStringLiteral("Значение поля %1 вне диапазона.").arg(QLatin1String(pszField)));
    return T(d);
}

} // namespace

CUGOInAppDescription& CUGOInAppDescription::Assign(const CUGOInAppDescription& other)
{
    if (this != &other) {
        m_ClampReferences = other.m_ClampReferences;
        m_PartReferences = other.m_PartReferences;
    }
    SetID(other.GetID());
    m_symbol = other.m_symbol;
    m_nKind = other.m_nKind;
    return *this;
}

QUuid CUGOInAppDescription::OwnerClampGUID(const QString& strName) const
{
    return m_pOwner ? m_pOwner->GetClampGUID(strName) : QUuid();
}

void CUGOInAppDescription::InitFromUGO(const CUGOE3Description& symbol)
{
    SetID(VX_DB::CGuidUtil::CreateGUID());
    m_symbol = symbol.GetGUID();
}

void CUGOInAppDescription::InitWithClamps(const CUGOE3Description& symbol, std::int32_t nFirst)
{
    InitFromUGO(symbol);
    for (const CDPointID& point : symbol.m_ClampPoints) {
        const QString strName = QString::asprintf("%d", nFirst++);
        m_ClampReferences.push_back({std::int32_t(point.id), strName, OwnerClampGUID(strName)});
    }
}

QUuid CUGOInAppDescription::RegenerateID()
{
    SetID(VX_DB::CGuidUtil::CreateGUID());
    for (SClampReference& ref : m_ClampReferences)
        ref.guid = OwnerClampGUID(ref.strName);
    return GetID();
}

void CUGOInAppDescription::RenameClamp(std::int32_t nNumber, const QString& strName)
{
    for (SClampReference& ref : m_ClampReferences)
        if (ref.nNumber == nNumber) {
            if (m_pOwner)
                m_pOwner->RenameClamp(ref.guid, strName);
            ref.strName = strName;
            return;
        }
}

QString CUGOInAppDescription::GetContactText() const
{
    const auto ref =
        std::find_if(m_PartReferences.begin(), m_PartReferences.end(),
                     [](const SPartReference& r) { return r.strField == kDesignationField; });
    if (ref == m_PartReferences.end() || !m_pOwner)
        return {};
    const CPartDescription* pPart = m_pOwner->FindPart(ref->part);
    return pPart && pPart->m_nType != 0 ? pPart->m_strName : QString();
}

QString CUGOInAppDescription::GetPartFieldName(const QUuid& part) const
{
    for (const SPartReference& ref : m_PartReferences)
        if (ref.part == part)
            return ref.strField;
    return {};
}

QString CUGOInAppDescription::GetClampNameByGUID(const QUuid& clamp) const
{
    for (const SClampReference& ref : m_ClampReferences)
        if (ref.guid == clamp)
            return ref.strName;
    return {};
}

std::int32_t CUGOInAppDescription::GetClampNumberByGUID(const QUuid& clamp) const
{
    for (const SClampReference& ref : m_ClampReferences)
        if (ref.guid == clamp)
            return ref.nNumber;
    return 0;
}

QUuid CUGOInAppDescription::GetClampGUIDByNumber(std::int32_t nNumber) const
{
    for (const SClampReference& ref : m_ClampReferences)
        if (ref.nNumber == nNumber)
            return ref.guid;
    return {};
}

std::int32_t CUGOInAppDescription::GetClampNumberByName(const QString& strName) const
{
    for (const SClampReference& ref : m_ClampReferences)
        if (ref.strName == strName)
            return ref.nNumber;
    return 0;
}

QString CUGOInAppDescription::GetClampNameByNumber(std::int32_t nNumber) const
{
    for (const SClampReference& ref : m_ClampReferences)
        if (ref.nNumber == nNumber)
            return ref.strName;
    return {};
}

int CUGOInAppDescription::GetClampGUIDs(std::vector<QUuid>& guids) const
{
    for (const SClampReference& ref : m_ClampReferences)
        guids.push_back(ref.guid);
    return int(m_ClampReferences.size());
}

int CUGOInAppDescription::CountMatches(QStringList& names) const
{
    for (const SClampReference& ref : m_ClampReferences)
        names.push_back(ref.strName);
    return int(m_ClampReferences.size());
}

bool CUGOInAppDescription::IsSharedClamp(std::int32_t nNumber) const
{
    return std::count_if(m_ClampReferences.begin(), m_ClampReferences.end(),
                         [&](const SClampReference& ref) { return ref.nNumber == nNumber; }) >= 2;
}

bool CUGOInAppDescription::IsEqual(const CUGOInAppDescription& other, std::uint32_t& nChanges) const
{
    if (GetID() != other.GetID() || m_symbol != other.m_symbol ||
        m_ClampReferences.size() != other.m_ClampReferences.size() ||
        m_PartReferences.size() != other.m_PartReferences.size())
        return false;
    for (const SClampReference& ref : m_ClampReferences)
        if (std::none_of(other.m_ClampReferences.begin(), other.m_ClampReferences.end(),
                         [&](const SClampReference& o) {
                             return o.nNumber == ref.nNumber && o.guid == ref.guid &&
                                    o.strName == ref.strName;
                         })) {
            nChanges |= 0x800;
            return false;
        }
    return std::all_of(
        m_PartReferences.begin(), m_PartReferences.end(), [&](const SPartReference& ref) {
            return std::any_of(other.m_PartReferences.begin(), other.m_PartReferences.end(),
                               [&](const SPartReference& o) {
                                   return o.strField == ref.strField && o.part == ref.part;
                               });
        });
}

bool CUGOInAppDescription::IsContainedIn(const CUGOInAppDescription& other) const
{
    if (GetID() != other.GetID() || m_symbol != other.m_symbol ||
        other.m_ClampReferences.size() < m_ClampReferences.size() ||
        other.m_PartReferences.size() < m_PartReferences.size())
        return false;
    const auto clampFound = [&](const SClampReference& ref) {
        return std::any_of(other.m_ClampReferences.begin(), other.m_ClampReferences.end(),
                           [&](const SClampReference& o) {
                               return o.nNumber == ref.nNumber && o.guid == ref.guid;
                           });
    };
    const auto partFound = [&](const SPartReference& ref) {
        return std::any_of(other.m_PartReferences.begin(), other.m_PartReferences.end(),
                           [&](const SPartReference& o) {
                               return o.strField == ref.strField || o.part == ref.part;
                           });
    };
    return std::all_of(m_ClampReferences.begin(), m_ClampReferences.end(), clampFound) &&
           std::all_of(m_PartReferences.begin(), m_PartReferences.end(), partFound);
}

bool CUGOInAppDescription::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v < kFirstVersion)
        return false;
    CUGOInAppDescription read(m_pOwner);
    QUuid id;
    if (v >= kGuidVersion) {
        ReadValue(in, id);
        ReadValue(in, read.m_symbol);
    } else {
        std::int32_t nImage = 0, nSymbol = 0;
        ReadValue(in, nImage);
        ReadValue(in, nSymbol);
        if (in.fail())
            return false;
        id = OldGUID("IMAGES", nImage);
        read.m_symbol = OldGUID("UGO", nSymbol);
    }
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every reference takes several bytes; a larger count can only be damage.
    if (in.fail() || nCount > in.remaining())
        return false;
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
        SClampReference& ref = read.m_ClampReferences.emplace_back();
        ReadValue(in, ref.nNumber);
        ReadString(in, ref.strName);
        if (v >= kClampGuidVersion)
            ReadValue(in, ref.guid);
        else
            ref.guid = OwnerClampGUID(ref.strName);
    }
    if (v >= kPartsVersion) {
        ReadValue(in, nCount);
        if (in.fail() || nCount > in.remaining())
            return false;
        for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
            SPartReference& ref = read.m_PartReferences.emplace_back();
            ReadString(in, ref.strField);
            ReadValue(in, ref.part);
        }
        ReadValue(in, read.m_nKind);
    }
    if (in.fail())
        return false;
    read.SetID(id);
    Assign(read);
    return true;
}

void CUGOInAppDescription::Save(omemstream& out) const
{
    WriteValue(out, GetID());
    WriteValue(out, m_symbol);
    WriteValue(out, std::uint32_t(m_ClampReferences.size()));
    for (const SClampReference& ref : m_ClampReferences) {
        WriteValue(out, ref.nNumber);
        WriteString(out, ref.strName);
        WriteValue(out, ref.guid);
    }
    WriteValue(out, std::uint32_t(m_PartReferences.size()));
    for (const SPartReference& ref : m_PartReferences) {
        WriteString(out, ref.strField);
        WriteValue(out, ref.part);
    }
    WriteValue(out, m_nKind);
}

std::int32_t CUGOInAppDescription::LoadFromDB(const QUuid& id)
{
    const QString strID = VX_DB::CGuidUtil::GuidToStr(id);
    try {
        {
            const auto pRows = OpenRows(
                QStringLiteral("SELECT UGO_REFERENCE, TYPE_ FROM IMAGES WHERE ID = ?"), {strID});
            if (pRows->IsEOF())
                return 5;
            const std::int32_t nKind = IntegerOf<std::int32_t>(*pRows, "TYPE_");
            SetID(id);
            m_symbol = GuidOf(pRows->GetValue(QStringLiteral("UGO_REFERENCE")));
            m_nKind = nKind;
        }
        if (m_nKind != 4) {
            const auto pRows = OpenRows(QStringLiteral("SELECT CLAMP_ID, UGOCLAMP_ID FROM "
                                                       "CLAMPS_REFERENCES WHERE IMAGE_ID = ?"),
                                        {strID});
            if (pRows->IsEOF())
                return 6;
            m_ClampReferences.clear();
            for (; !pRows->IsEOF(); pRows->MoveNext()) {
                SClampReference ref;
                ref.guid = GuidOf(pRows->GetValue(QStringLiteral("CLAMP_ID")));
                ref.nNumber = IntegerOf<std::int32_t>(*pRows, "UGOCLAMP_ID");
                ref.strName = m_pOwner ? m_pOwner->GetClampName(ref.guid) : QString();
                if (ref.strName.isEmpty())
                    return 6;
                m_ClampReferences.push_back(ref);
            }
        }
        const auto pRows =
            OpenRows(QStringLiteral(
                         "SELECT PART_ID, TEXTFIELD_BCO FROM PARTS_REFERENCES WHERE IMAGE_ID = ?"),
                     {strID});
        if (!pRows->IsEOF()) {
            m_PartReferences.clear();
            for (; !pRows->IsEOF(); pRows->MoveNext())
                m_PartReferences.push_back(
                    {pRows->GetValue(QStringLiteral("TEXTFIELD_BCO")).toString(),
                     GuidOf(pRows->GetValue(QStringLiteral("PART_ID")))});
        }
        return 0;
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return 1;
    }
}

std::int32_t CUGOInAppDescription::SaveToDB(const QUuid& apparatusGUID) const
{
    const QString strID = VX_DB::CGuidUtil::GuidToStr(GetID());
    // The code of the statement being written when an error arrives.
    std::int32_t nCode = 1;
    try {
        VX_DB::CTransaction transaction(CUGODBSave::Instance().Database());
        ExecuteRow(QStringLiteral("INSERT INTO IMAGES (ID, APPARATUS_ID, UGO_REFERENCE, TYPE_) "
                                  "VALUES (?, ?, ?, ?)"),
                   {strID, VX_DB::CGuidUtil::GuidToStr(apparatusGUID),
                    VX_DB::CGuidUtil::GuidToStr(m_symbol), m_nKind});
        nCode = 6;
        for (const SClampReference& ref : m_ClampReferences)
            ExecuteRow(QStringLiteral("INSERT INTO CLAMPS_REFERENCES (ID, IMAGE_ID, CLAMP_ID, "
                                      "UGOCLAMP_ID) VALUES (?, ?, ?, ?)"),
                       {VX_DB::CGuidUtil::GuidToStr(VX_DB::CGuidUtil::CreateGUID()), strID,
                        VX_DB::CGuidUtil::GuidToStr(ref.guid), ref.nNumber});
        nCode = 1;
        for (const SPartReference& ref : m_PartReferences)
            ExecuteRow(QStringLiteral("INSERT INTO PARTS_REFERENCES (ID, IMAGE_ID, PART_ID, "
                                      "TEXTFIELD_BCO) VALUES (?, ?, ?, ?)"),
                       {VX_DB::CGuidUtil::GuidToStr(VX_DB::CGuidUtil::CreateGUID()), strID,
                        VX_DB::CGuidUtil::GuidToStr(ref.part), ref.strField});
        transaction.Commit();
        return 0;
    } catch (const CVXError& error) {
        ShowDatabaseError(error);
        return nCode;
    }
}
