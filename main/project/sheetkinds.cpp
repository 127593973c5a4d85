#include "main/project/sheetkinds.h"

#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"

#include <typeinfo>

bool IsSheetE4toE6(const CSheetBase* pSheet)
{
    if (!pSheet)
        return false;
    const std::type_info& type = typeid(*pSheet);
    return type == typeid(CSheetE4) || type == typeid(CSheetE5) || type == typeid(CSheetE6);
}
