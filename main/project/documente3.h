#pragma once

// The circuit diagram of a project: any number of its sheets, designated after the project.

#include "main/project/multisheetdocument.h"
#include "main/project/sheete3.h"

class CDocumentE3 : public CMultiSheetDocument<CSheetE3>
{
public:
    static constexpr int kType = 0;

    explicit CDocumentE3(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, SchemeDesignation(*this, kType));
    }

    int GetType() const override { return kType; }
    // Only while a sheet is current; the symbols of that sheet are redrawn at once.
    void RefreshSymbols() override;
};
