#pragma once

// The sheet gate of the placement commands: it checks the active sheet and says why it refuses;
// and the end of a point command.

#include <QString>

#include <cstdint>
#include <optional>

class CGraphSheet;
class CSheetBase;

bool IsSheetE3toE6(const CSheetBase* pSheet);
bool IsSheetE4toE6Family(const CSheetBase* pSheet);
bool IsSheetE3Only(const CSheetBase* pSheet);
bool IsSheetE7(const CSheetBase* pSheet);

// The active sheet when it is open and the host's active document is its document; else null.
CGraphSheet* OpenActiveSheet();
// The active sheet when it is open, fits the command and is the sheet of the host's active
// document; otherwise the user is told (owner the host's main window) and null is returned.
CGraphSheet* PassSheetGate(bool (*fnFits)(const CSheetBase*), const QString& sCaption,
                           const QString& sText);

// Ends a point command: restart pending and stop on repost, then the restart.
void EndPointCommand();

// 32: a specification object from the graphics selected on the layout sheet.
std::optional<std::int32_t> RunCreateSpecificationRecord();
