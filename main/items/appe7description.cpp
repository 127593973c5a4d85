#include "main/items/appe7description.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/ae7dcontainer.h"
#include "main/symgraphics/textobject.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::uint32_t kLastMainView = 6;
constexpr std::uint32_t kLastIndex = 8;

bool IsMainIndex(std::uint32_t nIndex)
{
    return nIndex >= 1 && nIndex <= kLastMainView;
}

bool IsFasteningIndex(std::uint32_t nIndex)
{
    return nIndex == CAppE7Description::kRearFastening ||
           nIndex == CAppE7Description::kFrontFastening;
}

// Reads a counted list of views; false when one does not read or carries an index beyond 8. Each
// view takes at least its version and count, so a count beyond what is left is refused before
// anything is made.
bool ReadViews(imemstream& in, std::list<CObjectParserE7>& views)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / 8)
        return false;
    std::list<CObjectParserE7> read;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        CObjectParserE7& view = read.emplace_back();
        if (!ReadGraphicObject(view, in) || view.GetViewKind() > kLastIndex)
            return false;
    }
    views = std::move(read);
    return true;
}

void WriteViews(omemstream& out, const std::list<CObjectParserE7>& views)
{
    WriteValue(out, static_cast<std::uint32_t>(views.size()));
    for (const CObjectParserE7& view : views)
        view.Save(out);
}

// The field names that the view's texts carry.
std::set<QString> CarriedFieldNames(const CObjectParserE7& view)
{
    std::set<QString> names;
    for (const CTextObject* pText : view.Texts())
        for (const CTextLine& line : pText->m_lines)
            for (const CTextItem& item : line)
                if (!item.sFieldName.isEmpty())
                    names.insert(item.sFieldName);
    return names;
}

void MergeView(CObjectParserE7& mine, const CObjectParserE7& theirs)
{
    const std::set<QString> carried = CarriedFieldNames(mine);
    for (const QString& strName : theirs.m_names)
        if (carried.contains(strName))
            mine.m_names.append(strName);
    const std::vector<std::uint32_t>& hidden = theirs.Hidden();
    std::vector<std::uint32_t> toHide;
    for (const auto& pObject : mine.Objects())
        if (std::find(hidden.begin(), hidden.end(), pObject->m_nId) != hidden.end())
            toHide.push_back(pObject->m_nId);
    for (const std::uint32_t nId : toHide)
        mine.HideObject(nId);
    mine.m_base1 = theirs.m_base1;
    mine.m_nBase1Set = theirs.m_nBase1Set;
    mine.m_base2 = theirs.m_base2;
    mine.m_nBase2Set = theirs.m_nBase2Set;
    mine.m_nView = theirs.m_nView;
    mine.m_nSetting = theirs.m_nSetting;
    mine.m_nFlags = theirs.m_nFlags;
}

} // namespace

CAppE7Description::CAppE7Description(const CAppE7Description& other)
    : CCommonContainerItemBase(other), m_strName(other.m_strName), m_Picture(other.m_Picture)
{
    Assign(other);
}

void CAppE7Description::SetGUID(const QUuid& guid)
{
    if (CAE7DContainer* pStore = GetItemContainer())
        pStore->ChangeKey(this, guid);
    m_guid = guid;
}

CObjectParserE7* CAppE7Description::GetView(std::uint32_t nIndex) const
{
    return nIndex >= 1 && nIndex <= kLastIndex ? m_Table[nIndex] : nullptr;
}

void CAppE7Description::RebuildTable()
{
    m_Table.fill(nullptr);
    for (ViewList* pList : {&m_Views, &m_FasteningViews})
        for (CObjectParserE7& view : *pList)
            if (view.GetViewKind() >= 1)
                m_Table[view.GetViewKind()] = &view;
}

int CAppE7Description::AddView(const CObjectParserE7& view, std::uint32_t nIndex)
{
    if (!IsMainIndex(nIndex) || m_Table[nIndex])
        return 0;
    m_Table[nIndex] = &m_Views.emplace_back(view);
    return 1;
}

int CAppE7Description::AddFasteningView(const CObjectParserE7& view, std::uint32_t nIndex)
{
    if (!IsFasteningIndex(nIndex) || m_Table[nIndex])
        return 0;
    CObjectParserE7& copy = m_FasteningViews.emplace_back(view);
    if (copy.m_nView == 0)
        copy.m_nView = nIndex;
    m_Table[nIndex] = &copy;
    return 1;
}

int CAppE7Description::Remove(ViewList& list, std::uint32_t nIndex)
{
    CObjectParserE7* pView = m_Table[nIndex];
    const auto pos = std::find_if(list.begin(), list.end(),
                                  [pView](const auto& view) { return &view == pView; });
    if (!pView || pos == list.end())
        return 0;
    pos->Clear();
    list.erase(pos);
    m_Table[nIndex] = nullptr;
    return 1;
}

int CAppE7Description::RemoveView(std::uint32_t nIndex)
{
    return IsMainIndex(nIndex) ? Remove(m_Views, nIndex) : 0;
}

int CAppE7Description::RemoveFasteningView(std::uint32_t nIndex)
{
    return IsFasteningIndex(nIndex) ? Remove(m_FasteningViews, nIndex) : 0;
}

int CAppE7Description::GetViewKind() const
{
    return (m_Table[kRearFastening] ? 1 : 0) + (m_Table[kFrontFastening] ? 2 : 0);
}

QString CAppE7Description::GetViewName(std::uint32_t nIndex)
{
    switch (nIndex) {
    case 1:
        return QStringLiteral("Главный вид");
    case 2:
        return QStringLiteral("Вид слева");
    case 3:
        return QStringLiteral("Вид справа");
    case 4:
        return QStringLiteral("Вид сверху");
    case 5:
        return QStringLiteral("Вид снизу");
    case 6:
        return QStringLiteral("Вид сзади");
    default:
        return QStringLiteral("Неопределенный вид");
    }
}

CDPoint CAppE7Description::GetViewBasePoint(std::uint32_t nIndex, int nMode) const
{
    const CObjectParserE7* pView = GetView(nIndex);
    if (!pView)
        return CDPoint(0, 0);
    if (nMode != 0)
        return pView->m_nBase1Set ? pView->m_base1 : pView->m_base2;
    return pView->m_nBase2Set ? pView->m_base2 : pView->m_base1;
}

bool CAppE7Description::IsViewUsable(std::uint32_t nIndex) const
{
    return IsMainIndex(nIndex) && IsViewUsable(GetView(nIndex));
}

bool CAppE7Description::IsViewUsable(const CObjectParserE7* pView)
{
    if (!pView)
        return false;
    if (pView->IsDrawn())
        return true;
    // A generated view without graphics shows nothing.
    if (pView->Objects().empty())
        return false;
    double dHeight = 0, dWidth = 0;
    if (!GetObjectPlacementEx(*pView->Objects().front(), dHeight, dWidth))
        return true;
    return dHeight != 0 && dWidth != 0;
}

bool CAppE7Description::IsSame(const CAppE7Description& other) const
{
    if (m_guid != other.m_guid || m_strName != other.m_strName ||
        m_bRailMounting != other.m_bRailMounting || m_bPlugInMounting != other.m_bPlugInMounting)
        return false;
    for (std::uint32_t n = 1; n <= kLastIndex; ++n) {
        const CObjectParserE7* pMine = GetView(n);
        const CObjectParserE7* pTheirs = other.GetView(n);
        if (IsMainIndex(n)) {
            // Generated views follow the dimensions; only drawn ones are compared.
            const bool bMine = pMine && pMine->IsDrawn();
            if (!bMine && !(pTheirs && pTheirs->IsDrawn()))
                continue;
            if (!bMine || !pTheirs || !pMine->IsEqual(*pTheirs))
                return false;
        } else if (bool(pMine) != bool(pTheirs) || (pMine && !pMine->IsEqual(*pTheirs))) {
            return false;
        }
    }
    return true;
}

CAppE7Description& CAppE7Description::Assign(const CAppE7Description& other)
{
    if (this == &other)
        return *this;
    SetGUID(other.m_guid);
    m_Views = other.m_Views;
    m_FasteningViews = other.m_FasteningViews;
    RebuildTable();
    m_bRailMounting = other.m_bRailMounting;
    m_bPlugInMounting = other.m_bPlugInMounting;
    m_strName = other.m_strName;
    m_Picture = other.m_Picture;
    return *this;
}

void CAppE7Description::MergeFrom(const CAppE7Description& other)
{
    m_guid = other.m_guid;
    m_bRailMounting = other.m_bRailMounting;
    m_bPlugInMounting = other.m_bPlugInMounting;
    for (std::uint32_t n = 1; n <= kLastIndex; ++n)
        if (CObjectParserE7* pMine = GetView(n))
            if (const CObjectParserE7* pTheirs = other.GetView(n))
                MergeView(*pMine, *pTheirs);
}

void CAppE7Description::RemoveDuplicateObjects()
{
    for (std::uint32_t n = 1; n <= kLastIndex; ++n)
        if (CObjectParserE7* pView = GetView(n))
            pView->RemoveDuplicateObjects();
}

bool CAppE7Description::Load(imemstream& in, bool bFromDatabase)
{
    std::uint32_t nVersion = 0;
    ReadValue(in, nVersion);
    if (in.fail() || nVersion > kVersion)
        return false;
    const std::optional<QUuid> guid =
        CUGODBSave::ReadDescriptionGUID(in, nVersion, bFromDatabase, 1);
    ViewList views, fastening;
    if (in.fail() || !ReadViews(in, views) || !ReadViews(in, fastening))
        return false;
    std::uint32_t bRail = 0, bPlugIn = 0;
    ReadValue(in, bRail);
    ReadValue(in, bPlugIn);
    if (nVersion == 3) {
        // The picture of these records is not kept.
        std::uint32_t nBytes = 0;
        ReadValue(in, nBytes);
        if (in.fail() || nBytes > in.remaining())
            return false;
        in.seekg(in.tellg() + nBytes);
    }
    if (in.fail())
        return false;
    m_nRecordVersion = nVersion;
    if (guid)
        SetGUID(*guid);
    m_Views = std::move(views);
    m_FasteningViews = std::move(fastening);
    RebuildTable();
    m_bRailMounting = bRail;
    m_bPlugInMounting = bPlugIn;
    return true;
}

omemstream& CAppE7Description::Save(omemstream& out) const
{
    WriteValue(out, kVersion);
    WriteValue(out, m_guid);
    WriteViews(out, m_Views);
    WriteViews(out, m_FasteningViews);
    WriteValue(out, m_bRailMounting);
    WriteValue(out, m_bPlugInMounting);
    return out;
}
