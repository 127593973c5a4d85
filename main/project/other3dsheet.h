#pragma once

// A sheet whose host document is a 3D model (a part or an assembly) that the user added to the
// project as it is. Its model is stored in the project file after every other sheet.

#include "main/project/sheetbase.h"

class COther3DSheet : public CSheetBase
{
public:
    COther3DSheet(CProject* pProject, std::uint32_t nID, QString sName, bool bPart)
        : CSheetBase(pProject, nID, std::move(sName)), m_bPart(bPart)
    {
    }

    // True for a part, false for an assembly.
    bool IsPart() const { return m_bPart; }

private:
    bool m_bPart;
};
