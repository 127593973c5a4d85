#pragma once

// The open projects of the library and the cached current sheet: the entry through which
// commands, dialogs and generators reach the model.

#include "main/project/project.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <list>
#include <memory>

class CSheetBase;

// The library identity that binds a host document (by its reference) to a project document;
// 0 when the document carries none.
std::uint32_t GetDocumentLibraryID(std::uint32_t nDocument);

class CProjectContainer
{
public:
    CProjectContainer() = default;
    CProjectContainer(const CProjectContainer&) = delete;
    CProjectContainer& operator=(const CProjectContainer&) = delete;
    virtual ~CProjectContainer();

    // The library-wide container.
    static CProjectContainer& Instance();

    // The cached current sheet, or null. With bSearch and an empty cache the host's open
    // documents are searched for a project sheet, which is cached when found.
    CSheetBase* GetActiveSheet(bool bSearch = false);
    // The project of the cached sheet, or null.
    CProject* GetActiveProject() const;
    void SetActiveSheet(CSheetBase* pSheet) { m_pActiveSheet = pSheet; }
    // The project in hand: the project of the cached sheet, else the one the project manager
    // has selected; null when there is neither.
    CProject* GetProjectInHand() const;
    // The project manager tells its selection through this once it exists.
    void SetSelectedProjectSource(std::function<CProject*()> source)
    {
        m_selectedProject = std::move(source);
    }

    // The project manager's window while it is open (0 otherwise) and how it is told that the
    // model changed; the application sets both once the manager can exist.
    void SetProjectManagerHooks(std::function<std::uint64_t()> window, std::function<void()> notify)
    {
        m_managerWindow = std::move(window);
        m_notifyManager = std::move(notify);
    }
    std::uint64_t GetProjectManagerWindow() const
    {
        return m_managerWindow ? m_managerWindow() : 0;
    }
    void NotifyProjectManager() const
    {
        if (m_notifyManager)
            m_notifyManager();
    }

    CProject* FindProject(const QUuid& guid) const;
    // Exact, case-sensitive comparison of project-file paths.
    CProject* FindProjectByPath(const QString& sPath) const;
    CProject* FindProjectByNumber(int nNumber) const;
    // True when no open project other than pProject uses the path.
    bool IsPathFree(const CProject* pProject, const QString& sPath) const;
    // "Проект", then "Проект1", "Проект2", ... : the first no open project uses as file stem.
    QString GetFreeProjectName() const;

    // Appends a new, empty project and returns it.
    CProject* AddProject();
    // Removes and destroys the project; clears the current sheet when it belongs to it.
    void RemoveProject(int nNumber);
    // Adds a project and reads the model stream into it. A project that fails to load (result
    // other than 0, or CVXError, which is passed on) is removed again: the result is null then,
    // with the load result in *pnResult when given.
    CProject* LoadProject(imemstream& in, bool bShowProgress, int* pnResult = nullptr);

    // True when a library command may work on the host's active document. A document that
    // belongs to no project is stripped of the library's attributes, and false is returned.
    bool CheckActiveDocument();

    const std::list<std::unique_ptr<CProject>>& GetProjects() const { return m_projects; }

private:
    std::list<std::unique_ptr<CProject>> m_projects;
    CSheetBase* m_pActiveSheet = nullptr;
    std::function<CProject*()> m_selectedProject;
    std::function<std::uint64_t()> m_managerWindow;
    std::function<void()> m_notifyManager;
};
