#pragma once

#include "main/symbols/tests/hostedsymbolfixture.h"

#include "main/entry/host/documentrefresh.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugocontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <array>

// Symbols of the project's own container on a sheet shown by the real host; the fixture's
// description has clamp 1 at (0, 0) and clamp 2 at (10, 0) from the base point.
class UGOE3ContainerLines : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        VXWin::CMessageBoxService::Clear();
        m_project.GetUE3DContainer().Add(m_description);
    }
    void TearDown() override
    {
        VXWin::CMessageBoxService::Clear();
        HostedSymbolFixture::TearDown();
    }

    CUGOE3Container& Symbols() { return m_project.GetUGOE3Container(); }

    CUGOE3* Place(std::uint32_t nID, const CDPoint& at, CGraphSheet* pSheet = nullptr)
    {
        CUGOE3* pSymbol = Symbols().Add(CUGOE3(nID, pSheet ? pSheet : m_pSheet, at, &Symbols()));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        return pSymbol;
    }

    CLineBase* AddLine(const CDPoint& from, const CDPoint& to, CGraphSheet* pSheet = nullptr)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(
            std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1),
                                          pSheet ? pSheet : m_pSheet, from, to, &lines));
    }

    CApparatus* NewApparatus(std::uint32_t nID)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        return apparatus.Add(CApparatus(nID, nullptr, &apparatus));
    }

    static std::vector<std::uint32_t> IDs(const std::vector<CUGOE3*>& symbols)
    {
        std::vector<std::uint32_t> ids;
        for (const CUGOE3* p : symbols)
            ids.push_back(p->GetID());
        return ids;
    }
};
