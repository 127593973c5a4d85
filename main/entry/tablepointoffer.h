#pragma once

// The connection tables of the node symbols where group lines meet the clamps of
// connection-diagram symbols: the user says where each goes, and it is made and drawn there.

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CLCPUGOSimple;
class CProject;

// Asks for the place of the symbol's table and makes it there; true when placed.
bool PlaceTablePoint(Draxon::IDocument* pDocument, CProject& project, CLCPUGOSimple& symbol);
// After a line on a connection-type sheet: the node symbols that the point container marks new
// are taken, which clears their marks, and each that takes a table is offered one. Answers the
// number of tables placed.
int OfferTablePoints(Draxon::IDocument* pDocument, CProject& project);
// "WM_CREATE_MCTABLEPOINT": the node symbol the request names, when it still stands on the active
// sheet of its project without a table, is offered one. Answers 1.
std::int64_t HandleCreateTablePointMessage(std::uint64_t nWork);
