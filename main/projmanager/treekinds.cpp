#include "main/projmanager/treekinds.h"

namespace PMTree {

int DocumentImage(int nType)
{
    if (nType == 12)
        return 11;
    if ((nType >= 6 && nType <= 11) || nType == 13 || (nType >= 15 && nType <= 19) ||
        (nType >= 21 && nType <= 25) || nType >= 27)
        return 5;
    return 2;
}

bool HidesSheets(int nType)
{
    switch (nType) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 15:
    case 16:
    case 18:
    case 22:
    case 28:
    case 29:
    case 30:
    case 31:
        return true;
    default:
        return false;
    }
}

bool IsSingleSheetTable(int nType)
{
    return nType != 11 && HidesSheets(nType);
}

} // namespace PMTree
