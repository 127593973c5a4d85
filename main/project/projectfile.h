#pragma once

// The project's file on disk: where it is kept and the name stem that names the project.

#include <QFileInfo>
#include <QString>

class CProject;

class CProjectFile
{
public:
    explicit CProjectFile(CProject* pProject = nullptr) : m_pProject(pProject) {}

    const QString& GetPath() const { return m_sPath; }
    void SetPath(const QString& sPath) { m_sPath = sPath; }
    // The file name without folder and extension.
    QString GetFileStem() const { return QFileInfo(m_sPath).completeBaseName(); }

    CProject* GetProject() const { return m_pProject; }
    void SetProject(CProject* pProject) { m_pProject = pProject; }

private:
    CProject* m_pProject;
    QString m_sPath;
};
