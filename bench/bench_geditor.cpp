// Repainting a potential node of 100 devices, 1,000 clamps and 500 wires into the editor's back
// buffer, next to plain QPainter calls that draw the same rectangles, texts and arcs.

#include "libs/geditor/drawmng.h"
#include "libs/geditor/ui/geditorwnd.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace VX_GEditor;

namespace {

class CBenchEditor : public CGEditorWnd
{
public:
    using CGEditorWnd::CGEditorWnd;
    using CGEditorWnd::OnDraw;
};

constexpr int kDevices = 100;
constexpr int kClamps = 10;

void BuildNode(CGEditorWnd& editor)
{
    Element::MapElementBox boxes;
    for (int d = 0; d < kDevices; ++d) {
        Element::ElementApparatus device;
        for (int c = 1; c <= kClamps; ++c) {
            device.listClamps.push_back({c, QString::number(c), false});
        }
        boxes["B"][d < kDevices / 2 ? "S1" : "S2"][QString("A%1").arg(d, 3, 10, QChar('0'))] =
            device;
    }
    editor.InitGraphObjects(boxes);
    GDataConnections wires;
    for (int d = 0; d < kDevices; ++d) {
        for (int c = 1; c <= kClamps / 2; ++c) {
            CGDataConnection wire;
            wire.SetApparatusFrom(QString("A%1").arg(d, 3, 10, QChar('0')));
            wire.SetNumberClampFrom(c);
            wire.SetClampFrom(QString::number(c));
            wire.SetApparatusTo(QString("A%1").arg((d + 1) % kDevices, 3, 10, QChar('0')));
            wire.SetNumberClampTo(c + kClamps / 2);
            wire.SetClampTo(QString::number(c + kClamps / 2));
            wires.push_back(wire);
        }
    }
    editor.InitGraphConnections(wires, true);
    editor.SetScale(1.0, true);
}

void BM_EditorRepaint(benchmark::State& state)
{
    QWidget page;
    page.resize(1600, 1200);
    CBenchEditor editor(&page);
    editor.resize(1600, 1200);
    BuildNode(editor);
    QImage screen(editor.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter dc(&screen);
        editor.OnDraw(&dc);
    }
}
BENCHMARK(BM_EditorRepaint)->Unit(benchmark::kMillisecond);

// The same shapes with plain painter calls: a rectangle and a caption per device and per clamp,
// an arc per wire, drawn into a buffer of the same size and copied once.
void BM_PlainPainterRepaint(benchmark::State& state)
{
    QWidget page;
    page.resize(1600, 1200);
    CBenchEditor editor(&page);
    editor.resize(1600, 1200);
    BuildNode(editor);
    std::vector<CRect> rects;
    std::vector<CRect> arcs;
    CGObjects& objects = editor.GetObjects();
    for (CGObject* obj = objects.GetFirst(); obj; obj = objects.GetNext()) {
        if (obj->GetKind() == GK_ARC) {
            arcs.push_back(obj->GetRect().rect);
            continue;
        }
        rects.push_back(obj->GetRect().rect);
        if (obj->GetKind() == GK_APPARATUS) {
            for (CGApparatusClamp* clamp :
                 static_cast<CGApparatus*>(obj)->GetApparatusClamps().GetClamps()) {
                rects.push_back(clamp->GetRect());
            }
        }
    }
    const CSize area = editor.GetAreaSize();
    QImage screen(editor.size(), QImage::Format_RGB32);
    const QFont font = CGDrawMng::s_ftTextClamp.ToQFont(&screen);
    for (auto _ : state) {
        QImage buffer(std::max(area.cx, screen.width()), std::max(area.cy, screen.height()),
                      QImage::Format_RGB32);
        buffer.fill(Qt::lightGray);
        {
            QPainter dc(&buffer);
            dc.setFont(font);
            dc.setBrush(Qt::white);
            for (const CRect& r : rects) {
                dc.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
                dc.drawText(r.left + 2, r.top + 12, QStringLiteral("A1"));
            }
            dc.setBrush(Qt::NoBrush);
            for (const CRect& r : arcs) {
                const int w = std::max(1, std::abs(r.right - r.left));
                dc.drawArc(std::min(r.left, r.right), r.top - 10, w, 40, 0, 180 * 16);
            }
        }
        QPainter dc(&screen);
        dc.drawImage(0, 0, buffer);
    }
}
BENCHMARK(BM_PlainPainterRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
