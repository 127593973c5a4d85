#pragma once

// The text format of every cell that a report form describes: how the text sits in the cell
// (cell format) and in which font it is drawn (font format).

#include "libs/report/vxxml.h"

namespace VX_Report {

class VX_REPORT_EXPORT CCellFormat : public CVXXML
{
public:
    explicit CCellFormat(std::int32_t nOneLine = 0, std::int32_t nVFormat = 0,
                         std::int32_t nHFormat = 0, std::uint32_t nAlign = 1)
        : m_nOneLine(nOneLine), m_nVFormat(nVFormat), m_nHFormat(nHFormat), m_nAlign(nAlign)
    {
    }

    QString GetNode() const override { return QStringLiteral("cellformat"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // All four values 0, the alignment too (unlike a new cell format).
    void Clear() { *this = CCellFormat(0, 0, 0, 0); }

    bool operator==(const CCellFormat& other) const;

    std::int32_t m_nOneLine;
    std::int32_t m_nVFormat;
    std::int32_t m_nHFormat;
    std::uint32_t m_nAlign;
};

class VX_REPORT_EXPORT CFontFormat : public CVXXML
{
public:
    explicit CFontFormat(const QString& name = QStringLiteral("GOST type A"), double dHeight = 5.0,
                         double dWidthFactor = 1.0, std::int32_t nBold = 0,
                         std::int32_t nItalic = 1, std::int32_t nUnderline = 0,
                         std::int32_t nColor = 0)
        : m_nBold(nBold), m_nItalic(nItalic), m_nUnderline(nUnderline), m_dHeight(dHeight),
          m_dWidthFactor(dWidthFactor), m_nColor(nColor), m_strName(name)
    {
    }

    QString GetNode() const override { return QStringLiteral("fontformat"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    void Clear() { *this = CFontFormat(); }

    bool operator==(const CFontFormat& other) const;

    std::int32_t m_nBold;
    std::int32_t m_nItalic;
    std::int32_t m_nUnderline;
    double m_dHeight;
    double m_dWidthFactor;
    std::int32_t m_nColor;
    QString m_strName;
};

class VX_REPORT_EXPORT CTextFormat : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("textformat"); }
    // A missing "cellformat" clears the cell format; a missing "fontformat" resets the font.
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    void Clear()
    {
        m_CellFormat.Clear();
        m_FontFormat.Clear();
    }

    bool operator==(const CTextFormat& other) const
    {
        return m_CellFormat == other.m_CellFormat && m_FontFormat == other.m_FontFormat;
    }

    CCellFormat m_CellFormat;
    CFontFormat m_FontFormat;
};

} // namespace VX_Report
