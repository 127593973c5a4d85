#pragma once

// Draws a document on a QPainter in millimetres (y upwards, as on the sheet) and writes the
// picture as SVG, PNG or PDF.

#include <QString>

class QPainter;

namespace Draxon {

class CDocument;
class CDrawObject;

class CSheetRenderer
{
public:
    explicit CSheetRenderer(const CDocument& document) : m_doc(document) {}

    // The painter's coordinates are millimetres with y downwards, origin at the top left.
    void Paint(QPainter& painter) const;

    void WriteSvg(const QString& sPath) const;
    void WritePng(const QString& sPath, int nDotsPerInch) const;
    void WritePdf(const QString& sPath) const;

private:
    void PaintObject(QPainter& painter, const CDrawObject& object) const;
    void PaintTable(QPainter& painter) const;

    const CDocument& m_doc;
};

} // namespace Draxon
