#include "main/project/projectmanagerstate.h"

CProjectManagerState& CProjectManagerState::Instance()
{
    static CProjectManagerState state;
    return state;
}
