#pragma once

// The placement scheme of a project: any number of its sheets, designated after the project.

#include "main/project/multisheetdocument.h"
#include "main/project/sheete7.h"

class CDocumentE7 : public CMultiSheetDocument<CSheetE7>
{
public:
    static constexpr int kType = 4;

    explicit CDocumentE7(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, SchemeDesignation(*this, kType));
    }

    int GetType() const override { return kType; }
};
