#pragma once

// The handlers of the library commands that belong to the dispatch itself.

#include <cstdint>
#include <optional>

// 19: the jumper function is not offered.
std::optional<std::int32_t> RunJumperMessage();
// 42: the user chooses the component database again.
std::optional<std::int32_t> RunDatabaseSelection();
// 57: shows or hides the active project's plug-in connections.
std::optional<std::int32_t> RunShowPlugInConnections();
// 43: undo, unless the PLC documentation editor of the active project is open.
std::optional<std::int32_t> RunUndo();
// 44: redo, unless the PLC documentation editor of the active project is open.
std::optional<std::int32_t> RunRedo();
// 14: redraws the cross references of the active sheet.
std::optional<std::int32_t> RunUpdateCrossReferences();
// 8023: the host's edit request of a jumper only ends the command.
std::optional<std::int32_t> RunEditJumperObject();
// 10 and 32772: the project manager, shown or hidden.
std::optional<std::int32_t> RunProjectManager();
std::optional<std::int32_t> RunProjectManagerHidden();
// 30468: saves the active project, then forgets the undo states.
std::optional<std::int32_t> RunSaveProjectDirectly();
// 30469: the autosave tick.
std::optional<std::int32_t> RunAutoSave();
// 30471: the update check.
std::optional<std::int32_t> RunUpdateCheckCommand();
