#pragma once

// The sheet gate of the placement commands, and the handlers of the point commands whose
// creators are not part of the library yet: each checks the active sheet, says why it refuses,
// and ends the command the way the command ends.

#include <QString>

#include <cstdint>
#include <optional>

class CGraphSheet;
class CSheetBase;

bool IsSheetE3toE6(const CSheetBase* pSheet);
bool IsSheetE4toE6Family(const CSheetBase* pSheet);
bool IsSheetE3Only(const CSheetBase* pSheet);
bool IsSheetE7(const CSheetBase* pSheet);

// The active sheet when it is open, fits the command and is the sheet of the host's active
// document; otherwise the user is told (owner the host's main window) and null is returned.
CGraphSheet* PassSheetGate(bool (*fnFits)(const CSheetBase*), const QString& sCaption,
                           const QString& sText);

// Ends a point command: restart pending and stop on repost, then the restart.
void EndPointCommand();

// The point commands by number whose creators come later: 24, 50 to 54.
std::optional<std::int32_t> RunPointCommandGate(std::int32_t nCommand);
// 32: a specification object from the graphics selected on the layout sheet.
std::optional<std::int32_t> RunCreateSpecificationRecord();
