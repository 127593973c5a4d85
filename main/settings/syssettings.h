#pragma once

// Settings of the user's installation rather than of a project: autosave, undo, grid, the
// temporary folder and the PLC documentation editor. Code that needs one builds a CSysSettings
// where it stands (it loads itself), reads the slot and saves after a change; nothing is shared.

#include "main/settings/regsavablesettings.h"

class CSysSettings : public CRegSavableSettings
{
public:
    // The integer slots.
    enum EIntSlot
    {
        kAutoSave = 0,
        kAutoSaveInterval = 1,
        kFixLineAtConnection = 2,
        kSelectApparatusBySymbol = 3,
        kMinimizeProjectManager = 4,
        kOptimizeConnectionsPerClamp = 5,
        kRestoreModelOnSheetOpen = 6,
        kUndo = 7,
        kUndoSteps = 8,
        kGrid = 9,
        kPlcSymbolsPerRow = 10,
        kPlcAddApparatus = 11,
        kPlcCreateDocuments = 12,
        kNameFilterValue = 13,
        kTightenLines = 14,
        kCheckNodeJoining = 15,
        kJumperPoleFilterValue = 16,
        kFilterProductTypeTree = 17,
        kIntSlotCount = 18
    };
    // The one string slot.
    static constexpr int kTempFolder = 0;
    // The value of the temporary-folder slot that asks for the system's temporary folder.
    static constexpr char16_t kSystemTempFolder[] = u"SYSTMPDIR";

    CSysSettings();

    // The folder for temporary files, with a trailing slash: the slot's path when it is an
    // absolute one, otherwise the system's temporary folder.
    QString GetTempFolder() const;
};
