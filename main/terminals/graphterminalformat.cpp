#include "main/terminals/graphterminalformat.h"

#include "main/entry/streams/streamvalues.h"
#include "platform/core/vxerror.h"

#include <QStringList>

#include <utility>

namespace {

// From this version a cell stores its font and the header stores its column count; before it
// the header holds 13 columns.
constexpr std::uint32_t kFontAndCountVersion = 284;
constexpr std::uint32_t kOldColumnCount = 13;
// Streams before this one showed no "Контакт" column.
constexpr std::uint32_t kContactColumnVersion = 312;
constexpr std::int32_t kContactKind = 21;
// The smallest stored column: five ints, a double and the caption's closing 0.
constexpr std::size_t kMinColumnBytes = 5 * 4 + 8 + 1;

struct SKind
{
    const char16_t* pszCaption;
    bool bVisible;
};

constexpr SKind kKinds[CGraphTerminalFormat::kColumnCount] = {
    {u"Тип кабеля (входной)", false},
    {u"Тип провода (входной)", false},
    {u"Адрес входа", true},
    {u"Перемычка", false},
    {u"Тип перемычки", false},
    {u"№ п/п", true},
    {u"Тип клеммы", false},
    {u"Потенциальный узел", true},
    {u"Цепь", false},
    {u"Функциональная цепь", false},
    {u"Адрес выхода", true},
    {u"Тип провода (выходной)", false},
    {u"Тип кабеля (выходной)", false},
    {u"Номер яруса", false},
    {u"№ п/п (копия)", false},
    {u"Примечание", false},
    {u"УГО перемычки", false},
    {u"Номер жгута (вход)", false},
    {u"Номер кабеля (вход)", false},
    {u"Номер кабеля (выход)", false},
    {u"Номер жгута (выход)", false},
    {u"Контакт", true},
    {u"Контакт (копия)", false},
};

[[noreturn]] void ThrowDamaged(const QString& sWhat)
{
    throw CVXError(
        1, QStringLiteral("Данные проекта повреждены: формат таблицы клеммника (%1).").arg(sWhat));
}

// Splits at single blanks into at most nMax fields, the last taking the rest of the text.
QStringList SplitFields(const QString& sText, int nMax)
{
    QStringList fields;
    qsizetype nStart = 0;
    while (fields.size() < nMax - 1) {
        const qsizetype nBlank = sText.indexOf(u' ', nStart);
        if (nBlank < 0)
            break;
        fields.append(sText.mid(nStart, nBlank - nStart));
        nStart = nBlank + 1;
    }
    fields.append(sText.mid(nStart));
    return fields;
}

} // namespace

void CGraphTerminalFormat::CFontFormat::Save(omemstream& out) const
{
    WriteValue(out, m_bBold);
    WriteValue(out, m_bItalic);
    WriteValue(out, m_bUnderline);
    WriteValue(out, m_dHeight);
    WriteValue(out, m_dNarrowing);
    WriteValue(out, m_nColor);
    WriteString(out, m_strFaceName);
}

void CGraphTerminalFormat::CFontFormat::Load(imemstream& in)
{
    ReadValue(in, m_bBold);
    ReadValue(in, m_bItalic);
    ReadValue(in, m_bUnderline);
    ReadValue(in, m_dHeight);
    ReadValue(in, m_dNarrowing);
    ReadValue(in, m_nColor);
    ReadString(in, m_strFaceName);
}

void CGraphTerminalFormat::CCellFormat::Save(omemstream& out) const
{
    WriteValue(out, m_bSingleLine);
    WriteValue(out, m_nVertical);
    WriteValue(out, m_nHorizontal);
    m_font.Save(out);
}

void CGraphTerminalFormat::CCellFormat::Load(imemstream& in, std::uint32_t nVersion)
{
    ReadValue(in, m_bSingleLine);
    ReadValue(in, m_nVertical);
    ReadValue(in, m_nHorizontal);
    if (nVersion >= kFontAndCountVersion)
        m_font.Load(in);
}

void CGraphTerminalFormat::CColumnFormat::Save(omemstream& out) const
{
    WriteValue(out, m_bVisible);
    WriteValue(out, m_dWidth);
    WriteValue(out, m_nKind);
    WriteString(out, m_strCaption);
    WriteValue(out, m_bSingleLine);
    WriteValue(out, m_nVertical);
    WriteValue(out, m_nHorizontal);
}

void CGraphTerminalFormat::CColumnFormat::Load(imemstream& in)
{
    ReadValue(in, m_bVisible);
    ReadValue(in, m_dWidth);
    ReadValue(in, m_nKind);
    ReadString(in, m_strCaption);
    ReadValue(in, m_bSingleLine);
    ReadValue(in, m_nVertical);
    ReadValue(in, m_nHorizontal);
}

CGraphTerminalFormat::CColumnsFormat::CColumnsFormat() : m_columns(kColumnCount)
{
    for (std::int32_t nKind = 0; nKind < kColumnCount; ++nKind) {
        CColumnFormat& column = m_columns[std::size_t(nKind)];
        column.m_nKind = nKind;
        column.m_strCaption = QString::fromUtf16(kKinds[nKind].pszCaption);
        column.m_bVisible = kKinds[nKind].bVisible ? 1 : 0;
    }
}

void CGraphTerminalFormat::CColumnsFormat::Save(omemstream& out) const
{
    WriteValue(out, m_dHeight);
    m_font.Save(out);
    WriteValue(out, m_bShowHeader);
    WriteValue(out, std::int32_t(m_columns.size()));
    for (const CColumnFormat& column : m_columns)
        column.Save(out);
}

void CGraphTerminalFormat::CColumnsFormat::Load(imemstream& in, std::uint32_t nVersion)
{
    ReadValue(in, m_dHeight);
    m_font.Load(in);
    ReadValue(in, m_bShowHeader);
    std::uint32_t nCount = kOldColumnCount;
    if (nVersion >= kFontAndCountVersion)
        ReadValue(in, nCount);
    if (in.fail())
        ThrowDamaged(QStringLiteral("обрывается"));
    if (nCount > std::uint32_t(kColumnCount))
        ThrowDamaged(QStringLiteral("%1 столбцов").arg(nCount));
    if (nCount * kMinColumnBytes > in.remaining())
        ThrowDamaged(QStringLiteral("%1 столбцов в %2 байтах").arg(nCount).arg(in.remaining()));
    for (std::uint32_t i = 0; i < nCount; ++i)
        m_columns[i].Load(in);
}

void CGraphTerminalFormat::CRowsFormat::Save(omemstream& out) const
{
    WriteValue(out, m_dHeight);
    m_font.Save(out);
    m_cell.Save(out);
}

void CGraphTerminalFormat::CRowsFormat::Load(imemstream& in, std::uint32_t nVersion)
{
    ReadValue(in, m_dHeight);
    m_font.Load(in);
    m_cell.Load(in, nVersion);
}

QString CGraphTerminalFormat::KindName(std::int32_t nKind)
{
    if (nKind < 0 || nKind >= kColumnCount)
        return QStringLiteral("Unknown");
    return QString::fromUtf16(kKinds[nKind].pszCaption);
}

CGraphTerminalFormat::CColumnFormat* CGraphTerminalFormat::GetColumn(int nPosition)
{
    return std::as_const(*this).GetColumn(nPosition) ? &m_header.m_columns[std::size_t(nPosition)]
                                                     : nullptr;
}

const CGraphTerminalFormat::CColumnFormat* CGraphTerminalFormat::GetColumn(int nPosition) const
{
    if (nPosition < 0 || std::size_t(nPosition) >= m_header.m_columns.size())
        return nullptr;
    return &m_header.m_columns[std::size_t(nPosition)];
}

int CGraphTerminalFormat::SwapColumns(int i, int j)
{
    CColumnFormat* pFirst = GetColumn(i);
    CColumnFormat* pSecond = GetColumn(j);
    if (i == j || !pFirst || !pSecond)
        return 0;
    std::swap(*pFirst, *pSecond);
    return 1;
}

void CGraphTerminalFormat::BuildDefaultColumnMap()
{
    m_kindPositions = {{16, 2}, {21, 5}, {22, 13}};
    m_columnOrder.clear();
    bool bJumperSymbolMoved = false;
    for (int p = 0; p < int(m_header.m_columns.size()); ++p) {
        const CColumnFormat& column = m_header.m_columns[std::size_t(p)];
        int nKey = p;
        if (column.m_nKind == 16 && p == 16) {
            nKey = 2;
            bJumperSymbolMoved = true;
        } else if (column.m_nKind == 21 && p == 21) {
            nKey = bJumperSymbolMoved ? 5 : 6;
        } else if (column.m_nKind == 22 && p == 22) {
            nKey = bJumperSymbolMoved ? 13 : 14;
        }
        m_columnOrder.emplace(nKey, column);
    }
    std::size_t nPosition = 0;
    for (const auto& [nKey, column] : m_columnOrder)
        m_header.m_columns[nPosition++] = column;
}

void CGraphTerminalFormat::ApplyProjectColumnDefaults(
    const std::array<std::int32_t, 3>& rowFitting,
    const std::array<QString, kColumnCount>& columnTexts)
{
    m_rows.m_cell.m_bSingleLine = rowFitting[0];
    m_rows.m_cell.m_nVertical = rowFitting[1];
    m_rows.m_cell.m_nHorizontal = rowFitting[2];
    for (std::size_t p = 0; p < columnTexts.size(); ++p) {
        const QStringList fields = SplitFields(columnTexts[p], 7);
        if (fields.size() != 7)
            continue;
        CColumnFormat& column = m_header.m_columns[p];
        column.m_bVisible = fields[0] == u"0" ? 0 : 1;
        column.m_nKind = fields[1].toInt();
        column.m_dWidth = fields[2].toDouble();
        column.m_bSingleLine = fields[3] == u"0" ? 0 : 1;
        column.m_nVertical = fields[4] == u"0" ? 0 : 1;
        column.m_nHorizontal = fields[5].toInt();
        column.m_strCaption = fields[6];
    }
}

void CGraphTerminalFormat::Save(omemstream& out) const
{
    m_header.Save(out);
    m_rows.Save(out);
}

void CGraphTerminalFormat::Load(imemstream& in, std::uint32_t nVersion)
{
    CColumnsFormat header(m_header);
    CRowsFormat rows(m_rows);
    header.Load(in, nVersion);
    rows.Load(in, nVersion);
    if (in.fail())
        ThrowDamaged(QStringLiteral("обрывается"));
    if (nVersion < kContactColumnVersion) {
        for (CColumnFormat& column : header.m_columns) {
            if (column.m_nKind == kContactKind) {
                column.m_bVisible = 0;
                break;
            }
        }
    }
    m_header = std::move(header);
    m_rows = std::move(rows);
}
