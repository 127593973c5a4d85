#include "libs/db/tests/storagedb.h"

std::vector<VX_DB::DatabaseType> TestedKinds()
{
    return {VX_DB::DB_ACCESS};
}
