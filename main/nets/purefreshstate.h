#pragma once

// The project's record of the forming of net data. Forming runs on the calling thread inside the
// project's refresh, so the record holds only the kind of edit the refresh handed over; no
// forming is ever found running.

class CProject;

class CPURefreshState
{
public:
    explicit CPURefreshState(CProject* pProject = nullptr) : m_pProject(pProject) {}

    // The kind of edit that caused the refresh (0, 1, 3 or 4; the refresh stores its own mode).
    void ResetPURefreshState(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    CProject* GetProject() const { return m_pProject; }

private:
    CProject* m_pProject;
    int m_nMode = 0;
};
