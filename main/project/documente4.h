#pragma once

// The connection diagram of a project: any number of its sheets, designated after the project.

#include "main/project/multisheetdocument.h"
#include "main/project/sheete4.h"

class CDocumentE4 : public CMultiSheetDocument<CSheetE4>
{
public:
    static constexpr int kType = 1;

    explicit CDocumentE4(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, SchemeDesignation(*this, kType));
    }

    int GetType() const override { return kType; }
};
