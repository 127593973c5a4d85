#pragma once

// A connection-diagram sheet of a real project shown in a document of the real host and active,
// for the symbols that stand only on connection-type sheets; a circuit sheet beside it.

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/simpleline.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <algorithm>

class EarthingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(1)->AddSheet(QStringLiteral("Лист 1")));
        m_pCircuit = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Схема")));
        ASSERT_NE(m_pSheet, nullptr);
        ASSERT_NE(m_pCircuit, nullptr);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
        VXWin::CMessageBoxService::Clear();
    }

    CLineBase* AddLine(const CDPoint& from, const CDPoint& to, CGraphSheet* pSheet = nullptr)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(std::make_unique<CSimpleLine>(
            CLineBase::kLineKindIndex, m_project.GetNewID(CLineBase::kLineKindIndex),
            pSheet ? pSheet : m_pSheet, from, to, &lines));
    }

    // The drawing objects of the host macro object's group, of one type.
    static std::vector<Draxon::CObjectData> GroupObjects(Draxon::IDrawingObject* pMacro,
                                                         Draxon::EObjType eType)
    {
        std::vector<Draxon::CObjectData> found;
        for (Draxon::IDrawingObject* pGroup : pMacro->Children())
            for (Draxon::IDrawingObject* pChild : pGroup->Children())
                if (pChild->Type() == eType)
                    found.push_back(pChild->Data());
        return found;
    }

    // Macro objects of the document that are not the library's own symbols: the markers.
    std::size_t MarkerCount() const
    {
        std::size_t n = 0;
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Macro && pObject->Data().sLibrary.isEmpty())
                ++n;
        return n;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pCircuit = nullptr;
};

inline bool Near(const QPointF& a, const CDPoint& b)
{
    return std::abs(a.x() - b.x) < 1e-9 && std::abs(a.y() - b.y) < 1e-9;
}
