#include "main/project/projectcontainer.h"

#include "main/project/sheetbase.h"

CProjectContainer::~CProjectContainer()
{
    // Projects go in list order.
    while (!m_projects.empty())
        m_projects.pop_front();
}

CProjectContainer& CProjectContainer::Instance()
{
    static CProjectContainer container;
    return container;
}

CProject* CProjectContainer::GetActiveProject() const
{
    return m_pActiveSheet ? m_pActiveSheet->GetProject() : nullptr;
}

CProject* CProjectContainer::FindProject(const QUuid& guid) const
{
    for (const auto& pProject : m_projects)
        if (pProject->GetGUID() == guid)
            return pProject.get();
    return nullptr;
}

CProject* CProjectContainer::FindProjectByPath(const QString& sPath) const
{
    for (const auto& pProject : m_projects)
        if (pProject->GetProjectFile().GetPath() == sPath)
            return pProject.get();
    return nullptr;
}

CProject* CProjectContainer::FindProjectByNumber(int nNumber) const
{
    for (const auto& pProject : m_projects)
        if (pProject->GetProjectNumber() == nNumber)
            return pProject.get();
    return nullptr;
}

bool CProjectContainer::IsPathFree(const CProject* pProject, const QString& sPath) const
{
    for (const auto& pOther : m_projects) {
        if (pProject && pOther->GetProjectNumber() == pProject->GetProjectNumber())
            continue;
        if (pOther->GetProjectFile().GetPath() == sPath)
            return false;
    }
    return true;
}

QString CProjectContainer::GetFreeProjectName() const
{
    const QString sBase = QStringLiteral("Проект");
    const auto isUsed = [this](const QString& sName) {
        for (const auto& pProject : m_projects)
            if (pProject->GetProjectFile().GetFileStem() == sName)
                return true;
        return false;
    };
    if (!isUsed(sBase))
        return sBase;
    for (int n = 1;; ++n) {
        const QString sName = sBase + QString::number(n);
        if (!isUsed(sName))
            return sName;
    }
}

CProject* CProjectContainer::AddProject()
{
    m_projects.push_back(std::make_unique<CProject>());
    return m_projects.back().get();
}

void CProjectContainer::RemoveProject(int nNumber)
{
    for (auto it = m_projects.begin(); it != m_projects.end(); ++it) {
        if ((*it)->GetProjectNumber() == nNumber) {
            // The cache must not outlive the sheet's project.
            if (m_pActiveSheet && m_pActiveSheet->GetProject() == it->get())
                m_pActiveSheet = nullptr;
            m_projects.erase(it);
            return;
        }
    }
}

CProject* CProjectContainer::LoadProject(imemstream& in, bool bShowProgress, int* pnResult)
{
    CProject* pProject = AddProject();
    const int nNumber = pProject->GetProjectNumber();
    int nResult = CProject::kLoadOk;
    try {
        nResult = pProject->Load(in, bShowProgress);
    } catch (...) {
        RemoveProject(nNumber);
        throw;
    }
    if (pnResult)
        *pnResult = nResult;
    if (nResult != CProject::kLoadOk) {
        RemoveProject(nNumber);
        return nullptr;
    }
    return pProject;
}
