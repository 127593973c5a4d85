#include "main/entry/pendingwork.h"

CPendingWork& CPendingWork::Instance()
{
    static CPendingWork table;
    return table;
}
