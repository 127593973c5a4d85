#pragma once

// What stood at the two ends of the moved lines before and after a move of library objects in
// the host: a net whose line ends changed gets its change mark on connection diagrams.

#include <cstdint>
#include <map>
#include <vector>

class CProject;
class CSheetBase;
class CSpecSymbWithPoint;
class CUGOBase;
class CUGOClamp;
struct ExternalObjectRecord;

// The connection point at one end of a line: the lines registered there, its symbol, its clamp
// symbol and its special symbol; all empty when no point lies at the end.
struct LineEndAttachment
{
    std::vector<std::uint32_t> lineIDs;
    const CUGOBase* pSymbol = nullptr;
    const CUGOClamp* pClampSymbol = nullptr;
    const CSpecSymbWithPoint* pSpecial = nullptr;

    // Same symbol, same number of lines, every line of other among this one's, same clamp
    // symbol.
    bool SameAs(const LineEndAttachment& after) const;
};

struct LineEndSnapshot
{
    std::uint32_t nLineID = 0;
    LineEndAttachment start;
    LineEndAttachment end;
};

using LineEndSnapshots = std::map<std::uint32_t, LineEndSnapshot>;

// The ends of the lines among the records (kind 1), by line id.
void SnapshotLineEnds(CProject& project, const std::multimap<std::int32_t, ExternalObjectRecord*>&
                                             byKind, LineEndSnapshots& snapshots);
// Each net of a line taken before is compared once: its change mark is cleared, and on a
// connection diagram (exactly that sheet class) set again when an end of the line changed.
void CompareLineEndSnapshots(CProject& project, const CSheetBase* pActiveSheet,
                             const LineEndSnapshots& before, const LineEndSnapshots& after);
