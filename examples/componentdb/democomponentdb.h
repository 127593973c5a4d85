#pragma once

// The demo's component database: the structure of today's version through VX_DB's schema, and
// a handful of real-looking components with their circuit symbols, stored through the holder's
// own save paths. Tests of the library use the same builder.

#include "libs/db/databasemng.h"

#include <QString>

class CUGODBSave;

namespace DemoComponents {

// Tables, keys and indexes of the database's dialect, the settings row of the structure version
// and the root folder of the symbol library. False with the reason otherwise.
bool CreateStructure(VX_DB::CDatabaseMng& db, QString& sError);

// A new SQLite component database at the path (an existing file is replaced).
bool CreateFileDatabase(const QString& sPath, QString& sError);

// The demo's apparatus, cables and terminal strip with their circuit symbols, written through
// the connected holder.
bool FillComponents(CUGODBSave& holder, QString& sError);

} // namespace DemoComponents
