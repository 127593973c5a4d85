#include "main/entry/host/hostobjects.h"
#include "main/entry/host/tests/hostfixture.h"
#include "platform/core/vxerror.h"

using namespace Draxon;

using HostObjectsTest = CHostAccessTest;

TEST_F(HostObjectsTest, MovesShiftEveryPointOfTheirShapeOnly)
{
    using MoveFn = void (*)(std::uint32_t, const double*, const double*);
    struct
    {
        const char* szName;
        EObjType eType;
        std::vector<QPointF> points;
        double dRadius;
        MoveFn move;
        bool bMoves;
    } cases[] = {
        {"point", EObjType::Point, {{1, 2}}, 0, MoveHostObject, true},
        {"text", EObjType::Text, {{1, 2}}, 0, MoveHostObject, true},
        {"circle", EObjType::Circle, {{1, 2}}, 3, MoveHostObject, true},
        {"macro", EObjType::Macro, {{1, 2}}, 0, MoveHostObject, true},
        {"segment", EObjType::Segment, {{1, 2}, {3, 4}}, 0, MoveHostSegment, true},
        {"arc", EObjType::Arc, {{0, 0}, {5, 0}, {0, 5}}, 0, MoveHostThreePointObject, true},
        {"polyline", EObjType::Polyline, {{0, 0}, {1, 1}, {2, 0}}, 0, MoveHostPolyline, true},
        {"segment as one point", EObjType::Segment, {{1, 2}, {3, 4}}, 0, MoveHostObject, false},
        {"segment as polyline", EObjType::Segment, {{1, 2}, {3, 4}}, 0, MoveHostPolyline, false},
        {"point as segment", EObjType::Point, {{1, 2}}, 0, MoveHostSegment, false},
    };
    IDocument* pDoc = NewSheet();
    const double dx = 10;
    const double dy = -2.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        IDrawingObject* pObject = Add(pDoc, c.eType, c.points, c.dRadius);
        pDoc->SetModified(false);
        c.move(pObject->Reference(), &dx, &dy);
        const auto& moved = pObject->Data().points;
        ASSERT_EQ(moved.size(), c.points.size());
        for (std::size_t i = 0; i < moved.size(); ++i)
            EXPECT_EQ(moved[i], c.bMoves ? c.points[i] + QPointF(dx, dy) : c.points[i]);
        EXPECT_EQ(pDoc->IsModified(), c.bMoves);
    }
    MoveHostObject(0, &dx, &dy); // no object: nothing happens
}

TEST_F(HostObjectsTest, CheckStateDeletesAndAnswersWhetherTheObjectIsGone)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pObject = Add(pDoc, EObjType::Point, {{0, 0}});
    const std::uint32_t nRef = pObject->Reference();
    EXPECT_TRUE(CheckDraxonObjectState(nRef));
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    EXPECT_FALSE(CheckDraxonObjectState(nRef));
    EXPECT_FALSE(CheckDraxonObjectState(pDoc->Reference()));
}

TEST_F(HostObjectsTest, ProjectManagerCommandRunsTheLibraryCommand)
{
    ResetHostLibraryCache();
    EXPECT_EQ(GetHostLibraryObject(), nullptr);
    EXPECT_FALSE(GetProjectManagerCommand().has_value());

    std::vector<std::int32_t> ran;
    ILibrary* pLibrary =
        App().Libraries().AddLibrary("Voltrix", "libVX.so", {{10, "Менеджер проектов..."}},
                                     [&](std::int32_t n) { ran.push_back(n); });
    // A failed look-up is not remembered.
    EXPECT_EQ(GetHostLibraryObject(), pLibrary);
    const auto command = GetProjectManagerCommand();
    ASSERT_TRUE(command.has_value());
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(ran, std::vector<std::int32_t>{10});
    App().Libraries().Remove("Voltrix");
    ResetHostLibraryCache();
}

TEST_F(HostObjectsTest, LibraryCommandsAreRequestedThroughTheLibraryObject)
{
    ResetHostLibraryCache();
    EXPECT_THROW(RequestLibraryCommand(30469), CVXError) << "no such library in the host";

    std::vector<std::int32_t> ran;
    App().Libraries().AddLibrary("Voltrix", "libVX.so", {},
                                 [&](std::int32_t n) { ran.push_back(n); });
    RequestLibraryCommand(30469);
    RequestLibraryCommand(30471);
    EXPECT_EQ(ran, (std::vector<std::int32_t>{30469, 30471}));
    App().Libraries().Remove("Voltrix");
    ResetHostLibraryCache();

    // A library the host cannot run commands of refuses the request.
    App().Libraries().AddLibrary("Voltrix", "libVX.so", {}, nullptr);
    EXPECT_THROW(RequestLibraryCommand(30469), CVXError);
    App().Libraries().Remove("Voltrix");
    ResetHostLibraryCache();
}

TEST_F(HostObjectsTest, RectangleOfAnObjectIsAnsweredWithOne)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pMacro = Add(pDoc, EObjType::Macro, {{20, 10}});
    Draxon::CObjectData circle;
    circle.eType = EObjType::Circle;
    circle.points = {{0, 5}};
    circle.dRadius = 2;
    pDoc->AddObject(circle, pMacro);

    CHostRect rect;
    ASSERT_EQ(HostObjectRectangle(pDoc, pMacro->Reference(), rect), 1);
    EXPECT_EQ(rect, (CHostRect{{18, 13}, {22, 17}}));

    const CHostRect untouched = rect;
    EXPECT_EQ(HostObjectRectangle(pDoc, 0, rect), 0);
    EXPECT_EQ(HostObjectRectangle(nullptr, pMacro->Reference(), rect), 0);
    pMacro->Delete();
    EXPECT_EQ(HostObjectRectangle(pDoc, pMacro->Reference(), rect), 0);
    EXPECT_EQ(rect, untouched);
}
