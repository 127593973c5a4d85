#pragma once

// The connection table of a node symbol where a group line meets a clamp of a connection-diagram
// symbol: which symbols take one, and the request "WM_CREATE_MCTABLEPOINT" that asks the user
// for its place after the current host call.

#include <QUuid>

#include <cstdint>

class CLCPUGOSimple;
class CProject;

// What the message carries: the project and the node symbol by their ids, never by address, so
// a symbol gone before the message arrives gets nothing.
struct CTablePointRequest
{
    QUuid projectGUID;
    std::uint32_t nPointSymbolID = 0;
};

// A group line at the point, the point at a clamp of a connection-diagram symbol (that class
// itself) whose number the symbol does not repeat, and no table there yet.
bool TakesTablePoint(const CLCPUGOSimple& symbol);
// Posts the request to the host's main window; false without one.
bool PostTablePointRequest(const CProject& project, const CLCPUGOSimple& symbol);
