#pragma once

// The library's one holder of the component-database connection. Not connected when the library
// loads; commands open it on demand from the remembered connection settings.

#include "libs/db/databasemng.h"

class CUGODBSave
{
public:
    static CUGODBSave& Instance();

    // Does nothing while the connection is open and no reconnection was requested. Otherwise
    // opens the connection of the remembered database system; a failure is shown with the
    // driver's text and may be retried. bAsk: the user chooses the database first.
    void Connect(bool bAsk);
    bool IsConnected() const { return m_db.IsConnected(); }
    void Close() { m_db.Close(); }
    VX_DB::CDatabaseMng& Database() { return m_db; }

    bool m_bReconnect = false; // the next Connect opens the connection anew

private:
    VX_DB::CDatabaseMng m_db;
};
