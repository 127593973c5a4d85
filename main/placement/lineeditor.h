#pragma once

// The editor of a connection line that is being moved or reshaped: while it edits, the network
// leaves the line's ends alone; applying puts the line back into the network by the junction
// rules. The sheet recalculation drives it without asking the user anything.

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CLineBase;

class CLineEditor
{
public:
    CLineEditor(Draxon::IDocument* pDocument, CLineBase* pLine);

    // Marks the line as edited; clearing the mark joins its two ends to the points there again.
    void SetEditingFlag(bool bEditing);
    // Driven by the recalculation: a merge of nodes with different markings is not asked about.
    void SetRecalculation(bool bOn) { m_bRecalculation = bOn; }
    // Puts the line back into the network; 0 when it was refused.
    std::int32_t Apply(std::int32_t nMode);

private:
    Draxon::IDocument* m_pDocument;
    CLineBase* m_pLine;
    bool m_bRecalculation = false;
};
