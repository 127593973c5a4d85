#pragma once

// A layout sheet of a real project shown in a document of the real host and active, as layout
// marks find their host objects through the active sheet's attribute index; with helpers that
// read back what was drawn.

#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

#include <cmath>

class LayoutSheetFixture : public ::testing::Test
{
protected:
    static constexpr std::uint32_t kCurrentVersion = CProject::kFormatVersion;

    // A sheet of a layout document, or of the document kind given.
    explicit LayoutSheetFixture(std::int32_t nDocumentKind = 4)
    {
        m_pDocument = m_project.GetDocuments().CreateDocument(nDocumentKind);
        m_pSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 1")));
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_pSheet);
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    // Reads a record with the loader, answering its result and leaving the bytes not read.
    template <typename T>
    bool LoadRecord(T& object, const QByteArray& bytes, std::uint32_t nVersion,
                    std::size_t* pRemaining = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, nVersion, &m_project);
        const bool bOk = object.Load(ls);
        if (pRemaining)
            *pRemaining = in.remaining();
        return bOk;
    }

    // Every drawing object inside the host object, groups opened.
    static std::vector<Draxon::IDrawingObject*> Drawn(Draxon::IDrawingObject* pParent)
    {
        std::vector<Draxon::IDrawingObject*> drawn;
        for (Draxon::IDrawingObject* pChild : pParent->Children()) {
            if (pChild->Type() == Draxon::EObjType::Group) {
                const auto inner = Drawn(pChild);
                drawn.insert(drawn.end(), inner.begin(), inner.end());
            } else {
                drawn.push_back(pChild);
            }
        }
        return drawn;
    }
    static bool Near(const QPointF& p, double x, double y)
    {
        return std::abs(p.x() - x) < 1e-6 && std::abs(p.y() - y) < 1e-6;
    }
    // The drawn segment between the two points, in either direction; null when there is none.
    static Draxon::IDrawingObject* FindSegment(Draxon::IDrawingObject* pMacro, double ax, double ay,
                                               double bx, double by)
    {
        for (Draxon::IDrawingObject* p : Drawn(pMacro)) {
            if (p->Type() != Draxon::EObjType::Segment)
                continue;
            const auto& pt = p->Data().points;
            if ((Near(pt[0], ax, ay) && Near(pt[1], bx, by)) ||
                (Near(pt[0], bx, by) && Near(pt[1], ax, ay)))
                return p;
        }
        return nullptr;
    }
    // The drawn text with its anchor at the point; null when there is none.
    static Draxon::IDrawingObject* FindText(Draxon::IDrawingObject* pMacro, double x, double y)
    {
        for (Draxon::IDrawingObject* p : Drawn(pMacro))
            if (p->Type() == Draxon::EObjType::Text && Near(p->Data().points[0], x, y))
                return p;
        return nullptr;
    }
    static std::vector<QString> Texts(Draxon::IDrawingObject* pMacro)
    {
        std::vector<QString> texts;
        for (Draxon::IDrawingObject* p : Drawn(pMacro))
            if (p->Type() == Draxon::EObjType::Text)
                texts.push_back(p->Data().sText);
        return texts;
    }
    static std::size_t CountOfType(Draxon::IDrawingObject* pMacro, Draxon::EObjType eType)
    {
        std::size_t n = 0;
        for (Draxon::IDrawingObject* p : Drawn(pMacro))
            n += p->Type() == eType;
        return n;
    }
    // A segment of the sheet that is no part of any mark.
    Draxon::IDrawingObject* AddForeignSegment()
    {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.points = {QPointF(0, 0), QPointF(1, 1)};
        return m_pDoc->AddObject(segment);
    }

    CProject m_project;
    CDocumentBase* m_pDocument = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};
