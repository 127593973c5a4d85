#pragma once

// Draws a document on a QPainter in millimetres (y upwards, as on the sheet) and writes the
// picture as SVG, PNG or PDF.

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

#include "draxoncore_export.h"

class QPainter;

namespace Draxon {

class CDocument;
class CDrawObject;
struct CPictureParams;

// What a view adds to the picture of a sheet.
struct CRenderOptions
{
    // Only the objects that reach into this part of the sheet (millimetres, y upwards) are
    // painted, over a white ground of this part only; the whole sheet when empty.
    std::optional<QRectF> area;
    bool bFormatFrame = false; // the paper edge and the frame of each layout sheet
    bool bSelection = false;   // selected objects in the selection colour
};

class DRAXONCORE_EXPORT CSheetRenderer
{
public:
    explicit CSheetRenderer(const CDocument& document) : m_doc(document) {}

    // The painter's coordinates are millimetres with y downwards, origin at the top left.
    void Paint(QPainter& painter, const CRenderOptions& options = {}) const;

    void WriteSvg(const QString& sPath) const;
    void WritePng(const QString& sPath, int nDotsPerInch) const;
    void WritePdf(const QString& sPath) const;
    // The picture of the drawing alone (IDocument::SavePicture).
    void WritePicture(const QString& sPath, const CPictureParams& params) const;
    // The box of the objects on visible layers with a line's width around it; none without any.
    std::optional<QRectF> DrawingExtent() const;

private:
    using PaintFn = std::function<void(QPainter&)>;
    // Writers of a picture of the size (millimetres) that the function paints.
    void WriteSvgFile(const QString& sPath, const QSizeF& size, const PaintFn& paint) const;
    void WritePngFile(const QString& sPath, const QSizeF& size, double dDotsPerMm,
                      const PaintFn& paint) const;
    // Paints the region of the sheet (millimetres, y upwards) on white, its upper left corner
    // at the painter's origin.
    void PaintRegion(QPainter& painter, const QRectF& region) const;
    void PaintObject(QPainter& painter, const CDrawObject& object, bool bSelected) const;
    void PaintFormatFrames(QPainter& painter) const;
    void PaintTable(QPainter& painter) const;
    void PaintRequirements(QPainter& painter) const;

    const CDocument& m_doc;
};

} // namespace Draxon
