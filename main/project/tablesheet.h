#pragma once

// A sheet whose host document is a generated table document (a specification of the host).

#include "main/project/sheetbase.h"

class CTableSheet : public CSheetBase
{
public:
    using CSheetBase::CSheetBase;
};
