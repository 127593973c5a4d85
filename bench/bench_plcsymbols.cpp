// Drawing PLC graphic symbols into an image through the image painter, next to QPainter drawing
// the same shapes directly.

#include "plc/data/drawgownd.h"
#include "plc/data/goelementprp.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSymbols = 1000;
constexpr int kImageSize = 2000;

// 50 primitives: 20 lines, 10 rectangles (half filled), 10 ellipses, 5 arcs, 5 texts.
CGOElementPRP MakeSymbol()
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(200, 200);
    symbol.AddLineVstav(100, LnVstavBoth);
    for (int i = 0; i < 20; ++i)
        symbol.AddLineAbsFix(i * 10, 0, 200 - i * 10, 200, 0x000000);
    for (int i = 0; i < 10; ++i)
        symbol.AddRectAbsFix(i * 10, i * 10, 100 + i * 10, 60 + i * 10, 0x0000FF, i % 2 == 0);
    for (int i = 0; i < 10; ++i)
        symbol.AddEllipseAbsFix(i * 5, i * 5, 100 + i * 5, 80 + i * 5, 0x00FF00, false, 0.0);
    for (int i = 0; i < 5; ++i)
        symbol.AddArcAbsFix(0, 0, 100 + i * 10, 100 + i * 10, 100 + i * 10, 50, 50, 0, 0xFF0000,
                            0.0);
    for (int i = 0; i < 5; ++i)
        symbol.AddTextAbsFix(10, 150, 190, 190, 0, TxtPlain, 30, "KM12");
    return symbol;
}

QPoint Origin(int n)
{
    // Symbols of 64 pixels (200 units at 3.2 pixels per millimetre) in a grid over the image.
    return QPoint((n % 30) * 64, (n / 30) * 64);
}

void BM_SymbolsThroughPainter(benchmark::State& state)
{
    const CGOElementPRP symbol = MakeSymbol();
    QImage image(kImageSize, kImageSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        draw.SetStretchVertLn(1);
        for (int n = 0; n < kSymbols; ++n) {
            draw.SetX0Y0(Origin(n).x(), Origin(n).y());
            symbol.Draw(&draw, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_SymbolsThroughPainter)->Unit(benchmark::kMillisecond);

// The same shapes in pixels, drawn with QPainter's own calls.
void BM_SameShapesDirect(benchmark::State& state)
{
    QImage image(kImageSize, kImageSize, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    const auto px = [](int u) { return qRound(u * 0.32); };
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        for (int n = 0; n < kSymbols; ++n) {
            painter.save();
            painter.translate(Origin(n));
            for (int i = 0; i < 10; i += 2) {
                painter.setPen(Qt::red);
                painter.setBrush(Qt::red);
                painter.drawRect(px(i * 10), px(i * 10), px(100), px(60));
            }
            painter.setPen(Qt::black);
            for (int i = 0; i < 20; ++i)
                painter.drawLine(px(i * 10), 0, px(200 - i * 10), px(200));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::red);
            for (int i = 1; i < 10; i += 2)
                painter.drawRect(px(i * 10), px(i * 10), px(100), px(60));
            painter.setPen(Qt::green);
            for (int i = 0; i < 10; ++i)
                painter.drawEllipse(px(i * 5), px(i * 5), px(100), px(80));
            painter.setPen(Qt::blue);
            for (int i = 0; i < 5; ++i)
                painter.drawArc(0, 0, px(100 + i * 10), px(100 + i * 10), 0, 90 * 16);
            painter.setPen(Qt::black);
            for (int i = 0; i < 5; ++i)
                painter.drawText(QRect(px(10), px(150), px(180), px(40)),
                                 Qt::AlignLeft | Qt::AlignTop, QStringLiteral("KM12"));
            painter.restore();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_SameShapesDirect)->Unit(benchmark::kMillisecond);

} // namespace
