#pragma once

// The connection scheme of a project: any number of its sheets, designated after the project.

#include "main/project/multisheetdocument.h"
#include "main/project/sheete5.h"

class CDocumentE5 : public CMultiSheetDocument<CSheetE5>
{
public:
    static constexpr int kType = 2;

    explicit CDocumentE5(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, SchemeDesignation(*this, kType));
    }

    int GetType() const override { return kType; }
};
