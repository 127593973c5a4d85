#pragma once

// The general scheme of a project: any number of its sheets, designated after the project.

#include "main/project/multisheetdocument.h"
#include "main/project/sheete6.h"

class CDocumentE6 : public CMultiSheetDocument<CSheetE6>
{
public:
    static constexpr int kType = 3;

    explicit CDocumentE6(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, SchemeDesignation(*this, kType));
    }

    int GetType() const override { return kType; }
};
