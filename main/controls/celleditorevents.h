#pragma once

// How a grid's in-place cell editor ends: Escape cancels, Return or Enter commits, and losing the
// focus commits unless the focus went to the editor's own combo popup.

#include <functional>

class QEvent;
class QWidget;

// Calls fnFinish(bCommit) when pEvent on pEditor ends the edit; true when the event is used up.
bool FilterCellEditorEvent(const QWidget* pEditor, const QEvent* pEvent,
                           const std::function<void(bool)>& fnFinish);
