#pragma once

// Undo of whole project states: a state is the project's model block, the host document of
// the sheet being edited and the view the user saw. States are kept in a bounded list and
// restored by rebuilding the project from the kept model block.

#include <QByteArray>

#include <cstdint>
#include <list>
#include <memory>

class CProject;

struct UndoSnapshot
{
    // The project name with its zero byte, then the model stream.
    QByteArray m_model;
    // The whole file of the host document of the sheet open at the time, when it belonged to
    // the project.
    QByteArray m_sheetDocument;
    bool m_bHasSheet = false;
    std::uint32_t m_nSheetID = 0;
};

class CUndoSnapshotList
{
public:
    static constexpr std::int32_t kNewest = -1;

    // Drops the undone states, then the oldest while the list is full, and appends the state.
    void Push(std::unique_ptr<UndoSnapshot> pState);
    // The state before the current one, or null.
    const UndoSnapshot* StepBack();
    // The state after the current one, or null.
    const UndoSnapshot* StepForward();
    // Drops the newest state (or the undone ones and the current); false with fewer than two.
    bool DiscardLast();
    void Clear();

    std::size_t GetCount() const { return m_states.size(); }
    std::int32_t GetPosition() const { return m_nPosition; }
    void SetPosition(std::int32_t nPosition) { m_nPosition = nPosition; }
    std::uint32_t GetCapacity() const { return m_nCapacity; }
    void SetCapacity(std::uint32_t nCapacity) { m_nCapacity = nCapacity; }

private:
    const UndoSnapshot* At(std::int32_t nPosition) const;

    std::list<std::unique_ptr<UndoSnapshot>> m_states;
    std::uint32_t m_nCapacity = 5;
    std::int32_t m_nPosition = kNewest;
};

class CUndoRecorder
{
public:
    // The recorder of the library.
    static CUndoRecorder& Instance();

    // Reads the undo settings, sizes the list, and drops every state when undo is off.
    bool IsEnabled();
    void Clear() { m_list.Clear(); }
    bool DiscardLast() { return m_list.DiscardLast(); }
    bool Undo(CProject* pProject);
    bool Redo(CProject* pProject);

    // Asks the open project manager for a state of the project in hand (it takes it later);
    // false when there is no manager or undo is off.
    bool PostUndoSave();
    // Takes a state of the project (null: the active one); true also when a skip was used up.
    bool TakeUndoSnapshot(CProject* pProject);
    // Rebuilds the project from the state. On failure the project stays as it was.
    bool RestoreUndoSnapshot(CProject* pProject, const UndoSnapshot& state);

    void SetPendingChange(bool b) { m_bPendingChange = b; }
    bool IsPendingChange() const { return m_bPendingChange; }
    void SetSkipCount(std::int32_t n) { m_nSkipCount = n; }
    std::int32_t GetSkipCount() const { return m_nSkipCount; }
    bool IsBusy() const { return m_bBusy; }
    void SetDisabled(bool b) { m_bDisabled = b; }
    const CUndoSnapshotList& GetList() const { return m_list; }

private:
    bool Restore(CProject* pProject, const UndoSnapshot* pState);

    bool m_bPendingChange = false;
    std::int32_t m_nSkipCount = 0;
    bool m_bBusy = false;
    bool m_bDisabled = false;
    CUndoSnapshotList m_list;
};
