#pragma once

// A sheet of a project shown in a document of the real host and active; points, cursor moves
// and Escape answered from the host's queue; lines drawn through the real line network.

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/placement/events/process2devent.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/draxon/application.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <optional>

class CreatorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        m_pSheet = NewSheet(0, QStringLiteral("Схема"), &m_pDoc);
        ASSERT_NE(m_pSheet, nullptr);
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        Host().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
    }

    // A sheet of a new document of the type (0 circuit, 1 connection diagram) shown in a host
    // document of its own.
    CGraphSheet* NewSheet(int nDocumentType, const QString& sName, Draxon::IDocument** ppDoc)
    {
        auto* pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(nDocumentType)->AddSheet(sName));
        *ppDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        if (!pSheet || !pSheet->GetStorage().Attach(*ppDoc, true))
            return nullptr;
        return pSheet;
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Host().QueuePointAnswer(answer);
    }
    // A line drawn as the line command draws it: routed, joined into the network, its nodes
    // recalculated.
    CLineBase* Line(CDPoint a, CDPoint b, std::int32_t nKind = CLineBase::kSimple,
                    CGraphSheet* pSheet = nullptr, Draxon::IDocument* pDoc = nullptr)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, pDoc ? pDoc : m_pDoc,
                                                     pSheet ? pSheet : m_pSheet,
                                                     nKind, points, 1, nullptr, true, false, true,
                                                     false, nullptr);
    }
    // A ground (1) or frame-connection (2) symbol at the line's start.
    CCrossRefUGOSpecSymb* SpecSymbol(CLineBase* pLine, std::int32_t nKind)
    {
        CCrossRefUGOContainer& symbols = m_project.GetCrossRefContainer();
        auto* pSymbol = static_cast<CCrossRefUGOSpecSymb*>(
            symbols.AddSymbol(std::make_unique<CCrossRefUGOSpecSymb>(
                m_project.GetNewID(symbols.GetKindCode()), pLine->GetSheet(), nKind)));
        pSymbol->SetLine(pLine);
        pSymbol->SetLineEnd(1);
        m_project.GetPContainer().CreateSpecSymbolConnection(pSymbol);
        return pSymbol;
    }
    // The relay of the symbol fixture, clamp 1 at the base point and clamp 2 10 to the right.
    CUGOE3* Relay(const CDPoint& at)
    {
        if (!m_project.GetUE3DContainer().Find(kSymbolGuid)) {
            CUGOE3Description description;
            BuildRelayDescription(description);
            m_project.GetUE3DContainer().Add(description);
        }
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol =
            symbols.Add(CUGOE3(m_project.GetNewID(5), m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        return pSymbol;
    }
    // The texts shown to the user so far.
    static QStringList Shown()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }
    // The drawing inside the request's phantom group (the macro object "1") at this moment.
    std::vector<Draxon::CObjectData> PhantomDrawing() const
    {
        std::vector<Draxon::CObjectData> drawing;
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Macro && pObject->Data().sText == "1")
                for (Draxon::IDrawingObject* pChild : pObject->Children())
                    drawing.push_back(pChild->Data());
        return drawing;
    }
    bool HasPhantom() const
    {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Macro && pObject->Data().sText == "1")
                return true;
        return false;
    }
    static bool Same(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].x - b[i].x) > 1e-9 || std::abs(a[i].y - b[i].y) > 1e-9)
                return false;
        return true;
    }
    static std::string Text(const std::vector<CDPoint>& points)
    {
        std::string s;
        for (const CDPoint& p : points)
            s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
        return s;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};
