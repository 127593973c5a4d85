#include "main/projmanager/projecttree.h"

#include "libs/shared/sorting.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/project/documentbase.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <QBrush>

#include <algorithm>

using namespace PMTree;

namespace {

const QString& DocFolderText()
{
    static const QString s = QString::fromUtf8(kDocFolderText);
    return s;
}

const QString& ComponentsText()
{
    static const QString s = QString::fromUtf8(kComponentsText);
    return s;
}

} // namespace

int StripImage(const CTerminal& strip)
{
    return strip.GetConnector() == 1 ? 15 : 10;
}

namespace {

int SheetImage(const CSheetBase& sheet)
{
    return sheet.IsOpen() ? kImageSheetOpen : kImageSheetClosed;
}

// The order of two siblings: kind first, then the texts in natural order; projects keep theirs.
bool ComesBefore(const QStandardItem* a, const QStandardItem* b)
{
    const int nKindA = CProjectTree::Kind(a);
    const int nKindB = CProjectTree::Kind(b);
    if (nKindA != nKindB)
        return nKindA < nKindB;
    if (nKindA == kProject)
        return false;
    return CSorting::Cmp_AsInt(a->text(), b->text()) < 0;
}

// The id an item is indexed by: a project or folder item is one of its kind per project.
std::uint32_t IndexID(int nKind, std::uint32_t nID)
{
    return nKind == kProject || nKind == kDocFolder || nKind == kComponents ? 0u : nID;
}

} // namespace

std::size_t CProjectTree::KeyHash::operator()(const Key& key) const noexcept
{
    const auto [nProject, nKind, nID] = key;
    return std::hash<std::uint64_t>()((std::uint64_t(std::uint32_t(nProject)) << 36) ^
                                      (std::uint64_t(nKind) << 32) ^ nID);
}

CProjectTree::CProjectTree(CProjectContainer& projects) : m_projects(projects) {}

int CProjectTree::Kind(const QStandardItem* pItem)
{
    return pItem ? pItem->data(kKindRole).toInt() : kNothing;
}

std::uint32_t CProjectTree::ID(const QStandardItem* pItem)
{
    return pItem ? pItem->data(kIdRole).toUInt() : 0;
}

void* CProjectTree::Object(const QStandardItem* pItem)
{
    return pItem ? reinterpret_cast<void*>(pItem->data(kObjectRole).value<quintptr>()) : nullptr;
}

int CProjectTree::Image(const QStandardItem* pItem)
{
    return pItem ? pItem->data(kImageRole).toInt() : -1;
}

QStandardItem* CProjectTree::Lookup(int nProject, int nKind, std::uint32_t nID) const
{
    const auto it = m_index.find(Key{nProject, nKind, nID});
    return it == m_index.end() ? nullptr : it->second;
}

QStandardItem* CProjectTree::ProjectItem(const CProject* pProject) const
{
    return pProject ? Lookup(pProject->GetProjectNumber(), kProject, 0) : nullptr;
}

QStandardItem* CProjectTree::ApparatusItem(const CProject* pProject, std::uint32_t nID) const
{
    if (!pProject)
        return nullptr;
    QStandardItem* pPlaced = Lookup(pProject->GetProjectNumber(), kPlacedApparatus, nID);
    return pPlaced ? pPlaced : Lookup(pProject->GetProjectNumber(), kFreeApparatus, nID);
}

QStandardItem* CProjectTree::AddUnplacedApparatusItem(CProject& project, CApparatus& apparatus)
{
    const int nProject = project.GetProjectNumber();
    QStandardItem* pItem = Lookup(nProject, kFreeApparatus, apparatus.GetID());
    if (!pItem) {
        QStandardItem* pFolder = Lookup(nProject, kComponents, 0);
        if (!pFolder)
            return nullptr;
        pItem = InsertItem(pFolder, apparatus.GetDisplayBCOText(), 9, kFreeApparatus,
                           apparatus.GetID(), &apparatus);
        SortChildren(pFolder);
    }
    pItem->setData(QBrush(Qt::black), Qt::ForegroundRole);
    return pItem;
}

QStandardItem* CProjectTree::FindItem(const CProject* pProject, std::uint32_t nID, int nKind,
                                      std::uint32_t nParentID, int nParentKind,
                                      const QString& sText, QStandardItem** ppParent) const
{
    if (ppParent)
        *ppParent = nullptr;
    QStandardItem* pProjectItem = ProjectItem(pProject);
    if (!pProjectItem)
        return nullptr;
    if (nKind == kProject)
        return pProjectItem;
    const int nProject = pProject->GetProjectNumber();
    // Folders are found by their text, the others by their id.
    const bool bFolder = nKind == kDocFolder || nKind == kComponents;
    QStandardItem* pFound = nullptr;
    if (nID != 0 && !bFolder)
        pFound = Lookup(nProject, nKind, nID);
    else if (nID == 0 && bFolder)
        pFound = Lookup(nProject, nKind, 0);
    if (pFound && nID == 0 && pFound->text() != sText)
        pFound = nullptr;
    if (pFound) {
        if (ppParent)
            *ppParent = pFound->parent();
        return pFound;
    }
    if (ppParent) {
        QStandardItem* pParent = nullptr;
        if (nParentID != 0)
            pParent = Lookup(nProject, nParentKind, nParentID);
        else if (!sText.isEmpty() && (nParentKind == kDocFolder || nParentKind == kComponents))
            pParent = Lookup(nProject, nParentKind, 0);
        if (pParent && nParentID == 0 && pParent->text() != sText)
            pParent = nullptr;
        *ppParent = pParent ? pParent : pProjectItem;
    }
    return nullptr;
}

CProject* CProjectTree::ProjectOf(const QStandardItem* pItem) const
{
    while (pItem && pItem->parent())
        pItem = pItem->parent();
    if (Kind(pItem) != kProject)
        return nullptr;
    auto* pProject = static_cast<CProject*>(Object(pItem));
    return m_projects.FindProjectByNumber(int(ID(pItem))) == pProject ? pProject : nullptr;
}

QString CProjectTree::PathOf(const QStandardItem* pItem)
{
    QStringList parts;
    for (; pItem; pItem = pItem->parent())
        parts.prepend(pItem->text());
    return parts.join(QLatin1Char('\\'));
}

QString CProjectTree::RelativePath(const QStandardItem* pItem, const QStandardItem* pTop)
{
    QString sPath;
    for (; pItem; pItem = pItem->parent()) {
        sPath.prepend(QLatin1Char('\\') + pItem->text());
        if (pItem == pTop)
            break;
    }
    return sPath;
}

void CProjectTree::SortIfChanged(QStandardItem* pParent)
{
    if (m_unsorted.count(pParent) != 0)
        SortChildren(pParent);
}

void CProjectTree::SortChildren(QStandardItem* pParent)
{
    m_unsorted.erase(pParent);
    QStandardItem* pRoot = pParent ? pParent : m_model.invisibleRootItem();
    std::vector<QStandardItem*> children;
    children.reserve(std::size_t(pRoot->rowCount()));
    for (int i = 0; i < pRoot->rowCount(); ++i)
        children.push_back(pRoot->child(i));
    if (std::is_sorted(children.begin(), children.end(), ComesBefore))
        return;
    std::stable_sort(children.begin(), children.end(), ComesBefore);
    // Taking the rows keeps the items (and the index's pointers) alive.
    while (pRoot->rowCount() > 0)
        pRoot->takeRow(0);
    for (QStandardItem* pItem : children)
        pRoot->appendRow(pItem);
}

CSheetBase* CProjectTree::SheetOf(const QStandardItem* pItem) const
{
    const int nKind = Kind(pItem);
    if (nKind == kSheet || nKind == kSheetOld)
        return static_cast<CSheetBase*>(Object(pItem));
    if (nKind != kDocument)
        return nullptr;
    auto* pDoc = static_cast<CDocumentBase*>(Object(pItem));
    if (!pDoc || !IsSingleSheetTable(pDoc->GetType()))
        return nullptr;
    std::vector<CSheetBase*> sheets;
    pDoc->GetSheets(sheets);
    return sheets.empty() ? nullptr : sheets.front();
}

CDocumentBase* CProjectTree::GraphicDocumentOf(const QStandardItem* pItem) const
{
    for (; pItem; pItem = pItem->parent()) {
        if (Kind(pItem) != kDocument)
            continue;
        auto* pDoc = static_cast<CDocumentBase*>(Object(pItem));
        if (pDoc && pDoc->GetSettings())
            return pDoc;
    }
    return nullptr;
}

QStandardItem* CProjectTree::InsertItem(QStandardItem* pParent, const QString& sText, int nImage,
                                        int nKind, std::uint32_t nID, void* pObject)
{
    auto* pItem = new QStandardItem(sText);
    pItem->setEditable(false);
    pItem->setData(nKind, kKindRole);
    pItem->setData(nID, kIdRole);
    pItem->setData(QVariant::fromValue(reinterpret_cast<quintptr>(pObject)), kObjectRole);
    pItem->setData(nImage, kImageRole);
    (pParent ? pParent : m_model.invisibleRootItem())->appendRow(pItem);
    MarkUnsorted(pParent);
    const QStandardItem* pTop = pItem;
    while (pTop->parent())
        pTop = pTop->parent();
    const int nProject = int(ID(pTop));
    m_index[Key{nProject, nKind, IndexID(nKind, nID)}] = pItem;
    return pItem;
}

void CProjectTree::RemoveItem(QStandardItem* pItem)
{
    if (!pItem)
        return;
    // The index key is computed from the item, so the erase is direct where possible.
    QStandardItem* pTop = pItem;
    while (pTop->parent())
        pTop = pTop->parent();
    const int nProject = int(ID(pTop));
    std::vector<QStandardItem*> stack{pItem};
    while (!stack.empty()) {
        QStandardItem* p = stack.back();
        stack.pop_back();
        for (int i = 0; i < p->rowCount(); ++i)
            stack.push_back(p->child(i));
        if (p == m_pOpenSheetItem)
            m_pOpenSheetItem = nullptr;
        m_unsorted.erase(p);
        const Key key{nProject, Kind(p), IndexID(Kind(p), ID(p))};
        const auto it = m_index.find(key);
        if (it != m_index.end() && it->second == p)
            m_index.erase(it);
    }
    QStandardItem* pParent = pItem->parent() ? pItem->parent() : m_model.invisibleRootItem();
    pParent->removeRow(pItem->row());
}

bool CProjectTree::StillExists(QStandardItem* pItem, CProject* pProject) const
{
    const int nKind = Kind(pItem);
    const std::uint32_t nID = ID(pItem);
    switch (nKind) {
    case kProject:
        return pProject != nullptr;
    case kDocFolder:
    case kComponents:
        return true;
    case kDocument:
        return Object(pItem) && pProject->GetDocuments().FindDocument(nID) == Object(pItem);
    case kSheetOld:
    case kSheet: {
        // The document item above was found still there: its own sheets are asked, not every
        // document's.
        const QStandardItem* pParent = pItem->parent();
        const CSheetBase* pFound =
            Kind(pParent) == kDocument
                ? static_cast<CDocumentBase*>(Object(pParent))->FindSheet(nID)
                : pProject->FindSheet(nID);
        return Object(pItem) && pFound == Object(pItem);
    }
    case kFreeApparatus:
    case kPlacedApparatus: {
        CApparatus* pApparatus = pProject->GetAppContainer().Find(nID);
        if (pApparatus != Object(pItem))
            pItem->setData(QVariant::fromValue(reinterpret_cast<quintptr>(pApparatus)),
                           kObjectRole);
        return pApparatus != nullptr;
    }
    case kEnclosure:
        return Object(pItem) && pProject->GetEComponents().GetBoxByID(nID) == Object(pItem);
    case kSurface:
        return Object(pItem) && pProject->GetEComponents().GetSurfaceByID(nID) == Object(pItem);
    case kTerminalStrip:
        return Object(pItem) &&
               pProject->GetTerminalContainer().FindTerminalByID(nID) == Object(pItem);
    default:
        return false;
    }
}

QString CProjectTree::TextOf(const QStandardItem* pItem, CProject* pProject) const
{
    switch (Kind(pItem)) {
    case kProject:
        return pProject->GetName();
    case kDocFolder:
        return DocFolderText();
    case kDocument:
        return static_cast<CDocumentBase*>(Object(pItem))->GetName();
    case kSheetOld:
    case kSheet:
        return static_cast<CSheetBase*>(Object(pItem))->GetName();
    case kComponents:
        return ComponentsText();
    case kFreeApparatus:
    case kPlacedApparatus:
        return static_cast<CApparatus*>(Object(pItem))->GetDisplayBCOText();
    case kEnclosure:
        return static_cast<CEBox*>(Object(pItem))->m_sName;
    case kSurface:
        return static_cast<CESurface*>(Object(pItem))->m_sName;
    case kTerminalStrip:
        return static_cast<CTerminal*>(Object(pItem))->GetDesignation();
    default:
        return pItem->text();
    }
}

void CProjectTree::RemoveVanished()
{
    QStandardItem* pRoot = m_model.invisibleRootItem();
    for (int nTop = pRoot->rowCount() - 1; nTop >= 0; --nTop) {
        QStandardItem* pTop = pRoot->child(nTop);
        CProject* pProject = ProjectOf(pTop);
        if (!pProject) {
            RemoveItem(pTop);
            continue;
        }
        // Depth first; a removed item takes its subtree along.
        std::vector<QStandardItem*> stack{pTop};
        while (!stack.empty()) {
            QStandardItem* pItem = stack.back();
            stack.pop_back();
            if (!StillExists(pItem, pProject)) {
                RemoveItem(pItem);
                continue;
            }
            const QString sText = TextOf(pItem, pProject);
            if (sText != pItem->text()) {
                pItem->setText(sText);
                MarkUnsorted(pItem->parent());
            }
            for (int i = pItem->rowCount() - 1; i >= 0; --i)
                stack.push_back(pItem->child(i));
        }
    }
}

void CProjectTree::SetBlack(QStandardItem* pItem)
{
    if (pItem->data(Qt::ForegroundRole).isValid())
        return;
    pItem->setData(QBrush(Qt::black), Qt::ForegroundRole);
}

QStandardItem* CProjectTree::Ensure(CProject& project, QStandardItem* pParent, const QString& sText,
                                    int nImage, int nKind, std::uint32_t nID, void* pObject,
                                    bool& bNew)
{
    QStandardItem* pItem = Lookup(project.GetProjectNumber(), nKind, IndexID(nKind, nID));
    bNew = pItem == nullptr;
    if (bNew)
        pItem = InsertItem(pParent, sText, nImage, nKind, nID, pObject);
    SetBlack(pItem);
    return pItem;
}

void CProjectTree::BuildDocuments(CProject& project, QStandardItem* pProjectItem)
{
    bool bNew = false;
    QStandardItem* pFolder =
        Ensure(project, pProjectItem, DocFolderText(), 1, kDocFolder, 0, nullptr, bNew);
    if (bNew && m_onProjectInserted && pProjectItem->rowCount() == 1)
        m_onProjectInserted(pProjectItem);
    std::vector<CSheetBase*> sheets;
    for (const auto& pDoc : project.GetDocuments().GetDocuments()) {
        QStandardItem* pDocItem =
            Ensure(project, pFolder, pDoc->GetName(), DocumentImage(pDoc->GetType()), kDocument,
                   pDoc->GetID(), pDoc.get(), bNew);
        if (HidesSheets(pDoc->GetType()))
            continue;
        sheets.clear();
        pDoc->GetSheets(sheets);
        for (CSheetBase* pSheet : sheets) {
            QStandardItem* pSheetItem =
                Ensure(project, pDocItem, pSheet->GetName(), SheetImage(*pSheet), kSheet,
                       pSheet->GetID(), pSheet, bNew);
            if (!bNew)
                pSheetItem->setData(SheetImage(*pSheet), kImageRole);
            if (pSheet->IsOpen())
                m_pOpenSheetItem = pSheetItem;
        }
        SortIfChanged(pDocItem);
    }
    SortIfChanged(pFolder);
}

void CProjectTree::BuildComponents(CProject& project, QStandardItem* pProjectItem)
{
    bool bNew = false;
    QStandardItem* pFolder =
        Ensure(project, pProjectItem, ComponentsText(), 6, kComponents, 0, nullptr, bNew);
    for (CEBox& box : project.GetEComponents().GetBoxes()) {
        QStandardItem* pBoxItem =
            Ensure(project, pFolder, box.m_sName, 7, kEnclosure, box.GetID(), &box, bNew);
        for (CESurface& surface : box.GetSurfaceList()) {
            QStandardItem* pSurfaceItem = Ensure(project, pBoxItem, surface.m_sName, 8, kSurface,
                                                 surface.GetID(), &surface, bNew);
            if (!m_built[&project])
                for (CApparatus* pApparatus : surface.GetApparatus())
                    Ensure(project, pSurfaceItem, pApparatus->GetDisplayBCOText(), 9,
                           kPlacedApparatus, pApparatus->GetID(), pApparatus, bNew);
            for (CTerminal* pStrip : surface.GetTerminals())
                Ensure(project, pSurfaceItem, pStrip->GetDesignation(), StripImage(*pStrip),
                       kTerminalStrip, pStrip->GetID(), pStrip, bNew);
            SortIfChanged(pSurfaceItem);
        }
        SortIfChanged(pBoxItem);
    }
    if (!m_built[&project])
        ListUnplacedApparatus(pFolder);
    SortIfChanged(pFolder);
}

QStandardItem* CProjectTree::SurfaceItem(const QStandardItem* pFolder, const CESurface* pSurface)
{
    for (int i = 0; pFolder && i < pFolder->rowCount(); ++i) {
        const QStandardItem* pBox = pFolder->child(i);
        for (int j = 0; j < pBox->rowCount(); ++j)
            if (Object(pBox->child(j)) == pSurface)
                return pBox->child(j);
    }
    return nullptr;
}

QStandardItem* CProjectTree::MoveToSurface(CProject& project,
                                           const std::vector<CApparatus*>& chosen,
                                           CESurface* pSource, CESurface* pTarget,
                                           const QStandardItem* pFolder)
{
    QStandardItem* pTargetItem = SurfaceItem(pFolder, pTarget);
    project.GetPURefreshState().ResetPURefreshState(1);
    QStandardItem* pLast = nullptr;
    for (CApparatus* pApparatus : chosen) {
        pTarget->AddApparatus(pApparatus);
        if (pSource)
            pSource->RemoveApparatus(pApparatus);
        RemoveItem(ApparatusItem(&project, pApparatus->GetID()));
        if (pTargetItem)
            pLast = InsertItem(pTargetItem, pApparatus->GetDisplayBCOText(), 9, kPlacedApparatus,
                               pApparatus->GetID(), pApparatus);
    }
    if (pTargetItem)
        SortChildren(pTargetItem);
    return pLast;
}

void CProjectTree::ListUnplacedApparatus(QStandardItem* pFolder)
{
    CProject* pProject = ProjectOf(pFolder);
    if (!pProject)
        return;
    const CEComponents& components = pProject->GetEComponents();
    bool bNew = false;
    for (CApparatus& apparatus : pProject->GetAppContainer())
        if (apparatus.GetRootApparatus() == &apparatus &&
            !components.FindApparatusSurface(&apparatus))
            Ensure(*pProject, pFolder, apparatus.GetDisplayBCOText(), 9, kFreeApparatus,
                   apparatus.GetID(), &apparatus, bNew);
    MarkUnsorted(pFolder);
    SortIfChanged(pFolder);
}

void CProjectTree::Build(CProject& project)
{
    bool bNew = false;
    QStandardItem* pProjectItem = Ensure(project, nullptr, project.GetName(), 0, kProject,
                                         std::uint32_t(project.GetProjectNumber()), &project, bNew);
    BuildDocuments(project, pProjectItem);
    BuildComponents(project, pProjectItem);
    m_built[&project] = true;
}

void CProjectTree::Refresh()
{
    m_bRefreshing = true;
    RemoveVanished();
    for (auto it = m_built.begin(); it != m_built.end();) {
        bool bOpen = false;
        for (const auto& pProject : m_projects.GetProjects())
            bOpen = bOpen || pProject.get() == it->first;
        it = bOpen ? std::next(it) : m_built.erase(it);
    }
    for (const auto& pProject : m_projects.GetProjects())
        Build(*pProject);
    SortIfChanged(nullptr);
    m_bRefreshing = false;
}

void CProjectTree::SetBuilt(const CProject* pProject, bool bBuilt)
{
    m_built[pProject] = bBuilt;
}

std::unique_ptr<CTreeExpItem> CProjectTree::SaveExpandedState(const QStandardItem* pProjectItem,
                                                              const FnIsExpanded& isExpanded) const
{
    if (Kind(pProjectItem) != kProject)
        return nullptr;
    auto pSaved = std::make_unique<CTreeExpItem>(kProject, ID(pProjectItem));
    const std::function<void(const QStandardItem*, CTreeExpItem&)> save =
        [&](const QStandardItem* pItem, CTreeExpItem& saved) {
            for (int i = 0; i < pItem->rowCount(); ++i) {
                const QStandardItem* pChild = pItem->child(i);
                if (!isExpanded(pChild))
                    continue;
                CTreeExpItem child(Kind(pChild), ID(pChild));
                save(pChild, child);
                saved.m_children.insert(std::move(child));
            }
        };
    save(pProjectItem, *pSaved);
    return pSaved;
}

void CProjectTree::RestoreExpandedState(QStandardItem* pProjectItem, const CTreeExpItem& saved,
                                        const FnExpand& expand) const
{
    if (Kind(pProjectItem) != saved.m_nKind)
        return;
    expand(pProjectItem);
    for (int i = 0; i < pProjectItem->rowCount(); ++i) {
        QStandardItem* pChild = pProjectItem->child(i);
        const auto it = saved.m_children.find(CTreeExpItem(Kind(pChild), ID(pChild)));
        if (it != saved.m_children.end())
            RestoreExpandedState(pChild, *it, expand);
    }
}
