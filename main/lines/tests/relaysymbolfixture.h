#pragma once

// Relay symbols drawn on a sheet of the real host: clamp 1 (named 13) at the base point, clamp 2
// (named 14) ten to the right.

#include "main/symbols/tests/hostedsymbolfixture.h"

#include "main/items/ugoinappdescription.h"
#include "main/symbols/ue3dcontainer.h"

#include <list>

class RelaySymbolFixture : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_project.GetUE3DContainer().Add(m_description);
    }

    // Without a code the symbol shows no designation.
    CUGOE3* AddSymbol(std::uint32_t nID, const CDPoint& at, const QString& sCode = QString())
    {
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        auto& image = m_images.emplace_back();
        image.m_ClampReferences = {{1, "13", {}}, {2, "14", {}}};
        pSymbol->SetImage(&image);
        if (!sCode.isEmpty()) {
            CBCO designation;
            designation.SetVisible(true);
            designation.SetCodes(sCode, QString());
            designation.Update();
            pSymbol->SetNamedFieldValue(designation);
        }
        pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    std::list<CUGOInAppDescription> m_images;
};
