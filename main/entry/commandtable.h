#pragma once

// The library commands: what each runs and which of the dispatch's gates it takes.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the active document must be before the handler runs.
enum class ECommandCheck
{
    None,
    Required, // a project document, else nothing runs
    Called,   // asked, but the answer is not heeded
};

// A handler gives the identifier of the library object that it created, if any.
using FnCommandHandler = std::optional<std::int32_t> (*)();

struct SCommand
{
    std::int32_t nCommand = 0;
    bool bDatabaseTable = false; // in the table of database commands, run before the others
    const char* szMenuText = "";
    ECommandCheck eCheck = ECommandCheck::None;
    bool bDepth = false;  // a creating command: undo waits until it ends
    bool bNotify = false; // the created object is reported to the outside server
    bool bClose = false;  // the database connection closes after it unless the manager is open
    const char* szRuns = "";
    FnCommandHandler fnHandler = nullptr; // null while the handler is not part of the library
    // The handler runs the command's gate and messages; what follows them is not part of the
    // library yet.
    bool bGateOnly = false;
};

const std::vector<SCommand>& CommandTable();
// The row of a command in one of the two tables; null when it is not there.
const SCommand* FindCommand(std::int32_t nCommand, bool bDatabaseTable);
// Commands of the tables (and the project-creation request) whose handler is not part of the
// library yet, or only its gate, in table order.
std::vector<std::int32_t> CommandsWithoutHandler();

// Project creation requested by the document-management system.
inline constexpr std::int32_t kPdmCreateProject = 32768;
