#include "main/terminals/ugoterminal.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

namespace {

// First versions of the fields of the table's record.
constexpr std::uint32_t kRecordFrom = 115;
constexpr std::uint32_t kDroppedPairFrom = 143;
constexpr std::uint32_t kDroppedPairTo = 152;
constexpr std::uint32_t kLocationFrom = 157;
constexpr std::uint32_t kJumpersFrom = 193;
constexpr std::uint32_t kPointsFrom = 194;
constexpr std::uint32_t kStripIDFrom = 224;
constexpr std::uint32_t kNumbersHorizontalFrom = 269;
constexpr std::uint32_t kMarkingFrom = 270;
constexpr std::uint32_t kHostFlagsFrom = 275;
constexpr std::uint32_t kViewNameFrom = 289;

// Text style of the designation text above the table.
constexpr int kDesignationStyle = 20;

[[noreturn]] void ThrowDamagedRecord(std::uint32_t nID, const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись таблицы клеммника %1 %2.")
                          .arg(nID)
                          .arg(sWhat));
}

void CheckRecord(const imemstream& in, std::uint32_t nID)
{
    if (in.fail())
        ThrowDamagedRecord(nID, QStringLiteral("обрывается"));
}

// A count read from the record, checked against the bytes left: each entry takes at least
// nMinBytes.
std::size_t ReadCount(imemstream& in, std::uint32_t nID, std::size_t nMinBytes, const char* pszWhat)
{
    std::int32_t n = 0;
    ReadValue(in, n);
    CheckRecord(in, nID);
    if (n < 0 || std::size_t(n) > in.remaining() / nMinBytes)
        ThrowDamagedRecord(
            nID,
            QStringLiteral("содержит неверное число %1 (%2)").arg(QLatin1String(pszWhat)).arg(n));
    return std::size_t(n);
}

} // namespace

CUGOTerminal::CUGOTerminal(CUGOTerminalContainer* pContainer, std::uint32_t nID, CSheetBase* pSheet)
    : CDrawTable(pContainer ? pContainer->GetKindCode() : kKind, nID,
                 dynamic_cast<CGraphSheet*>(pSheet)),
      m_pOwnerContainer(pContainer), m_Marking(this), m_pSheetBase(pSheet)
{
}

CUGOTerminal::CUGOTerminal(CUGOTerminalContainer* pContainer, std::uint32_t nID, CSheetBase* pSheet,
                           const CDPoint& anchor, bool bHeaderInFirstColumn,
                           bool bNumbersHorizontal, bool bShowDesignation, bool bShowAppDesignation)
    : CUGOTerminal(pContainer, nID, pSheet)
{
    m_bHeaderInFirstColumn = bHeaderInFirstColumn ? 1 : 0;
    m_bNumbersHorizontal = bNumbersHorizontal ? 1 : 0;
    m_bShowDesignation = bShowDesignation ? 1 : 0;
    m_bShowAppDesignation = bShowAppDesignation ? 1 : 0;
    m_Anchor = anchor;
    const CFontSettings style =
        GetSheetTextStyle(dynamic_cast<const CGraphSheet*>(pSheet), kDesignationStyle);
    m_Designation.SetStyle(style);
    m_Designation.SetPosition(CDPoint(1.0, -1.0 - style.m_dHeight));
}

CUGOTerminal::CUGOTerminal(const CUGOTerminal& other)
    : CDrawTable(other.GetKind(), other.GetID(), other.CMacroObject::GetSheet()),
      CCommonContainerItemBase(other), m_pOwnerContainer(other.m_pOwnerContainer),
      m_pTerminal(other.m_pTerminal), m_strLocation(other.m_strLocation),
      m_strViewName(other.m_strViewName), m_Marking(this), m_pSheetBase(other.m_pSheetBase),
      m_bModified(other.m_bModified), m_bShowAppDesignation(other.m_bShowAppDesignation),
      m_nTitleAttribute(other.m_nTitleAttribute), m_Designation(other.m_Designation),
      m_Anchor(other.m_Anchor)
{
    m_bHeaderInFirstColumn = other.m_bHeaderInFirstColumn;
    m_bNumbersHorizontal = other.m_bNumbersHorizontal;
    m_bShowDesignation = other.m_bShowDesignation;
    m_nHostFlags = other.m_nHostFlags;
    m_Marking = other.m_Marking;
}

CUGOTerminal::~CUGOTerminal() = default;

void CUGOTerminal::Save(omemstream& out) const
{
    CDrawTable::Save(out);
    WriteCDPoint(out, m_Anchor);
    WriteString(out, m_strLocation);
    WriteValue(out, std::int32_t(m_lstJumperNames.size()));
    for (const QString& sName : m_lstJumperNames)
        WriteString(out, sName);
    WriteValue(out, m_bHeaderInFirstColumn);
    WriteValue(out, m_bNumbersHorizontal);
    WriteValue(out, m_bOrientationChanged);
    WriteValue(out, std::int32_t(m_lstConnectionPoints.size()));
    for (const CDPoint& point : m_lstConnectionPoints)
        WriteCDPoint(out, point);
    WriteValue(out, std::uint32_t(m_pTerminal ? m_pTerminal->GetID() : 0));
    WriteValue(out, m_bShowAppDesignation);
    m_Marking.Save(out);
    m_Designation.Save(out);
    WriteValue(out, m_bShowDesignation);
    WriteValue(out, m_nHostFlags);
    WriteString(out, m_strViewName);
}

bool CUGOTerminal::Load(CProjectLoadStruct& ls)
{
    const std::uint32_t v = ls.m_nVersion;
    if (v < kRecordFrom)
        return true;
    imemstream& in = ls.m_stream;
    // A table whose sheet is gone is still read to its end, so that the next one is read in step.
    const bool bPlaced = CDrawTable::Load(ls);
    ReadCDPoint(in, m_Anchor);
    if (v >= kDroppedPairFrom && v <= kDroppedPairTo) {
        std::int32_t nDropped = 0;
        ReadValue(in, nDropped);
        ReadValue(in, nDropped);
    }
    if (v >= kLocationFrom)
        ReadString(in, m_strLocation);
    CheckRecord(in, GetID());
    m_bHeaderInFirstColumn = 0;
    m_bOrientationChanged = 0;
    if (v >= kJumpersFrom) {
        // Every name takes at least its closing 0 byte.
        std::vector<QString> names(ReadCount(in, GetID(), 1, "перемычек"));
        for (QString& sName : names)
            ReadString(in, sName);
        m_lstJumperNames = std::move(names);
        ReadValue(in, m_bHeaderInFirstColumn);
    }
    if (v >= kNumbersHorizontalFrom)
        ReadValue(in, m_bNumbersHorizontal);
    CheckRecord(in, GetID());
    if (v >= kPointsFrom) {
        ReadValue(in, m_bOrientationChanged);
        std::vector<CDPoint> points(ReadCount(in, GetID(), 2 * sizeof(double), "точек"));
        for (CDPoint& point : points)
            ReadCDPoint(in, point);
        m_lstConnectionPoints = std::move(points);
    }
    m_nTerminalID = 0;
    if (v >= kStripIDFrom)
        ReadValue(in, m_nTerminalID);
    CheckRecord(in, GetID());
    if (v >= kMarkingFrom) {
        ReadValue(in, m_bShowAppDesignation);
        CheckRecord(in, GetID());
        m_Marking.Load(ls);
        CheckRecord(in, GetID());
        m_Designation.Load(in, v);
        ReadValue(in, m_bShowDesignation);
    }
    if (v >= kHostFlagsFrom)
        ReadValue(in, m_nHostFlags);
    if (v >= kViewNameFrom)
        ReadString(in, m_strViewName);
    CheckRecord(in, GetID());
    m_pSheetBase = CMacroObject::GetSheet();
    return bPlaced;
}

void CUGOTerminal::SetID(std::uint32_t nID)
{
    if (auto* pContainer = GetItemContainer())
        pContainer->ChangeKey(this, nID);
    CDrawTable::SetID(nID);
}

void CUGOTerminal::SetAnchor(const CDPoint& point)
{
    m_Anchor = point;
    m_Anchor.Round();
}

bool CUGOTerminal::IsMarkingShown() const
{
    if (dynamic_cast<const CSheetE3*>(m_pSheetBase))
        m_bShowAppDesignation = 0;
    return m_bShowAppDesignation != 0;
}

std::unique_ptr<CUGOPointsBase> CUGOTerminal::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

std::uint32_t CUGOTerminal::AddConnectionPoint(const CDPoint& point)
{
    const auto nID = kFirstPointID + std::uint32_t(m_lstPointsID.size());
    m_lstPointsID.emplace_back(point, nID);
    return nID;
}
