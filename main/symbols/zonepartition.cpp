#include "main/symbols/zonepartition.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/zpaxis.h"

#include <algorithm>

namespace {

// Lettered designations run from A to Z, so a partition takes at most 26 lettered columns
// (rows) or axes.
constexpr std::size_t kLetterCount = 26;
// The count handed to FormatLabel for running zone numbers, which are already directed.
constexpr int kZoneNumberCount = 100000;
// The largest designation table that a stream without stored pairs may ask for.
constexpr std::uint64_t kMaxUnstoredPairs = 1u << 20;

// A capital Latin letter by its 1-based place in the alphabet.
QChar Letter(int n)
{
    return QChar(char16_t(u'A' + n - 1));
}

bool ReadFlag(imemstream& in, bool& bFlag)
{
    std::int32_t n = 0;
    ReadValue(in, n);
    bFlag = n != 0;
    return !in.fail();
}

void WriteFlag(omemstream& out, bool bFlag)
{
    WriteValue(out, std::int32_t(bFlag ? 1 : 0));
}

// A border list: its count, then the offsets. The count is checked against what is left.
bool ReadBorders(imemstream& in, std::vector<double>& borders)
{
    std::int32_t n = 0;
    ReadValue(in, n);
    if (in.fail() || n < 0 || std::size_t(n) > in.remaining() / sizeof(double))
        return false;
    borders.resize(std::size_t(n));
    for (double& d : borders)
        ReadValue(in, d);
    return !in.fail();
}

void WriteBorders(omemstream& out, const std::vector<double>& borders)
{
    WriteValue(out, std::int32_t(borders.size()));
    for (const double d : borders)
        WriteValue(out, d);
}

} // namespace

CZonePartition::CZonePartition(std::uint32_t nID, CGraphSheet* pSheet)
    : CMacroObject(kKind, nID, pSheet)
{
}

CZonePartition::CZonePartition(const CZonePartition& other)
    : CMacroObject(other), m_Origin(other.m_Origin), m_nMode(other.m_nMode),
      m_dWidth(other.m_dWidth), m_dHeight(other.m_dHeight),
      m_bShowPartition(other.m_bShowPartition), m_bShowZoneLines(other.m_bShowZoneLines),
      m_bShowZoneNames(other.m_bShowZoneNames), m_bDesignateColumns(other.m_bDesignateColumns),
      m_bColumnLetters(other.m_bColumnLetters), m_nColumnStart(other.m_nColumnStart),
      m_bColumnsLeftToRight(other.m_bColumnsLeftToRight), m_bDesignateRows(other.m_bDesignateRows),
      m_bRowLetters(other.m_bRowLetters), m_nRowStart(other.m_nRowStart),
      m_bRowsTopToBottom(other.m_bRowsTopToBottom), m_columnBorders(other.m_columnBorders),
      m_rowBorders(other.m_rowBorders), m_labels(other.m_labels)
{
    if (other.m_pAxis) {
        m_pAxis = std::make_unique<CZPAxis>(*other.m_pAxis);
        m_pAxis->SetOwner(this);
    }
}

CZonePartition::~CZonePartition() = default;

void CZonePartition::SetAxis(std::unique_ptr<CZPAxis> pAxis)
{
    m_pAxis = std::move(pAxis);
    if (m_pAxis)
        m_pAxis->SetOwner(this);
}

std::unique_ptr<CZPAxis> CZonePartition::TakeAxis()
{
    if (m_pAxis)
        m_pAxis->SetOwner(nullptr);
    return std::move(m_pAxis);
}

int CZonePartition::ColumnsFor(std::size_t nx, std::size_t ny) const
{
    if (m_nMode == kAxesMode)
        return int(nx);
    return nx == 0 && ny == 0 ? 0 : int(nx) + 1;
}

int CZonePartition::RowsFor(std::size_t nx, std::size_t ny) const
{
    if (m_nMode == kAxesMode)
        return int(ny);
    return nx == 0 && ny == 0 ? 0 : int(ny) + 1;
}

int CZonePartition::GetColumnCount() const
{
    return ColumnsFor(m_columnBorders.size(), m_rowBorders.size());
}

int CZonePartition::GetRowCount() const
{
    return RowsFor(m_columnBorders.size(), m_rowBorders.size());
}

void CZonePartition::ResizeLabels()
{
    m_labels.resize(std::size_t(GetColumnCount()));
    for (auto& column : m_labels)
        column.resize(std::size_t(GetRowCount()));
}

bool CZonePartition::LetterLimitReached(bool bLetters, std::size_t nCount) const
{
    const std::size_t nLimit = m_nMode == kAxesMode ? kLetterCount : kLetterCount - 1;
    return bLetters && nCount >= nLimit;
}

int CZonePartition::AddColumnBorder(double x)
{
    if (LetterLimitReached(m_bColumnLetters, m_columnBorders.size()))
        return 0;
    m_columnBorders.insert(std::upper_bound(m_columnBorders.begin(), m_columnBorders.end(), x), x);
    ResizeLabels();
    return 1;
}

int CZonePartition::AddRowBorder(double y)
{
    if (LetterLimitReached(m_bRowLetters, m_rowBorders.size()))
        return 0;
    m_rowBorders.insert(std::upper_bound(m_rowBorders.begin(), m_rowBorders.end(), y), y);
    ResizeLabels();
    return 1;
}

int CZonePartition::RemoveColumnBorder(int nIndex)
{
    if (m_nMode == kAxesMode && m_columnBorders.size() == 1)
        return 0;
    if (nIndex < 0 || std::size_t(nIndex) >= m_columnBorders.size())
        return 0;
    m_columnBorders.erase(m_columnBorders.begin() + nIndex);
    if (std::size_t(nIndex) < m_labels.size())
        m_labels.erase(m_labels.begin() + nIndex);
    ResizeLabels();
    return 1;
}

int CZonePartition::RemoveRowBorder(int nIndex)
{
    if (m_nMode == kAxesMode && m_rowBorders.size() == 1)
        return 0;
    if (nIndex < 0 || std::size_t(nIndex) >= m_rowBorders.size())
        return 0;
    m_rowBorders.erase(m_rowBorders.begin() + nIndex);
    for (auto& column : m_labels)
        if (std::size_t(nIndex) < column.size())
            column.erase(column.begin() + nIndex);
    ResizeLabels();
    return 1;
}

double CZonePartition::GetColumnBorder(int n) const
{
    if (n <= 0)
        return 0.0;
    return std::size_t(n) > m_columnBorders.size() ? m_dWidth : m_columnBorders[std::size_t(n - 1)];
}

double CZonePartition::GetRowBorder(int n) const
{
    if (n <= 0)
        return 0.0;
    return std::size_t(n) > m_rowBorders.size() ? m_dHeight : m_rowBorders[std::size_t(n - 1)];
}

int CZonePartition::SetColumnBorder(int n, double x)
{
    if (n < 1 || std::size_t(n) > m_columnBorders.size())
        return 0;
    m_columnBorders[std::size_t(n - 1)] = x;
    return 1;
}

int CZonePartition::SetRowBorder(int n, double y)
{
    if (n < 1 || std::size_t(n) > m_rowBorders.size())
        return 0;
    m_rowBorders[std::size_t(n - 1)] = y;
    return 1;
}

QString CZonePartition::GetColumnLabel(int a, int b) const
{
    if (a < 1 || std::size_t(a) > m_labels.size())
        return {};
    const auto& column = m_labels[std::size_t(a - 1)];
    return b >= 1 && std::size_t(b) <= column.size() ? column[std::size_t(b - 1)].first : QString();
}

QString CZonePartition::GetRowLabel(int a, int b) const
{
    if (a < 1 || std::size_t(a) > m_labels.size())
        return {};
    const auto& column = m_labels[std::size_t(a - 1)];
    return b >= 1 && std::size_t(b) <= column.size() ? column[std::size_t(b - 1)].second
                                                     : QString();
}

QString CZonePartition::FormatLabel(int nIndex, bool bLetters, int nStart, int nCount,
                                    bool bAscending)
{
    const int v = bAscending ? nStart + nIndex - 1 : nCount + nStart - nIndex;
    if (!bLetters)
        return QString::number(v);
    const int q = (v - 1) / 26;
    const int r = (v - 1) % 26;
    QString sText;
    if (q > 0)
        sText += Letter(q);
    sText += Letter(r + 1);
    return sText;
}

QString CZonePartition::ColumnDesignation(int a) const
{
    return FormatLabel(a, m_bColumnLetters, m_nColumnStart, GetColumnCount(),
                       m_bColumnsLeftToRight);
}

QString CZonePartition::RowDesignation(int b) const
{
    return FormatLabel(b, m_bRowLetters, m_nRowStart, GetRowCount(), m_bRowsTopToBottom);
}

int CZonePartition::ZoneNumber(int a, int b) const
{
    if (m_bDesignateColumns == m_bDesignateRows)
        return 0;
    const int C = GetColumnCount();
    const int R = GetRowCount();
    const bool bLeftToRight = m_bColumnsLeftToRight;
    const bool bTopToBottom = m_bRowsTopToBottom;
    if (m_bDesignateColumns) {
        // Numbered along the rows.
        const int nRow = bTopToBottom ? b - 1 : R - b;
        return nRow * C + (bLeftToRight ? a : C - a + 1);
    }
    const int nColumn = bLeftToRight ? a - 1 : C - a;
    return nColumn * R + (bTopToBottom ? b : R - b + 1);
}

void CZonePartition::RebuildLabels()
{
    ResizeLabels();
    if (!m_bDesignateColumns && !m_bDesignateRows)
        return;
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        for (std::size_t j = 0; j < m_labels[i].size(); ++j) {
            const int a = int(i) + 1;
            const int b = int(j) + 1;
            CLabelPair& pair = m_labels[i][j];
            if (m_bDesignateColumns && m_bDesignateRows)
                pair = {ColumnDesignation(a), RowDesignation(b)};
            else if (m_bDesignateColumns)
                pair = {FormatLabel(ZoneNumber(a, b), m_bColumnLetters, m_nColumnStart,
                                    kZoneNumberCount, true),
                        QString()};
            else
                pair = {QString(), FormatLabel(ZoneNumber(a, b), m_bRowLetters, m_nRowStart,
                                               kZoneNumberCount, true)};
        }
}

void CZonePartition::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteValue(out, m_Origin.x);
    WriteValue(out, m_Origin.y);
    WriteValue(out, m_nMode);
    WriteValue(out, m_dWidth);
    WriteValue(out, m_dHeight);
    WriteFlag(out, m_bShowPartition);
    WriteFlag(out, m_bShowZoneLines);
    WriteFlag(out, m_bShowZoneNames);
    WriteFlag(out, m_bColumnLetters);
    WriteValue(out, m_nColumnStart);
    WriteFlag(out, m_bColumnsLeftToRight);
    WriteFlag(out, m_bRowLetters);
    WriteValue(out, m_nRowStart);
    WriteFlag(out, m_bRowsTopToBottom);
    WriteFlag(out, m_bDesignateColumns);
    WriteFlag(out, m_bDesignateRows);
    WriteBorders(out, m_columnBorders);
    WriteBorders(out, m_rowBorders);
    // Exactly the pairs that the reader expects from the border counts.
    for (int a = 1; a <= GetColumnCount(); ++a)
        for (int b = 1; b <= GetRowCount(); ++b) {
            WriteString(out, GetColumnLabel(a, b));
            WriteString(out, GetRowLabel(a, b));
            WriteValue(out, std::int32_t(0));
        }
    WriteFlag(out, m_pAxis != nullptr);
    if (m_pAxis)
        m_pAxis->Save(out);
}

bool CZonePartition::Load(CProjectLoadStruct& ls)
{
    if (!LoadBase(ls))
        return false;
    imemstream& in = ls.m_stream;
    const std::uint32_t nVersion = ls.m_nVersion;
    ReadValue(in, m_Origin.x);
    ReadValue(in, m_Origin.y);
    ReadValue(in, m_nMode);
    ReadValue(in, m_dWidth);
    ReadValue(in, m_dHeight);
    if (!ReadFlag(in, m_bShowPartition) || !ReadFlag(in, m_bShowZoneLines) ||
        !ReadFlag(in, m_bShowZoneNames) || !ReadFlag(in, m_bColumnLetters))
        return false;
    ReadValue(in, m_nColumnStart);
    if (!ReadFlag(in, m_bColumnsLeftToRight) || !ReadFlag(in, m_bRowLetters))
        return false;
    ReadValue(in, m_nRowStart);
    if (!ReadFlag(in, m_bRowsTopToBottom))
        return false;
    m_bDesignateColumns = true;
    m_bDesignateRows = true;
    if (nVersion >= kLabelsVersion &&
        (!ReadFlag(in, m_bDesignateColumns) || !ReadFlag(in, m_bDesignateRows)))
        return false;
    if (!ReadBorders(in, m_columnBorders) || !ReadBorders(in, m_rowBorders))
        return false;
    if (in.fail() || (m_nMode != kAxesMode && m_nMode != kZonesMode))
        return false;
    // Every stored pair takes two closing NULs and a count; older streams store none, and
    // their table is bounded by what a sheet can show.
    const std::uint64_t nPairs = std::uint64_t(GetColumnCount()) * std::uint64_t(GetRowCount());
    const std::uint64_t nMinPairBytes = 2 + sizeof(std::int32_t);
    if (nVersion >= kLabelsVersion ? nPairs > in.remaining() / nMinPairBytes
                                   : nPairs > kMaxUnstoredPairs)
        return false;
    m_labels.clear();
    ResizeLabels();
    if (nVersion >= kLabelsVersion) {
        for (auto& column : m_labels)
            for (CLabelPair& pair : column) {
                ReadString(in, pair.first);
                ReadString(in, pair.second);
                std::int32_t nIgnored = 0;
                ReadValue(in, nIgnored);
                if (in.fail() || nIgnored < 0 ||
                    std::size_t(nIgnored) > in.remaining() / sizeof(std::int32_t))
                    return false;
                for (std::int32_t i = 0; i < nIgnored; ++i) {
                    std::int32_t nValue = 0;
                    ReadValue(in, nValue);
                }
            }
    } else {
        RebuildLabels();
    }
    if (in.fail())
        return false;
    m_pAxis.reset();
    if (nVersion < kAxesVersion)
        return true;
    bool bAxis = false;
    if (!ReadFlag(in, bAxis))
        return false;
    if (!bAxis)
        return true;
    auto pAxis = std::make_unique<CZPAxis>(0, nullptr, this);
    if (!pAxis->Load(ls))
        return false;
    m_pAxis = std::move(pAxis);
    return true;
}
