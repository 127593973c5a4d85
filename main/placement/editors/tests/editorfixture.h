#pragma once

// A project with a circuit sheet and a connection-diagram sheet drawn in one document of the
// real host; lines are drawn as the line command draws them, and the host drags them as the
// user does.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/editors/tests/recordingmainwindow.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pCircuit = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        m_pWiring = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(1)->AddSheet("Монтаж"));
        // Host objects are found through the attribute index of the sheet shown.
        m_pWiringDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pCircuit->GetStorage().Attach(m_pDoc, true));
        ASSERT_TRUE(m_pWiring->GetStorage().Attach(m_pWiringDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pCircuit);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        CloseTestHostDocuments();
    }

    CLContainer& L() { return m_project.GetLContainer(); }

    // A line drawn by command: routed, connected, nodes recalculated and drawn.
    CLineBase* Add(CGraphSheet* pSheet, CDPoint a, CDPoint b, std::int32_t nKind = 1)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, DocumentOf(pSheet), pSheet, nKind, points,
                                                     1, nullptr, true, false, true, false, nullptr);
    }

    Draxon::IDocument* DocumentOf(const CGraphSheet* pSheet) const
    {
        return pSheet == m_pWiring ? m_pWiringDoc : m_pDoc;
    }
    // The host moves the ends of the line's drawn segment, as a hot-point drag does.
    static void DragInHost(CLineBase& line, CDPoint start, CDPoint end)
    {
        Draxon::IDrawingObject* pSegment = FirstSegment(HostDrawingObject(line.GetReference()));
        ASSERT_NE(pSegment, nullptr);
        Draxon::CObjectData data = pSegment->Data();
        const CDPoint a = line.ToLocal(start);
        const CDPoint b = line.ToLocal(end);
        data.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
        pSegment->SetData(data);
        pSegment->Update();
    }
    // The ends of the line's drawn segment in sheet coordinates.
    static std::pair<CDPoint, CDPoint> DrawnSegment(const CLineBase& line)
    {
        Draxon::IDrawingObject* pSegment = FirstSegment(HostDrawingObject(line.GetReference()));
        if (!pSegment)
            return {};
        const auto& pts = pSegment->Data().points;
        return {line.ToSheet(CDPoint(pts[0].x(), pts[0].y())),
                line.ToSheet(CDPoint(pts[1].x(), pts[1].y()))};
    }
    static Draxon::IDrawingObject* FirstSegment(Draxon::IDrawingObject* pObject)
    {
        if (!pObject)
            return nullptr;
        for (Draxon::IDrawingObject* pChild : pObject->Children()) {
            if (pChild->Type() == Draxon::EObjType::Segment)
                return pChild;
            if (Draxon::IDrawingObject* pFound = FirstSegment(pChild))
                return pFound;
        }
        return nullptr;
    }

    std::vector<CLineBase*> OnSheet(const CSheetBase* pSheet)
    {
        std::vector<CLineBase*> lines;
        L().GetLinesOnSheet(pSheet, lines);
        return lines;
    }
    CConPoint* PointAt(const CSheetBase* pSheet, CDPoint at)
    {
        CPointQuery query;
        InitPointQuery(query, const_cast<CSheetBase*>(pSheet), &at, false, nullptr, false, false,
                       false, false, false);
        m_project.GetPContainer().FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        return pPoint;
    }
    static QStringList Shown()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    Draxon::IDocument* m_pWiringDoc = nullptr;
    CGraphSheet* m_pCircuit = nullptr;
    CGraphSheet* m_pWiring = nullptr;
};

inline bool Near(const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}
