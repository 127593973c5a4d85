#pragma once

// Tests of the library frame run against the real host in this process. The library is
// attached to the host under its name; the commands the host is asked to run are recorded
// where the loaded library's entry would receive them.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/project/projectcontainer.h"

#include <gtest/gtest.h>

#include <vector>

class CEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseHostDocuments();
        ResetHostLibraryCache();
        Host().Libraries().Remove("Voltrix"); // an earlier test may have left it attached
        Host().Libraries().AddLibrary("Voltrix", "libVX.so", {{10, "Менеджер проектов..."}},
                                      [this](std::int32_t n) { m_requested.push_back(n); });
    }
    void TearDown() override
    {
        CloseHostDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
        Host().Libraries().Remove("Voltrix");
        ResetHostLibraryCache();
    }

    static Draxon::IApplication& Host() { return TestHost(); }
    static void CloseHostDocuments() { CloseTestHostDocuments(); }
    // A host sheet; with nLibraryID it is bound to a project document as the library binds it.
    static Draxon::IDocument* NewHostSheet(std::uint32_t nLibraryID = 0)
    {
        Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
        if (nLibraryID != 0)
            SetLibraryAttribute(pDoc->Reference(), 9, 0, nLibraryID, false);
        return pDoc;
    }

    std::vector<std::int32_t> m_requested;
};
