#pragma once

// The clock cyclogram of a project: any number of sheets on which cyclogram fragments lie. It is
// designated after the project with the next document number.

#include "main/project/multisheetdocument.h"
#include "main/project/sheetmp.h"

class CDocumentMP : public CMultiSheetDocument<CSheetMP>
{
public:
    static constexpr int kType = 14;
    // Older model streams knew no cyclogram document.
    static constexpr std::uint32_t kFirstVersion = 187;

    explicit CDocumentMP(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {})
        : CMultiSheetDocument(pContainer, nID, std::move(sName))
    {
        SetKindTexts(*this, NumberedDesignation(*this));
    }

    int GetType() const override { return kType; }
};
