#include "platform/draxon/sheetrenderer.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"
#include "platform/draxon/drawobject.h"
#include "platform/draxon/sheetzones.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

namespace Draxon {

namespace {

constexpr double kLineWidth = 0.25;       // mm
constexpr double kFontPixels = 100.0;     // texts are drawn large and scaled down
constexpr double kDefaultHatchStep = 2.0; // mm
const QColor kHighlightColour(Qt::red);
const QColor kSelectionColour(0, 120, 215);
constexpr int kMinDotsPerInch = 10;
constexpr int kMaxDotsPerInch = 1200;
// The longest side of a raster picture: larger ones are refused before anything is allocated.
constexpr double kMaxPixels = 32767;
// SVG pictures are sized in quarter millimetres, which must fit an int.
constexpr double kMaxSvgSide = 1e8; // mm

// Boxes of lines may have no width or height; a line's thickness still reaches out.
bool Overlaps(const QRectF& box, const QRectF& area)
{
    return box.left() - kLineWidth <= area.right() && box.right() + kLineWidth >= area.left() &&
           box.top() - kLineWidth <= area.bottom() && box.bottom() + kLineWidth >= area.top();
}

QPen PenOf(const CHostStyle& style)
{
    QPen pen(QColor::fromRgba(style.nColour), kLineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (style.nLineStyle) {
    case 1:
        break;
    case 2: // thin
        pen.setWidthF(kLineWidth / 2);
        break;
    case 3:
        pen.setStyle(Qt::DashLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    default:
        pen.setStyle(Qt::DotLine);
        break;
    }
    return pen;
}

double AngleOf(const QPointF& c, const QPointF& p)
{
    return std::atan2(p.y() - c.y(), p.x() - c.x()) * 180.0 / std::numbers::pi;
}

void PaintHatch(QPainter& painter, const CObjectData& d)
{
    QPainterPath outline;
    if (IsCircleHatch(d)) {
        outline.addEllipse(d.points[0], d.dRadius, d.dRadius);
    } else {
        outline.addPolygon(QPolygonF(QList<QPointF>(d.points.begin(), d.points.end())));
        outline.closeSubpath();
    }
    if (d.props[kHatchSolid] == 1) {
        painter.fillPath(outline, painter.pen().color());
        return;
    }
    painter.drawPath(outline);
    const double dStep = d.dHeight > 0 ? d.dHeight : kDefaultHatchStep;
    const QRectF box = outline.boundingRect();
    const double dReach = std::hypot(box.width(), box.height());
    const QPointF centre = box.center();
    // Parallel lines across the box at the pattern angle, clipped to the outline.
    const double a = (d.dAngle + 45.0) * std::numbers::pi / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF normal(-dir.y(), dir.x());
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    const int nLines = static_cast<int>(std::min(dReach / dStep, 10000.0));
    for (int i = -nLines; i <= nLines; ++i) {
        const QPointF base = centre + normal * (i * dStep);
        painter.drawLine(QLineF(base - dir * dReach, base + dir * dReach));
    }
    painter.restore();
}

double Narrowing(const CObjectData& d)
{
    return d.dNarrowing > 0 ? d.dNarrowing : 1.0;
}

QFont FontOf(const CObjectData& d)
{
    QFont font(d.sFont.isEmpty() ? QStringLiteral("DejaVu Sans") : d.sFont);
    font.setPixelSize(static_cast<int>(kFontPixels));
    font.setBold(d.bBold);
    font.setItalic(d.bItalic);
    font.setUnderline(d.bUnderline);
    return font;
}

// The width of a text on the sheet, millimetres.
double TextWidth(const CObjectData& d)
{
    if (d.sText.isEmpty() || d.dHeight <= 0)
        return 0;
    return QFontMetricsF(FontOf(d)).horizontalAdvance(d.sText) * d.dHeight / kFontPixels *
           Narrowing(d);
}

void PaintText(QPainter& painter, const CObjectData& d)
{
    if (d.sText.isEmpty() || d.dHeight <= 0)
        return;
    painter.save();
    painter.translate(d.points[0]);
    painter.rotate(d.dAngle);
    const double k = d.dHeight / kFontPixels;
    // The sheet has y upwards; text must read upright.
    painter.scale(k, -k);
    painter.scale(Narrowing(d), 1.0);
    const QFont font = FontOf(d);
    painter.setFont(font);
    // Alignment 1 centres the text on its point, 2 ends it there.
    const double dWidth = QFontMetricsF(font).horizontalAdvance(d.sText);
    const double dShift = d.nAlign == 1 ? -dWidth / 2 : (d.nAlign == 2 ? -dWidth : 0.0);
    painter.drawText(QPointF(dShift, 0), d.sText);
    painter.restore();
}

} // namespace

void CSheetRenderer::Paint(QPainter& painter, const CRenderOptions& options) const
{
    const QSizeF size = m_doc.SheetSize();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Sheet coordinates: origin at the bottom left, y upwards.
    painter.translate(0, size.height());
    painter.scale(1, -1);
    const QRectF sheet(QPointF(0, 0), size);
    painter.fillRect(options.area ? sheet.intersected(*options.area) : sheet, Qt::white);
    painter.setBrush(Qt::NoBrush);
    if (m_doc.Kind() == EDocKind::Specification) {
        PaintTable(painter);
    } else {
        for (const auto& [nRef, pObject] : m_doc.TopObjects()) {
            if (options.area && !Overlaps(pObject->BoundingBox(), *options.area))
                continue;
            painter.save();
            painter.setTransform(m_doc.ViewTransform(pObject->Data().nView), true);
            PaintObject(painter, *pObject, options.bSelection && m_doc.IsSelected(nRef));
            painter.restore();
        }
    }
    if (m_doc.Kind() == EDocKind::Sheet)
        PaintRequirements(painter);
    if (options.bFormatFrame && m_doc.Kind() == EDocKind::Sheet)
        PaintFormatFrames(painter);
    painter.restore();
}

void CSheetRenderer::PaintObject(QPainter& painter, const CDrawObject& object, bool bSelected) const
{
    const CObjectData& d = object.Data();
    if (!m_doc.IsLayerVisible(d.style.nLayer))
        return;
    QPen pen = PenOf(d.style);
    if (bSelected)
        pen.setColor(kSelectionColour);
    else if (m_doc.IsHighlighted(object.Reference()))
        pen.setColor(kHighlightColour);
    painter.setPen(pen);
    switch (d.eType) {
    case EObjType::Point:
        painter.drawEllipse(d.points[0], kLineWidth, kLineWidth);
        break;
    case EObjType::Segment:
        painter.drawLine(QLineF(d.points[0], d.points[1]));
        break;
    case EObjType::Circle:
        painter.drawEllipse(d.points[0], d.dRadius, d.dRadius);
        break;
    case EObjType::Arc: {
        const QPointF c = d.points[0];
        const double r = QLineF(c, d.points[1]).length();
        const double a1 = AngleOf(c, d.points[1]);
        double sweep = AngleOf(c, d.points[2]) - a1;
        if (sweep <= 0)
            sweep += 360.0;
        QPainterPath path(d.points[1]);
        // Angles of QPainterPath count against y downwards; ours count with y upwards.
        path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -a1, -sweep);
        painter.drawPath(path);
        break;
    }
    case EObjType::Polyline: {
        const QPolygonF polygon(QList<QPointF>(d.points.begin(), d.points.end()));
        if (d.bClosed)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
        break;
    }
    case EObjType::Hatch:
        PaintHatch(painter, d);
        break;
    case EObjType::Text:
        PaintText(painter, d);
        break;
    case EObjType::PositionLeader: {
        // The line from the arrow point, a dot on it, the position number on the shelf.
        painter.drawLine(QLineF(d.points[0], d.points[1]));
        painter.drawEllipse(d.points[0], kLineWidth, kLineWidth);
        CObjectData text = d;
        text.points = {d.points[1]};
        PaintText(painter, text);
        break;
    }
    case EObjType::Table:
        painter.save();
        painter.translate(d.points[0]);
        painter.rotate(d.dAngle);
        d.table.Paint(painter);
        painter.restore();
        break;
    case EObjType::Macro:
    case EObjType::Group:
        painter.save();
        painter.setTransform(object.Placement(), true);
        for (const auto& pChild : object.ChildList())
            PaintObject(painter, *pChild, bSelected);
        painter.restore();
        break;
    }
}

void CSheetRenderer::PaintFormatFrames(QPainter& painter) const
{
    for (int i = 0; i < m_doc.LayoutSheetCount(); ++i) {
        const QRectF paper(QPointF(m_doc.LayoutLeft(i), 0),
                           FormatPaperSize(m_doc.Layouts()[static_cast<std::size_t>(i)].format));
        painter.setPen(QPen(Qt::gray, 0));
        painter.drawRect(paper);
        const QRectF frame = FormatFrame(paper);
        if (frame.isValid()) {
            painter.setPen(QPen(Qt::black, 2 * kLineWidth));
            painter.drawRect(frame);
        }
    }
}

void CSheetRenderer::PaintRequirements(QPainter& painter) const
{
    // Above the main stamp of the first layout sheet, its last line 10 mm over the stamp; the
    // items of a line follow one another.
    const CRequirementsText text = m_doc.Requirements();
    if (text.empty())
        return;
    const std::vector<QRectF> stamp = m_doc.StampBoxes(0);
    const QPointF corner =
        stamp.empty() ? QPointF(m_doc.LayoutLeft(0) + 20.0, 5.0) : stamp.front().bottomLeft();
    double y = corner.y() + 10.0;
    painter.setPen(QPen(Qt::black, kLineWidth));
    for (auto line = text.rbegin(); line != text.rend(); ++line) {
        double x = corner.x();
        double dHeight = 0;
        for (const CRequirementItem& item : line->items) {
            CObjectData d;
            d.points = {QPointF(x, y)};
            d.sText = item.text.sText;
            d.sFont = item.text.sFont;
            d.dHeight = item.text.dHeight;
            d.dNarrowing = item.text.dNarrowing;
            d.bBold = item.text.bBold;
            d.bItalic = item.text.bItalic;
            d.bUnderline = item.text.bUnderline;
            PaintText(painter, d);
            x += TextWidth(d);
            dHeight = std::max(dHeight, d.dHeight);
        }
        y += dHeight * 1.6;
    }
}

void CSheetRenderer::PaintTable(QPainter& painter) const
{
    // Rows of 8 mm from the top, columns of equal width.
    const QSizeF size = m_doc.SheetSize();
    const double dRow = 8.0;
    std::size_t nColumns = 1;
    for (const auto& row : m_doc.Table())
        nColumns = std::max(nColumns, row.size());
    const double dColumn = (size.width() - 20.0) / static_cast<double>(nColumns);
    painter.setPen(QPen(Qt::black, kLineWidth));
    double y = size.height() - 10.0;
    for (const auto& row : m_doc.Table()) {
        if (y - dRow < 0)
            break;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const double x = 10.0 + dColumn * static_cast<double>(c);
            painter.drawRect(QRectF(x, y - dRow, dColumn, dRow));
            CObjectData text;
            text.points = {QPointF(x + 1.0, y - dRow + 2.5)};
            text.dHeight = 3.5;
            text.sText = row[c];
            PaintText(painter, text);
        }
        y -= dRow;
    }
}

void CSheetRenderer::WriteSvg(const QString& sPath) const
{
    WriteSvgFile(sPath, m_doc.SheetSize(), [this](QPainter& painter) { Paint(painter); });
}

void CSheetRenderer::WritePng(const QString& sPath, int nDotsPerInch) const
{
    if (nDotsPerInch < kMinDotsPerInch || nDotsPerInch > kMaxDotsPerInch)
        throw CVXError(errHostArgument,
                       QStringLiteral("Недопустимое разрешение: %1").arg(nDotsPerInch));
    WritePngFile(sPath, m_doc.SheetSize(), nDotsPerInch / 25.4,
                 [this](QPainter& painter) { Paint(painter); });
}

void CSheetRenderer::WritePicture(const QString& sPath, const CPictureParams& params) const
{
    const std::optional<QRectF> extent = DrawingExtent();
    if (!extent)
        throw CVXError(errHostState, QStringLiteral("В документе нет графических объектов"));
    const auto paint = [&](QPainter& painter) { PaintRegion(painter, *extent); };
    switch (params.eFormat) {
    case EPictureFormat::Svg:
        WriteSvgFile(sPath, extent->size(), paint);
        return;
    case EPictureFormat::Png: {
        const double dDotsPerInch = params.dResolution * 25.4;
        if (!(dDotsPerInch >= kMinDotsPerInch && dDotsPerInch <= kMaxDotsPerInch))
            throw CVXError(errHostArgument,
                           QStringLiteral("Недопустимое разрешение: %1").arg(params.dResolution));
        WritePngFile(sPath, extent->size(), params.dResolution, paint);
        return;
    }
    }
    throw CVXError(
        errHostArgument,
        QStringLiteral("Неизвестный формат рисунка: %1").arg(static_cast<int>(params.eFormat)));
}

std::optional<QRectF> CSheetRenderer::DrawingExtent() const
{
    std::optional<QRectF> extent;
    for (const auto& [nRef, pObject] : m_doc.TopObjects()) {
        if (!m_doc.IsLayerVisible(pObject->Data().style.nLayer))
            continue;
        const QRectF box = pObject->BoundingBox();
        extent = extent ? EncloseBoxes(*extent, box) : box;
    }
    if (extent)
        *extent = extent->adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);
    return extent;
}

void CSheetRenderer::PaintRegion(QPainter& painter, const QRectF& region) const
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), region.size()), Qt::white);
    // Paint() puts sheet point (x, y) at (x, sheet height - y); the region's upper left corner
    // (left, bottom in sheet terms) must land on the origin.
    painter.translate(-region.left(), region.bottom() - m_doc.SheetSize().height());
    CRenderOptions options;
    options.area = region;
    Paint(painter, options);
    painter.restore();
}

void CSheetRenderer::WriteSvgFile(const QString& sPath, const QSizeF& size,
                                  const PaintFn& paint) const
{
    if (!(size.width() <= kMaxSvgSide && size.height() <= kMaxSvgSide))
        throw CVXError(errHostArgument, QStringLiteral("Рисунок листа слишком велик"));
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся записать файл %1: %2").arg(sPath, file.errorString()));
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setTitle(m_doc.Name());
    // One user unit per millimetre; the picture keeps the drawing's real size.
    generator.setResolution(qRound(25.4 * 4));
    generator.setSize(QSize(qRound(size.width() * 4), qRound(size.height() * 4)));
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    QPainter painter;
    if (!painter.begin(&generator))
        throw CVXError(errHostFile, QStringLiteral("Не удаётся нарисовать лист в %1").arg(sPath));
    paint(painter);
    painter.end();
    if (!file.commit())
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся записать файл %1: %2").arg(sPath, file.errorString()));
}

void CSheetRenderer::WritePngFile(const QString& sPath, const QSizeF& size, double dDotsPerMm,
                                  const PaintFn& paint) const
{
    const double dWidth = std::round(size.width() * dDotsPerMm);
    const double dHeight = std::round(size.height() * dDotsPerMm);
    if (dWidth > kMaxPixels || dHeight > kMaxPixels)
        throw CVXError(errHostArgument, QStringLiteral("Рисунок листа слишком велик"));
    QImage image(std::max(1, static_cast<int>(dWidth)), std::max(1, static_cast<int>(dHeight)),
                 QImage::Format_RGB32);
    if (image.isNull())
        throw CVXError(errHostArgument, QStringLiteral("Рисунок листа слишком велик"));
    image.setDotsPerMeterX(qRound(dDotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dDotsPerMm * 1000));
    {
        QPainter painter(&image);
        painter.scale(dDotsPerMm, dDotsPerMm);
        paint(painter);
    }
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся записать файл %1: %2").arg(sPath, file.errorString()));
}

void CSheetRenderer::WritePdf(const QString& sPath) const
{
    const QSizeF size = m_doc.SheetSize();
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся записать файл %1: %2").arg(sPath, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(m_doc.Name());
        writer.setPageSize(QPageSize(size, QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter;
        if (!painter.begin(&writer))
            throw CVXError(errHostFile,
                           QStringLiteral("Не удаётся нарисовать лист в %1").arg(sPath));
        painter.scale(300 / 25.4, 300 / 25.4);
        Paint(painter);
        painter.end();
    }
    if (!file.commit())
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удаётся записать файл %1: %2").arg(sPath, file.errorString()));
}

} // namespace Draxon
