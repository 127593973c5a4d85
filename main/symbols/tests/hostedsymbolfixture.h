#pragma once

// The symbol fixture with its sheet shown in a document of the real host and active, as symbols
// find their host objects through the active sheet's attribute index.

#include "main/entry/host/tests/hosttesting.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/tests/symbolfixture.h"
#include "platform/draxon/idocument.h"

class HostedSymbolFixture : public SymbolFixture
{
protected:
    void SetUp() override
    {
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

    Draxon::IDocument* m_pDoc = nullptr;
};
