#pragma once

// The clamp fixture with a circuit sheet shown in a document of the real host: lines of nodes
// meet at connection points on which clamp symbols sit.

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/settings/gdsettings.h"
#include "main/terminals/tests/clampfixture.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoclampview.h"
#include "platform/draxon/idocument.h"

class UGOClampFixture : public ClampFixture
{
protected:
    void SetUp() override
    {
        ClampFixture::SetUp();
        ResetTestHost();
        auto* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        ASSERT_TRUE(m_pSheet);
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
        // "Отображать БЦО" and "Отображать номер клеммы" as the system's defaults have them.
        CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
        for (std::int32_t nID : {69, 70}) {
            ASSERT_GE(pSettings->FindIntSlot(nID), 0);
            pSettings->SetIntValue(pSettings->FindIntSlot(nID), 1);
        }
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
        ClampFixture::TearDown();
    }

    CUGOClampContainer& Symbols() { return m_project.GetUGOClampContainer(); }

    // A simple line of the node from the point to the right.
    CLineBase* AddLine(const CDPoint& start, const CDPoint& end, CPU* pNode)
    {
        auto pLine = std::make_unique<CSimpleLine>(
            CLineBase::kLineKindIndex, m_project.GetNewID(CLineBase::kLineKindIndex), m_pSheet,
            start, end, &m_project.GetLContainer());
        if (pNode)
            pLine->AddWire()->MarkPUChange(pNode, false);
        return m_project.GetLContainer().AddLine(std::move(pLine));
    }
    // A connection point where the node's line starts.
    CConPoint* AddPoint(const CDPoint& at, CPU* pNode)
    {
        CLineBase* pLine = AddLine(at, at + CDPoint(20, 0), pNode);
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(
            CLCPUGOSimple::kKindIndex, m_project.GetNewID(CLCPUGOSimple::kKindIndex), m_pSheet);
        pGraphic->SetPosition(at);
        auto pPoint = std::make_unique<CConPoint>(&points, std::move(pGraphic));
        pPoint->AddLine(pLine);
        points.AddToPointIndex(pPoint.get());
        return static_cast<CConPoint*>(points.AppendConnection(std::move(pPoint)));
    }
    // A clamp symbol of the class and kind on a new point of the node.
    CUGOClamp* AddSymbol(const CDPoint& at, CPU* pNode, std::int32_t nClass = 0,
                         std::int32_t nKind = 0)
    {
        AddPoint(at, pNode);
        return Symbols().CreateUGOClamp(m_pDoc, m_pSheet, at, nClass, nKind, false);
    }
    Draxon::IDrawingObject* Macro(const CUGOClamp& symbol)
    {
        return m_pDoc->Object(symbol.GetReference());
    }
    // The objects of a type anywhere inside the host object.
    static std::vector<Draxon::IDrawingObject*> Inside(Draxon::IDrawingObject* pObject,
                                                       Draxon::EObjType eType)
    {
        std::vector<Draxon::IDrawingObject*> found;
        for (Draxon::IDrawingObject* pChild : pObject->Children()) {
            if (pChild->Type() == eType)
                found.push_back(pChild);
            for (Draxon::IDrawingObject* p : Inside(pChild, eType))
                found.push_back(p);
        }
        return found;
    }
    static QString LabelOf(Draxon::IDrawingObject* pMacro)
    {
        const auto texts = Inside(pMacro, Draxon::EObjType::Text);
        return texts.size() == 1 ? texts.front()->Data().sText : QString();
    }

    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};
