#pragma once

// A sheet whose host document is a drawing. Its drawing is stored in the project file among the
// first group of sheet records.

#include "main/project/sheetbase.h"

class CGraphSheet : public CSheetBase
{
public:
    using CSheetBase::CSheetBase;
};
