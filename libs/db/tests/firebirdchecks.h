#pragma once

// The checks that both Firebird test programs run on a new database, one through the local
// engine and one through a server over TCP.

#include "libs/db/databasemng.h"

void CheckFirebirdSchema(VX_DB::CDatabaseMng& db);
void CheckFirebirdKeyBehaviour(VX_DB::CDatabaseMng& db);
void CheckFirebirdCharacteristicList(VX_DB::CDatabaseMng& db);
void CheckFirebirdTransactionsAndVersion(VX_DB::CDatabaseMng& db);
