#pragma once

// What the row of nine tool buttons shows for the kind of the selected tree item: which buttons
// are shown and enabled, their icons, tooltips and drop-down entries, and how the usable ones
// are packed from the left.

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CSheetBase;
class CDocumentBase;

namespace PMButtons {

inline constexpr std::array<int, 9> kIds = {8286, 8015, 8010, 8011, 8013, 8161, 8167, 8017, 8018};

struct SEntry
{
    QString sText;
    int nIcon = 0;
    int nBitmap = 0;
};

struct SButton
{
    bool bShown = false;
    bool bEnabled = false;
    std::optional<int> nIcon;        // unchanged when empty
    std::optional<QString> sTooltip; // unchanged when empty
    std::vector<SEntry> entries;     // drop-down entries (B4, B7, B9)
    bool bEntriesSet = false;        // the button's list was cleared and given these
};

// What the update needs of the selected item.
struct SSelection
{
    int nKind = 0;
    const CDocumentBase* pDocument = nullptr; // kind 3
    const CSheetBase* pSheet = nullptr;       // kind 5, or the table sheet of a kind-3 document
    bool bSheetIs3D = false;
    bool bDocumentOpen = false; // the PLC kinds' own open flag
    bool bSurfaceTakesStrips = false;
    int nStripKind = 0;    // 1 terminal strip, 2 connector, 0 neither
    int nExportChoice = 0; // remembered entry of B9
};

// The new state of the buttons; previous gives the states left unchanged by some kinds.
std::array<SButton, 9> Update(const SSelection& selection, const std::array<SButton, 9>& previous);

// Left positions of the buttons after packing; hidden buttons get none. A disabled button is
// hidden; the first position is the first button's left edge.
struct SGeometry
{
    int nLeft = 0;
    int nWidth = 0;
};
std::array<std::optional<int>, 9> Pack(const std::array<SButton, 9>& buttons,
                                       const std::array<SGeometry, 9>& geometry);

} // namespace PMButtons
