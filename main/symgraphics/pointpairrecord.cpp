#include "main/symgraphics/pointpairrecord.h"

void InitPointPairRecord(CPointPairRecord& request)
{
    request = CPointPairRecord();
}
