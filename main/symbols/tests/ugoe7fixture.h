#pragma once

// A placement sheet of a real project on the real host, with a view description of two views
// (a 20 x 10 outline with the designation and label fields, and a side view), an apparatus and a
// terminal strip to show.

#include "main/items/ae7dcontainer.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/testapparatus.h"
#include "main/items/ugoe7container.h"
#include "main/symbols/tests/layoutsheetfixture.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

class UGOE7Fixture : public LayoutSheetFixture
{
public:
    static CObjectParserE7 MakeView(std::uint32_t nIndex, double dWidth, double dHeight,
                                    const QStringList& fields)
    {
        return View(nIndex, dWidth, dHeight, fields);
    }

protected:
    inline static const QUuid kViews{"{e7000000-0000-4000-8000-0000000000e7}"};

    // A view whose graphics are a rectangle of the size with the same outline, and the named
    // text fields side by side below it.
    static CObjectParserE7 View(std::uint32_t nIndex, double dWidth, double dHeight,
                                const QStringList& fields)
    {
        CObjectParserE7 view(nIndex);
        auto pRectangle = std::make_unique<CRectangleObject>();
        pRectangle->SetParameters(CDPoint(0, 0), dHeight, dWidth, 0, 0);
        view.AddObject(std::move(pRectangle));
        view.m_pZone = std::make_unique<CPolylineObject>();
        view.m_pZone->m_points = {CDPoint(0, 0), CDPoint(dWidth, 0), CDPoint(dWidth, dHeight),
                                  CDPoint(0, dHeight)};
        double x = 0;
        for (const QString& sField : fields) {
            auto pText = std::make_unique<CTextObject>();
            CTextObject* pRaw = pText.get();
            pText->SetAnchor(CDPoint(x, -3));
            for (CTextPlacement& p : pText->m_placements)
                p.position = CDPoint(x, -3);
            pText->m_lines = {{CTextItem{sField, sField}}};
            view.AddObject(std::move(pText));
            view.SetFieldValue(*pRaw, sField);
            x += 10;
        }
        view.m_base1 = CDPoint(2, 1);
        view.m_nBase1Set = 1;
        return view;
    }

    void SetUp() override
    {
        LayoutSheetFixture::SetUp();
        CAppE7Description views;
        views.SetGUID(kViews);
        views.AddView(View(1, 20, 10, {CUGOE7::DesignationField(), CUGOE7::LabelField()}), 1);
        views.AddView(View(2, 5, 10, {CUGOE7::DesignationField()}), 2);
        m_pViews = m_project.GetAE7DContainer().Add(views);
        m_pApparatus = &AddTestApparatus(m_project, 7, QStringLiteral("K1"));
        m_pStrip = m_project.GetTerminalContainer().Add(std::make_unique<CTerminal>(
            &m_project.GetTerminalContainer(), 1,
            AddTestSurface(m_project.GetEComponents(), 9, QStringLiteral("П")), false,
            QStringLiteral("X1")));
    }

    static std::pair<double, double> XY(const CDPoint& p) { return {p.x, p.y}; }

    CUGOE7Container& Images() { return m_project.GetUGOE7Container(); }

    // A stored apparatus image of view 1 at the point.
    CUGOE7& Place(const CDPoint& at, std::uint32_t nView = 1, CApparatus* pApparatus = nullptr)
    {
        return *Images().CreateImage(pApparatus ? pApparatus : m_pApparatus, nullptr, m_pSheet,
                                     m_pViews, at, nView, 0, 0);
    }

    CAppE7Description* m_pViews = nullptr;
    CApparatus* m_pApparatus = nullptr;
    CTerminal* m_pStrip = nullptr;
};
