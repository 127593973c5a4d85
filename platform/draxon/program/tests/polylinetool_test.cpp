// Closed outlines drawn as the user draws them: by script steps, by the window's point requests,
// and by the host program running a script.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/polylinetool.h"
#include "platform/draxon/program/script.h"
#include "platform/draxon/program/tests/testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Draxon;

namespace {

class PolylineTool : public ::testing::Test
{
protected:
    void SetUp() override { App().CloseAllDocuments(); }
    void TearDown() override { App().CloseAllDocuments(); }
    static CApplication& App() { return CApplication::Instance(); }
    static void Queue(std::initializer_list<QPointF> points)
    {
        for (const QPointF& p : points)
            App().QueuePointAnswer(p);
        App().QueuePointAnswer(std::nullopt); // Escape
    }
};

} // namespace

TEST_F(PolylineTool, StepsReadTheirVerticesAndTheClosedMark)
{
    const std::vector<SStep> steps = CScript::Parse(
        "polyline 0 0 10 0 10 10 closed\npolyline 1 2 3 4\nrectangle 5 6 -7 8\n", "demo.vxs");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].eKind, EStep::Polyline);
    EXPECT_EQ(steps[0].vertices, (std::vector<QPointF>{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_TRUE(steps[0].bClosed);
    EXPECT_EQ(steps[1].vertices, (std::vector<QPointF>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(steps[1].bClosed);
    EXPECT_EQ(steps[2].eKind, EStep::Rectangle);
    EXPECT_EQ(steps[2].point, QPointF(5, 6));
    EXPECT_EQ(steps[2].point2, QPointF(-7, 8));

    for (const char* szBad : {"polyline 1 2", "polyline 1 2 3", "polyline 1 2 3 4 5 closed",
                              "polyline closed", "polyline 1 2 3 x", "rectangle 1 2 3"}) {
        EXPECT_THROW(CScript::Parse(QString::fromUtf8(szBad), "demo.vxs"), CVXError) << szBad;
    }
}

TEST_F(PolylineTool, DrawingRefusesOutlinesWithoutShape)
{
    IDocument* pDoc = App().AddDocument(EDocKind::Sheet);
    CLayerData layer;
    layer.nNumber = 3;
    pDoc->SetLayer(layer);
    pDoc->SetCurrentLayer(3);
    const IDrawingObject& square =
        CPolylineTool::Draw(*pDoc, CPolylineTool::Rectangle({10, 20}, {30, 5}), true);
    EXPECT_EQ(square.Type(), EObjType::Polyline);
    EXPECT_TRUE(square.Data().bClosed);
    EXPECT_EQ(square.Data().style.nLayer, 3) << "on the current layer";
    EXPECT_EQ(square.Data().points, (std::vector<QPointF>{{10, 20}, {30, 20}, {30, 5}, {10, 5}}));

    EXPECT_THROW(CPolylineTool::Draw(*pDoc, {{0, 0}, {1, 1}}, true), CVXError);
    EXPECT_THROW(CPolylineTool::Draw(*pDoc, {{0, 0}}, false), CVXError);
    EXPECT_THROW(CPolylineTool::Draw(*pDoc, {{0, 0}, {0, 0}, {1, 1}}, false), CVXError);
    EXPECT_THROW(CPolylineTool::Rectangle({0, 0}, {0, 10}), CVXError);
    EXPECT_THROW(CPolylineTool::Rectangle({0, 5}, {10, 5}), CVXError);
    EXPECT_EQ(pDoc->ObjectCount(), 1u);
}

TEST_F(PolylineTool, TheWindowAsksForVerticesUntilEscape)
{
    IDocument* pDoc = App().AddDocument(EDocKind::Sheet);
    // A repeated click is no vertex.
    Queue({{0, 0}, {50, 0}, {50, 0}, {50, 40}});
    IDrawingObject* pPolyline = CPolylineTool::AskClosedPolyline(*pDoc);
    ASSERT_TRUE(pPolyline);
    EXPECT_TRUE(pPolyline->Data().bClosed);
    EXPECT_EQ(pPolyline->Data().points, (std::vector<QPointF>{{0, 0}, {50, 0}, {50, 40}}));

    Queue({{0, 0}, {50, 0}});
    EXPECT_FALSE(CPolylineTool::AskClosedPolyline(*pDoc)) << "two vertices close nothing";

    // The second corner in line with the first is asked for again.
    App().QueuePointAnswer(QPointF(10, 10));
    App().QueuePointAnswer(QPointF(10, 60));
    App().QueuePointAnswer(QPointF(70, 60));
    IDrawingObject* pRectangle = CPolylineTool::AskRectangle(*pDoc);
    ASSERT_TRUE(pRectangle);
    EXPECT_EQ(pRectangle->Data().points,
              (std::vector<QPointF>{{10, 10}, {70, 10}, {70, 60}, {10, 60}}));
    Queue({{10, 10}});
    EXPECT_FALSE(CPolylineTool::AskRectangle(*pDoc));
    EXPECT_EQ(pDoc->ObjectCount(), 2u);
}

TEST_F(PolylineTool, TheHostProgramDrawsThemFromItsScript)
{
    QTemporaryDir dir;
    QFile script(dir.filePath("script.vxs"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("new sheet\nrectangle 20 30 120 90\npolyline 0 0 10 0 5 8 closed\n"
                 "save drawn.dxd\nnew sheet\npolyline 1 1 1 1 5 5\n");
    script.close();
    QProcess process;
    process.start(BinaryPath("draxon"), {"--library", TestLibraryPath(), "--script",
                                         script.fileName(), "--out", dir.filePath("out")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString sOut = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_NE(process.exitCode(), 0) << "the repeated vertex of line 6 ends the script";
    EXPECT_TRUE(sOut.contains("error 6: ")) << sOut.toStdString();
    EXPECT_EQ(sOut.count("drawn "), 2) << sOut.toStdString();

    IDocument* pSheet = App().OpenDocument(dir.filePath("out/drawn.dxd"));
    ASSERT_TRUE(pSheet);
    const auto polylines = pSheet->Objects(-1, false, EObjType::Polyline);
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0]->Data().points,
              (std::vector<QPointF>{{20, 30}, {120, 30}, {120, 90}, {20, 90}}));
    EXPECT_TRUE(polylines[0]->Data().bClosed);
    EXPECT_EQ(polylines[1]->Data().points, (std::vector<QPointF>{{0, 0}, {10, 0}, {5, 8}}));
    EXPECT_TRUE(polylines[1]->Data().bClosed);
}
