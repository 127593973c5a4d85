#include "main/items/appdescription.h"

#include "libs/db/guidutil.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/kindrow.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <utility>

namespace {

// Stream versions of the record's fields.
constexpr std::uint32_t kCommonVersion = 114;
constexpr std::uint32_t kTextVersion = 119;
constexpr std::uint32_t kOldValuesEnd = 175;
constexpr std::uint32_t kSecondSymbolVersion = 122;
constexpr std::uint32_t kOldClampsVersion = 133;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kLocalVersion = 209;
constexpr std::uint32_t kClampGuidVersion = 228;
constexpr std::uint32_t kFlagVersion = 234;
constexpr std::uint32_t kImagesVersion = 263;

// The kind of a layout image.
constexpr std::int32_t kLayoutKind = 4;

bool IsCircuitKind(std::int32_t nKind)
{
    return nKind == 0 || nKind == 1;
}

bool IsConnectionKind(std::int32_t nKind)
{
    return nKind == 2 || nKind == 3;
}

// Reads a counted list of records of T owned by pOwner; false when one does not read.
template <class T>
bool LoadList(CProjectLoadStruct& ls, CAppDescription* pOwner, std::list<T>& list)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    if (ls.m_stream.fail() || nCount > ls.m_stream.remaining())
        return false;
    for (std::uint32_t i = 0; i < nCount; ++i)
        if (!list.emplace_back(pOwner).Load(ls))
            return false;
    return true;
}

template <class T>
void SaveList(omemstream& out, const std::list<T>& list)
{
    WriteValue(out, std::uint32_t(list.size()));
    for (const T& item : list)
        item.Save(out);
}

// The old symbol reference of the record, which nothing reads any more.
void SkipOldSymbol(imemstream& in, std::uint32_t v)
{
    if (v < kGuidVersion) {
        std::int32_t nNumber = 0;
        ReadValue(in, nNumber);
    } else {
        QUuid guid;
        ReadValue(in, guid);
    }
}

// The old clamp list of the record; false when it is damaged.
bool SkipOldClamps(imemstream& in, std::uint32_t v)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining())
        return false;
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
        std::int32_t nNumber = 0;
        QString strName;
        ReadValue(in, nNumber);
        ReadString(in, strName);
        if (v >= kClampGuidVersion) {
            QUuid guid;
            ReadValue(in, guid);
        }
    }
    return !in.fail();
}

template <class T>
int ImagesOfKind(std::list<T>& images, std::int32_t nKind, std::vector<T*>* pList)
{
    int nFound = 0;
    for (T& image : images)
        if (image.m_nKind == nKind) {
            ++nFound;
            if (pList)
                pList->push_back(&image);
        }
    return nFound;
}

// Moves the images that name a part into target, part by part; an image that names no part of
// the description is dropped.
void OrderByPart(const std::list<CPartDescription>& parts, std::list<CUGOInAppDescription>& read,
                 std::list<CUGOInAppDescription>& target)
{
    for (const CPartDescription& part : parts)
        for (const CUGOInAppDescription& image : read) {
            const bool bNamesPart =
                std::any_of(image.m_PartReferences.begin(), image.m_PartReferences.end(),
                            [&](const auto& ref) { return ref.part == part.GetGUID(); });
            const bool bKept = std::any_of(target.begin(), target.end(),
                                           [&](const auto& t) { return t.IsSameID(image); });
            if (bNamesPart && !bKept)
                target.push_back(image);
        }
}

} // namespace

CAppDescription::CAppDescription(const CAppDescription& other)
    : CContainedDescription<CADContainer>(other), m_nLocal(other.m_nLocal),
      m_strText(other.m_strText), m_nFlag(other.m_nFlag)
{
    for (const CPartDescription& part : other.m_Parts)
        m_Parts.emplace_back(part).SetOwner(this);
    for (const auto& [pTarget, pSource] :
         {std::pair(&m_CircuitImages, &other.m_CircuitImages),
          std::pair(&m_ConnectionImages, &other.m_ConnectionImages),
          std::pair(&m_LayoutImages, &other.m_LayoutImages)})
        for (const CUGOInAppDescription& image : *pSource)
            pTarget->emplace_back(image).SetOwner(this);
}

CUGOInAppDescription& CAppDescription::AddImage(std::int32_t nKind)
{
    std::list<CUGOInAppDescription>& list =
        IsCircuitKind(nKind) ? m_CircuitImages
                             : (IsConnectionKind(nKind) ? m_ConnectionImages : m_LayoutImages);
    CUGOInAppDescription& image = list.emplace_back(this);
    image.m_nKind = nKind;
    return image;
}

std::int32_t CAppDescription::LoadFromDB(const QUuid& guid)
{
    // The record's own fields are not required: the parts and images make the description.
    CCommonItemDescription::LoadFromDB(guid);
    try {
        QString strApparatus;
        {
            const auto pRows =
                OpenRows(QStringLiteral("SELECT ID FROM APPARATUS WHERE RECORD_ID = ?"),
                         {VX_DB::CGuidUtil::GuidToStr(guid)});
            if (pRows->IsEOF())
                return 2;
            strApparatus = pRows->GetValue(0).toString();
        }
        SetGUID(guid);
        std::vector<QUuid> ids;
        const auto collect = [&](const QString& strSql) {
            ids.clear();
            const auto pRows = OpenRows(strSql, {strApparatus});
            for (; !pRows->IsEOF(); pRows->MoveNext())
                ids.push_back(VX_DB::CGuidUtil::StrToGuid(pRows->GetValue(0).toString()));
        };
        collect(QStringLiteral("SELECT ID FROM PARTS WHERE APPARATUS_ID = ? ORDER BY NAME"));
        if (ids.empty())
            return 3;
        m_Parts.clear();
        for (const QUuid& id : ids) {
            CPartDescription part(this);
            if (const std::int32_t nCode = part.LoadFromDB(id))
                return nCode;
            m_Parts.push_back(part);
        }

        collect(QStringLiteral("SELECT ID FROM IMAGES WHERE APPARATUS_ID = ?"));
        m_CircuitImages.clear();
        m_ConnectionImages.clear();
        m_LayoutImages.clear();
        std::list<CUGOInAppDescription> circuit, connection;
        for (const QUuid& id : ids) {
            CUGOInAppDescription image(this);
            if (const std::int32_t nCode = image.LoadFromDB(id))
                return nCode;
            if (IsCircuitKind(image.m_nKind))
                circuit.push_back(image);
            else if (IsConnectionKind(image.m_nKind))
                connection.push_back(image);
            else if (image.m_nKind == kLayoutKind)
                m_LayoutImages.push_back(image);
        }
        OrderByPart(m_Parts, circuit, m_CircuitImages);
        OrderByPart(m_Parts, connection, m_ConnectionImages);
        m_Links = CUGODBSave::Instance().ReadLinks(guid);
        return 0;
    } catch (const CVXError&) {
        return 1;
    }
}

bool CAppDescription::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v >= kCommonVersion) {
        if (!CCommonItemDescription::Load(ls))
            return false;
    } else {
        std::int32_t nNumber = 0;
        ReadValue(in, nNumber);
        if (in.fail())
            return false;
        try {
            SetGUID(CUGODBSave::Instance().GetGUIDByID(QStringLiteral("RECORDS"), nNumber, 1));
        } catch (const CVXError&) {
            SetGUID(QUuid());
        }
    }
    if (v >= kTextVersion)
        ReadString(in, m_strText);
    if (v >= kTextVersion && v < kOldValuesEnd) {
        std::int32_t nOld = 0;
        ReadValue(in, nOld);
        ReadValue(in, nOld);
    }
    if (v >= kTextVersion && v < kImagesVersion)
        SkipOldSymbol(in, v);
    if (v >= kSecondSymbolVersion && v < kImagesVersion)
        SkipOldSymbol(in, v);
    if (v >= kLocalVersion)
        ReadValue(in, m_nLocal);
    if (in.fail())
        return false;
    if (v >= kImagesVersion &&
        !(LoadList(ls, this, m_CircuitImages) && LoadList(ls, this, m_ConnectionImages) &&
          LoadList(ls, this, m_LayoutImages)))
        return false;
    if (v >= kOldClampsVersion && v < kImagesVersion && !SkipOldClamps(in, v))
        return false;
    if (v >= kGuidVersion && !LoadList(ls, this, m_Parts))
        return false;
    if (v >= kFlagVersion)
        ReadValue(in, m_nFlag);
    if (in.fail())
        return false;
    // Records without parts are completed from the catalogue.
    return v >= kGuidVersion || LoadFromDB(GetGUID()) == 0;
}

void CAppDescription::Save(omemstream& out) const
{
    CCommonItemDescription::Save(out);
    WriteString(out, m_strText);
    WriteValue(out, m_nLocal);
    SaveList(out, m_CircuitImages);
    SaveList(out, m_ConnectionImages);
    SaveList(out, m_LayoutImages);
    SaveList(out, m_Parts);
    WriteValue(out, m_nFlag);
}

QUuid CAppDescription::InitNewWithDefaultPart()
{
    InitNew();
    AddPart();
    m_nLocal = 1;
    return GetGUID();
}

QUuid CAppDescription::InitNewForSymbols(const QString& strName,
                                         const std::vector<const CUGOE3Description*>& symbols)
{
    InitNew();
    AddPart().Init(strName, symbols);
    std::int32_t nFirst = 1;
    for (const CUGOE3Description* pSymbol : symbols) {
        AddImage(0).InitWithClamps(*pSymbol, nFirst);
        nFirst += std::int32_t(pSymbol->m_ClampPoints.size());
    }
    m_nLocal = 1;
    return GetGUID();
}

QUuid CAppDescription::RegenerateGUID()
{
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    for (CPartDescription& part : m_Parts)
        part.RegenerateIDs();
    for (auto* pList : {&m_CircuitImages, &m_ConnectionImages, &m_LayoutImages})
        for (CUGOInAppDescription& image : *pList)
            image.RegenerateID();
    m_nLocal = 1;
    return GetGUID();
}

QUuid CAppDescription::GetE7DescriptionGUID() const
{
    return m_LayoutImages.empty() ? QUuid() : m_LayoutImages.back().m_symbol;
}

void CAppDescription::EnsureLayoutImage(CAE7DContainer& views)
{
    if (!m_LayoutImages.empty())
        return;
    CAppE7Description empty;
    empty.SetGUID(VX_DB::CGuidUtil::CreateGUID());
    views.Add(empty);
    CUGOInAppDescription& image = AddImage(kLayoutKind);
    image.SetID(VX_DB::CGuidUtil::CreateGUID());
    image.m_symbol = empty.GetGUID();
}

CObjectParserE7* CAppDescription::GetE7View(std::uint32_t nView, CProject& project, bool bNoCreate)
{
    CAE7DContainer& views = project.GetAE7DContainer();
    if (!bNoCreate)
        EnsureLayoutImage(views);
    const CAppE7Description* pViews = views.Find(GetE7DescriptionGUID());
    return pViews ? pViews->GetView(nView) : nullptr;
}

QStringList CAppDescription::GetClampNames() const
{
    QStringList names;
    for (const CPartDescription& part : m_Parts)
        for (const CClampDescription& clamp : part.m_Clamps)
            names.push_back(clamp.m_strNumber);
    return names;
}

QUuid CAppDescription::GetClampGUID(const QString& strName) const
{
    for (const CPartDescription& part : m_Parts)
        if (const CClampDescription* pClamp = part.FindClamp(strName))
            return pClamp->GetGUID();
    return {};
}

QString CAppDescription::GetClampName(const QUuid& clamp) const
{
    const CPartDescription* pPart = FindPartOfClamp(clamp);
    return pPart ? pPart->GetClampName(clamp) : QString();
}

void CAppDescription::RenameClamp(const QUuid& clamp, const QString& strName)
{
    for (CPartDescription& part : m_Parts)
        for (CClampDescription& c : part.m_Clamps)
            if (c.GetGUID() == clamp) {
                c.m_strNumber = strName;
                return;
            }
}

const CPartDescription* CAppDescription::FindPartOfClamp(const QUuid& clamp) const
{
    for (const CPartDescription& part : m_Parts)
        if (std::any_of(part.m_Clamps.begin(), part.m_Clamps.end(),
                        [&](const CClampDescription& c) { return c.GetGUID() == clamp; }))
            return &part;
    return nullptr;
}

const CPartDescription* CAppDescription::FindPart(const QUuid& part) const
{
    for (const CPartDescription& p : m_Parts)
        if (p.GetGUID() == part)
            return &p;
    return nullptr;
}

QUuid CAppDescription::GetConnectionSymbolGUID() const
{
    for (const CUGOInAppDescription& image : m_ConnectionImages)
        if (image.m_nKind == 2)
            return image.m_symbol;
    return {};
}

int CAppDescription::GetCircuitImagesOfKind(std::int32_t nKind,
                                            std::vector<CUGOInAppDescription*>* pList)
{
    return ImagesOfKind(m_CircuitImages, nKind, pList);
}

int CAppDescription::GetConnectionImagesOfKind(std::int32_t nKind,
                                               std::vector<CUGOInAppDescription*>* pList)
{
    return ImagesOfKind(m_ConnectionImages, nKind, pList);
}

int CAppDescription::GetLayoutImagesOfKind(std::int32_t nKind,
                                           std::vector<CUGOInAppDescription*>* pList)
{
    return ImagesOfKind(m_LayoutImages, nKind, pList);
}

CUGOInAppDescription* CAppDescription::FindUGOInApp(const QUuid& id)
{
    for (auto* pList : {&m_CircuitImages, &m_ConnectionImages, &m_LayoutImages})
        for (CUGOInAppDescription& image : *pList)
            if (image.GetID() == id)
                return &image;
    return nullptr;
}

CUGOInAppDescription* CAppDescription::FindImageByClampName(const QString& strName)
{
    for (CUGOInAppDescription& image : m_CircuitImages)
        if (std::any_of(image.m_ClampReferences.begin(), image.m_ClampReferences.end(),
                        [&](const auto& ref) { return ref.strName == strName; }))
            return &image;
    return nullptr;
}
