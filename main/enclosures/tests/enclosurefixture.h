#pragma once

// A real project with a layout sheet open in the real host, enclosures and apparatus, and other
// items made from descriptions held by the project.

#include "main/enclosures/ecomponents.h"
#include "main/items/tests/testapparatus.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/tests/layoutsheetfixture.h"

#include <memory>

class EnclosureFixture : public LayoutSheetFixture
{
protected:
    CEComponents& Enclosures() { return m_project.GetEComponents(); }
    CEBox* Box(const QString& sName) { return Enclosures().AddBox(sName, {}, {}, {}, {}); }
    static CESurface* Surface(CEBox* pBox, const QString& sName)
    {
        return pBox->AddSurface(sName, {}, {}, {}, {});
    }
    CApparatus* Apparatus(std::uint32_t nID, const QString& sCode)
    {
        return &AddTestApparatus(m_project, nID, sCode);
    }
    // A description of other items, group "Группа", named by the text.
    QUuid Description(const QString& sName)
    {
        COIDescription description;
        description.SetGUID(QUuid::createUuid());
        description.m_strGroup = QStringLiteral("Группа");
        description.m_strName = sName;
        m_project.GetOIDContainer().Add(description);
        return description.GetGUID();
    }
    // An other item of the description, attached to the owner when one is given.
    COtherItem* Item(const QUuid& description, CCommonItemBase* pOwner = nullptr)
    {
        COtherItem* pItem =
            m_project.GetOIContainer().CreateItem(m_project.GetOIDContainer().Find(description));
        pItem->SetOwner(pOwner);
        return pItem;
    }
    bool HasItemID(std::uint32_t nID) { return m_project.GetOIContainer().Find(nID) != nullptr; }
    // A view of a 100 x 100 contour at the origin on the sheet.
    std::unique_ptr<CESurfView> View(CGraphSheet* pSheet, std::uint32_t nProjection = 0)
    {
        auto pView = std::make_unique<CESurfView>(m_project.GetNewID(CESurfView::kKind), pSheet,
                                                  nullptr, nProjection);
        CPolylineObject contour;
        contour.m_points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        contour.SetClosed(true);
        pView->AddContour(std::move(contour));
        return pView;
    }
};
