#include "main/project/projectcontainer.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/project/sheetbase.h"

namespace {

// The key under which a host document carries its library identity.
constexpr std::int32_t kDocumentIdentityKind = 9;

} // namespace

std::uint32_t GetDocumentLibraryID(std::uint32_t nDocument)
{
    return FindAttributeValue(nDocument, kDocumentIdentityKind, 0);
}

CProjectContainer::~CProjectContainer()
{
    // Projects go in list order.
    while (!m_projects.empty())
        m_projects.pop_front();
}

CProjectContainer& CProjectContainer::Instance()
{
    static CProjectContainer container;
    // The attribute index of the current sheet is its storage.
    static const bool bSourceSet = [] {
        SetActiveSheetStorageSource([]() -> CStorageMng* {
            CSheetBase* pSheet = container.GetActiveSheet();
            return pSheet ? &pSheet->GetStorage() : nullptr;
        });
        return true;
    }();
    (void)bSourceSet;
    return container;
}

CProject* CProjectContainer::GetActiveProject() const
{
    return m_pActiveSheet ? m_pActiveSheet->GetProject() : nullptr;
}

CProject* CProjectContainer::GetProjectInHand() const
{
    if (CProject* pProject = GetActiveProject())
        return pProject;
    return m_selectedProject ? m_selectedProject() : nullptr;
}

CSheetBase* CProjectContainer::GetActiveSheet(bool bSearch)
{
    if (!bSearch || m_pActiveSheet)
        return m_pActiveSheet;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (!pApp) {
        m_pActiveSheet = nullptr;
        return nullptr;
    }
    Draxon::IDocument* pActive = pApp->ActiveDocument();
    const int nCount = pApp->DocumentCount();
    // Host document order first, then project order, then document order in a project.
    for (int i = 0; i < nCount; ++i) {
        Draxon::IDocument* pHostDoc = pApp->Document(i);
        if (!pHostDoc)
            continue;
        const auto nKind = static_cast<std::int32_t>(pHostDoc->Kind());
        if (nKind < 1 || nKind > 5)
            continue;
        const std::uint32_t nLibraryID = GetDocumentLibraryID(pHostDoc->Reference());
        if (nLibraryID == 0)
            continue;
        for (const auto& pProject : m_projects) {
            for (const auto& pDoc : pProject->GetDocuments().GetDocuments()) {
                CSheetBase* pSheet = pDoc->FindSheetByLibraryID(nLibraryID);
                if (pSheet && pSheet->IsDocumentActive()) {
                    m_pActiveSheet = pSheet;
                    return pSheet;
                }
            }
        }
    }
    if (pActive)
        pApp->SetActiveDocument(pActive);
    m_pActiveSheet = nullptr;
    return nullptr;
}

bool CProjectContainer::CheckActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDoc)
        return true;
    const Draxon::EDocKind eKind = pDoc->Kind();
    if (m_pActiveSheet &&
        (!m_pActiveSheet->GetHostDocument() || m_pActiveSheet->IsDocumentActive()))
        return true;
    DeleteAllAttributes(pDoc->Reference());
    if (eKind == Draxon::EDocKind::Sheet || eKind == Draxon::EDocKind::Fragment)
        RemoveDocumentAttributes();
    return false;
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
