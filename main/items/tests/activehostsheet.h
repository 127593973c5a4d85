#pragma once

// A circuit sheet of the project shown in a fresh host document and made the active sheet; the
// active sheet is cleared and the host documents closed when it goes.

#include "main/entry/host/tests/hosttesting.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/idocument.h"

class CActiveHostSheet
{
public:
    explicit CActiveHostSheet(CProject& project)
    {
        ResetTestHost();
        pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        pDocument = project.GetDocuments().CreateDocument(0);
        pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        if (pSheet && pSheet->GetStorage().Attach(pDoc, true))
            CProjectContainer::Instance().SetActiveSheet(pSheet);
        else
            pSheet = nullptr;
    }
    CActiveHostSheet(const CActiveHostSheet&) = delete;
    CActiveHostSheet& operator=(const CActiveHostSheet&) = delete;
    ~CActiveHostSheet()
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    Draxon::IDocument* pDoc = nullptr;
    CDocumentBase* pDocument = nullptr;
    // Null when the sheet could not be made or shown.
    CGraphSheet* pSheet = nullptr;
};
