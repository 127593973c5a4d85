#pragma once

// Which entries of the project manager's context menu are enabled for the selected item, and
// which tool button a menu entry or a tree key stands for.

#include <cstdint>
#include <optional>

namespace PMMenu {

// What the rules need of the selected item.
struct SItem
{
    int nKind = 0;
    int nDocumentType = -1;  // kind 3
    bool bSheetOpen = false; // kind 5: the sheet; kind 3: the table sheet of the document
    bool bSheetIs3D = false; // kind 5
    bool bSurfaceTakesStrips = false;
    bool bDocumentHasParameters = false;
    bool bLayoutViewPossible = false; // 32812: an open layout sheet and a layout image
    bool bLayoutSheet = false;        // kind 5 of class CSheetE7
};

bool IsEnabled(std::uint32_t nCommand, const SItem& item);

// What a tool button does for the kind of the selected item.
enum class ECommand
{
    None,
    NewProject,
    OpenProject,
    SaveProject,
    CloseProject,
    ProjectProperties,
    ProjectParameters,
    ConnectionTable,
    RereadDatabase,
    NewDocument,
    Export,
    ExportImport,
    NewSheet,
    Open,
    CloseDocument,
    DeleteDocument,
    DocumentProperties,
    DocumentParameters,
    CloseSheet,
    DeleteSheet,
    SheetProperties,
    AddEnclosure,
    FindApparatus,
    AddSurface,
    DeleteEnclosure,
    EnclosureProperties,
    AddApparatus,
    DeleteSurface,
    SurfaceProperties,
    AddTerminalStrip,
    MoveFreeApparatus,
    DeleteFreeApparatus,
    ApparatusProperties,
    MovePlacedApparatus,
    TakeOffSurface,
    DeleteTerminalStrip,
    TerminalStripProperties,
};
ECommand CommandOfButton(std::uint32_t nButton, int nKind);

// The tool button that a context-menu command runs for the kind; empty when the command has its
// own handler.
std::optional<std::uint32_t> ButtonOfCommand(std::uint32_t nCommand, int nKind);

// The tool button that a key of the tree runs on the caret item (virtual-key code).
std::optional<std::uint32_t> ButtonOfKey(std::uint32_t nKey, int nKind);

} // namespace PMMenu
