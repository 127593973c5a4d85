// The update of the project's apparatus descriptions from the component database: each held
// description is compared with a fresh copy of its catalogue entry and, when the symbols placed
// from it allow, brought up to date in place, so that apparatus and symbols keep their pointers.

#include "main/entry/host/cda.h"
#include "main/items/adcontainer.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/appcontainer.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/itemchangerecord.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/simpleprogress.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "platform/core/privatefolder.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/newfile.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kSymbolsChanged = 0x10;
constexpr std::uint32_t kLayoutChanged = 0x20;
constexpr std::uint32_t kStructureChanged = 0x400;
constexpr std::uint32_t kClampMappingChanged = 0x800;
constexpr std::uint32_t kSymbolCountChanged = 0x20000;

bool Holds(const std::vector<QUuid>& guids, const QUuid& guid)
{
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

const CUGOInAppDescription* FindImage(const std::list<CUGOInAppDescription>& images,
                                      const QUuid& id)
{
    const auto it =
        std::find_if(images.begin(), images.end(),
                     [&id](const CUGOInAppDescription& image) { return image.GetID() == id; });
    return it == images.end() ? nullptr : &*it;
}

// Every image of the held list has an equal image of the same identifier in the fresh list.
bool ImagesKept(const std::list<CUGOInAppDescription>& held,
                const std::list<CUGOInAppDescription>& fresh, std::uint32_t& nChanges)
{
    return std::all_of(held.begin(), held.end(), [&](const CUGOInAppDescription& image) {
        const CUGOInAppDescription* pFresh = FindImage(fresh, image.GetID());
        return pFresh && image.IsEqual(*pFresh, nChanges);
    });
}

// The GUID, name and the two header numbers of the model.
void TakeIdentity(CAppE7Description& views, const CAppE7Description& model)
{
    views.SetGUID(model.GetGUID());
    views.SetName(model.GetName());
    views.m_bRailMounting = model.m_bRailMounting;
    views.m_bPlugInMounting = model.m_bPlugInMounting;
}

CProject* ProjectOf(const CAppDescription& description)
{
    const CADContainer* pStore = description.GetItemContainer();
    return pStore ? pStore->GetOwner() : nullptr;
}

} // namespace

bool CAppDescription::IsUnchanged(const CAppDescription& fresh, ItemChangeRecord& record) const
{
    return Matches(fresh, record, false);
}

bool CAppDescription::MatchesForCopy(const CAppDescription& other, ItemChangeRecord& record) const
{
    return Matches(other, record, true);
}

bool CAppDescription::Matches(const CAppDescription& other, ItemChangeRecord& record,
                              bool bForCopy) const
{
    std::uint32_t& nChanges = record.m_nChanges;
    const bool bCommon = Compare(other, nChanges);
    CProject* pProject = ProjectOf(*this);
    if (!pProject)
        return false;
    const bool bSameCounts = m_CircuitImages.size() == other.m_CircuitImages.size() &&
                             m_ConnectionImages.size() == other.m_ConnectionImages.size();
    bool bSame = bSameCounts && m_Parts.size() == other.m_Parts.size() && bCommon;
    if (!bSameCounts && !bForCopy)
        nChanges |= kSymbolCountChanged;
    if (!LayoutMatches(other, bForCopy)) {
        nChanges |= kLayoutChanged;
        bSame = false;
    }
    if (bSame) {
        std::uint32_t nImageChanges = 0;
        if (!ImagesKept(m_CircuitImages, other.m_CircuitImages, nImageChanges) ||
            !ImagesKept(m_ConnectionImages, other.m_ConnectionImages, nImageChanges)) {
            nChanges |= nImageChanges;
            // A copy is only told apart.
            if (!bForCopy)
                nChanges |= kSymbolsChanged;
            bSame = false;
        } else {
            bSame = std::all_of(m_Parts.begin(), m_Parts.end(), [&](const CPartDescription& part) {
                const CPartDescription* pOther = other.FindPart(part.GetGUID());
                return pOther && part.IsEqual(*pOther, nChanges);
            });
        }
    }
    // Symbols of a refreshed description are redrawn; one kept back stands in the way.
    if (!(nChanges & kSymbolsChanged))
        for (const QUuid& symbol :
             pProject->GetAppContainer().GetSymbolDescriptionGUIDs(1, GetGUID())) {
            const bool bRefreshed = Holds(pProject->RefreshedDescriptions(), symbol);
            const bool bKept = Holds(pProject->NotRefreshedDescriptions(), symbol);
            if (bKept || (bForCopy && bRefreshed))
                nChanges |= kSymbolsChanged;
            if (bKept || bRefreshed)
                bSame = false;
        }
    // Connection-diagram symbols and layout views have no container, hence no refresh lists.
    return bSame;
}

bool CAppDescription::LayoutMatches(const CAppDescription& other, bool bForCopy) const
{
    CProject* pProject = ProjectOf(*this);
    CAE7DContainer& views = pProject->GetAE7DContainer();
    const CAppE7Description* pViews = views.Find(GetE7DescriptionGUID());
    if (m_LayoutImages.empty() != other.m_LayoutImages.empty()) {
        if (!other.m_LayoutImages.empty())
            return false;
        if (!pViews)
            return true;
        // A view description the project made itself counts as none while nothing was drawn in
        // it (generated views follow the dimensions).
        CAppE7Description empty;
        TakeIdentity(empty, *pViews);
        return pViews->IsSame(empty);
    }
    if (m_LayoutImages.empty())
        return true;
    if (GetE7DescriptionGUID() != other.GetE7DescriptionGUID())
        return false;
    // A copy compares the views themselves, under this description's identity.
    CProject* pOtherProject = ProjectOf(other);
    if (!bForCopy || !pViews || !pOtherProject || m_LayoutImages.size() != 1 ||
        other.m_LayoutImages.size() != 1)
        return true;
    const CAppE7Description* pOtherViews =
        pOtherProject->GetAE7DContainer().Find(other.GetE7DescriptionGUID());
    if (!pOtherViews)
        return true;
    CAppE7Description copy(*pOtherViews);
    TakeIdentity(copy, *pViews);
    return pViews->IsSame(copy);
}

bool CAppDescription::CanUpdateFrom(const CAppDescription& fresh, ItemChangeRecord& record) const
{
    if (GetGUID() != fresh.GetGUID())
        return false;
    record.m_bUpdated = true;
    CADContainer* pStore = GetItemContainer();
    CProject* pProject = ProjectOf(*this);
    if (!pProject)
        return false;
    // Connection-diagram symbols and layout views, which the fresh copy would also have to
    // keep, have no container yet.
    const std::vector<QUuid>& kept = pProject->NotRefreshedDescriptions();
    const auto placed = pStore->GetPlacedImages(*this);
    const bool bKeptBack =
        std::any_of(placed.begin(), placed.end(),
                    [&kept](const auto& image) { return Holds(kept, image.second); }) ||
        std::any_of(
            fresh.m_CircuitImages.begin(), fresh.m_CircuitImages.end(),
            [&kept](const CUGOInAppDescription& image) { return Holds(kept, image.m_symbol); });
    const auto freshPlaced = pStore->GetPlacedImages(fresh);
    const bool bPlacedKept = std::all_of(placed.begin(), placed.end(), [&](const auto& image) {
        return std::find(freshPlaced.begin(), freshPlaced.end(), image) != freshPlaced.end();
    });
    if (bKeptBack || !bPlacedKept) {
        record.m_nChanges |= kSymbolsChanged;
        return false;
    }
    return true;
}

void CAppDescription::SyncImages(const std::list<CUGOInAppDescription>& fresh,
                                 std::vector<QUuid>& newSymbols)
{
    if (fresh.empty())
        return;
    const std::int32_t nKind = fresh.back().m_nKind;
    std::list<CUGOInAppDescription>& held = nKind == 2 || nKind == 3 ? m_ConnectionImages
                                            : nKind == 4             ? m_LayoutImages
                                                                     : m_CircuitImages;
    for (CUGOInAppDescription& image : held)
        if (const CUGOInAppDescription* pFresh = FindImage(fresh, image.GetID()))
            image.Assign(*pFresh);
    for (const CUGOInAppDescription& image : fresh)
        if (!FindImage(held, image.GetID())) {
            held.emplace_back(this).Assign(image);
            newSymbols.push_back(image.m_symbol);
        }
}

void CAppDescription::AdoptValues(const CAppDescription& fresh)
{
    CopyData(fresh);
    m_strText = fresh.m_strText;
    m_nLocal = fresh.m_nLocal;
    m_nFlag = fresh.m_nFlag;
}

int CADContainer::LoadLayoutDescriptions(const CAppDescription& description)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return 0;
    for (const CUGOInAppDescription& image : description.GetLayoutImages())
        if (pProject->GetAE7DContainer().LoadFromDB(image.m_symbol) != 0)
            return 9;
    return 0;
}

namespace {

// The uses of symbol descriptions that an update takes over: those of the fresh images whose
// symbol the held images do not show under the same identifier are taken before anything
// changes, those of held images that go or change their symbol are given back afterwards.
class CSymbolUses
{
public:
    CSymbolUses() = default;
    CSymbolUses(const CSymbolUses&) = delete;
    CSymbolUses& operator=(const CSymbolUses&) = delete;
    ~CSymbolUses()
    {
        for (const auto& [pCache, symbol] : m_taken)
            pCache->Release(symbol);
    }

    // False, with every use taken so far given back, when a symbol description does not load.
    bool Take(CUE3DContainer& cache, const std::list<CUGOInAppDescription>& held,
              const std::list<CUGOInAppDescription>& fresh)
    {
        for (const CUGOInAppDescription& image : fresh) {
            if (Shows(held, image))
                continue;
            if (cache.LoadDescription(image.m_symbol) != 0)
                return false;
            cache.Find(image.m_symbol)->AddUse();
            m_taken.emplace_back(&cache, image.m_symbol);
        }
        for (const CUGOInAppDescription& image : held)
            if (!Shows(fresh, image))
                m_given.emplace_back(&cache, image.m_symbol);
        return true;
    }
    // The held description now shows the fresh images.
    void Commit()
    {
        m_taken.clear();
        for (const auto& [pCache, symbol] : m_given)
            pCache->Release(symbol);
        m_given.clear();
    }

private:
    static bool Shows(const std::list<CUGOInAppDescription>& images,
                      const CUGOInAppDescription& image)
    {
        const CUGOInAppDescription* pSame = FindImage(images, image.GetID());
        return pSame && pSame->m_symbol == image.m_symbol;
    }

    std::vector<std::pair<CUE3DContainer*, QUuid>> m_taken;
    std::vector<std::pair<CUE3DContainer*, QUuid>> m_given;
};

std::vector<CApparatus*> UsersOf(CAppContainer& apparatus, const QUuid& description)
{
    std::vector<CApparatus*> users;
    for (CApparatus& item : apparatus)
        if (item.GetDescription() && item.GetDescription()->GetGUID() == description)
            users.push_back(&item);
    return users;
}

// Marks the nets at the clamps of the symbols of the description's apparatus for rebuilding.
void MarkNetsOfSymbols(CProject& project, const QUuid& description)
{
    for (CUGOE3& symbol : project.GetUGOE3Container()) {
        const CApparatus* pApparatus = symbol.GetApparatus();
        if (!pApparatus || !pApparatus->GetDescription() || !symbol.GetDescription() ||
            pApparatus->GetDescription()->GetGUID() != description)
            continue;
        for (const CDPointID& clamp : symbol.GetDescription()->m_ClampPoints)
            for (CPU* pNet : symbol.CollectForClamp(std::int32_t(clamp.id)))
                pNet->SetNeedsRefresh(true);
    }
}

// The held images of one kind that the fresh list lacks go, the others take the fresh values
// and the fresh ones the held list lacks are appended.
void UpdateImages(CAppDescription& held, std::list<CUGOInAppDescription>& images,
                  const std::list<CUGOInAppDescription>& fresh)
{
    std::erase_if(images, [&fresh](const CUGOInAppDescription& image) {
        return !FindImage(fresh, image.GetID());
    });
    std::vector<QUuid> added;
    held.SyncImages(fresh, added);
}

// Takes a part out of every apparatus: the wires at it go and apparatus attached to it are
// let go.
void RemovePartFromApparatus(CProject& project, const std::vector<CApparatus*>& users,
                             const CPartDescription& going)
{
    for (CApparatus* pUser : users) {
        std::list<CPart>& parts = pUser->GetParts();
        const auto part = std::find_if(parts.begin(), parts.end(), [&going](const CPart& p) {
            return p.GetDescription() == &going;
        });
        if (part == parts.end())
            continue;
        for (CApparatus& other : project.GetAppContainer())
            if (other.GetAttachment() == &*part)
                other.SetAttachment(nullptr);
        project.GetRCContainer().RemovePart(*part);
        parts.erase(part);
    }
}

void UpdateParts(CProject& project, CAppDescription& held, const CAppDescription& fresh,
                 std::uint32_t& nChanges)
{
    const std::vector<CApparatus*> users = UsersOf(project.GetAppContainer(), held.GetGUID());
    for (const CPartDescription& part : fresh.GetParts()) {
        if (held.FindPart(part.GetGUID()))
            continue;
        CPartDescription& added = held.AddPart();
        added.SetGUID(part.GetGUID());
        added.m_strName = part.m_strName;
        nChanges |= kStructureChanged;
        for (CApparatus* pUser : users)
            pUser->GetParts().emplace_back(pUser, &added);
    }
    std::list<CPartDescription>& parts = held.GetParts();
    for (auto it = parts.begin(); it != parts.end();) {
        if (const CPartDescription* pFresh = fresh.FindPart(it->GetGUID())) {
            (it++)->UpdateFrom(*pFresh);
            continue;
        }
        RemovePartFromApparatus(project, users, *it);
        it = parts.erase(it);
        nChanges |= kStructureChanged;
    }
}

void UpdateLayout(CProject& project, CAppDescription& held, const CAppDescription& fresh)
{
    CADContainer& descriptions = project.GetADContainer();
    std::list<CUGOInAppDescription>& layout = held.GetLayoutImages();
    std::vector<QUuid> gone;
    for (auto it = layout.begin(); it != layout.end();)
        if (FindImage(fresh.GetLayoutImages(), it->GetID())) {
            ++it;
        } else {
            gone.push_back(it->m_symbol);
            it = layout.erase(it);
        }
    std::vector<QUuid> added;
    held.SyncImages(fresh.GetLayoutImages(), added);
    if (!added.empty())
        descriptions.LoadLayoutDescriptions(held);
    if (!added.empty() || layout.empty()) {
        held.m_dLength = fresh.m_dLength;
        held.m_dWidth = fresh.m_dWidth;
        held.m_dDiameter = fresh.m_dDiameter;
        held.m_dHeight = fresh.m_dHeight;
        descriptions.CreateLayoutViews(held);
    }
    for (const QUuid& view : gone)
        project.GetAE7DContainer().RemoveIfUnused(view);
}

// The report text of the records in a new file of its own in the project's working folder, or
// in the user's private folder; the path, empty when it could not be written.
QString WriteUpdateLog(const CProject& project, std::vector<ItemChangeRecord> records)
{
    QString sFolder = project.GetProjectFile().GetWorkingFolder();
    if (sFolder.isEmpty())
        sFolder = VXFiles::StateFolder();
    if (sFolder.isEmpty())
        return {};
    VXWin::CNewFile log(sFolder + QStringLiteral("/vx_update_log.txt"));
    log.SetOwnerOnly();
    if (!log.Open() || !log.Write(BuildUpdateReport(records).toUtf8()) || !log.Finish())
        return {};
    log.Keep();
    return log.NewPath();
}

} // namespace

QString CAppContainer::UpdateFromDatabase(std::vector<ItemChangeRecord>& report)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return {};
    CADContainer& descriptions = pProject->GetADContainer();
    std::vector<ItemChangeRecord> records;
    CSimpleProgress progress;
    progress.SetText(QStringLiteral("Обновление данных проекта"),
                     QStringLiteral("Обновление описаний аппаратов..."));
    progress.SetRange(std::int32_t(descriptions.GetCount()));
    progress.Show();
    std::int32_t nDone = 0;
    for (CAppDescription& held : descriptions) {
        progress.SetPos(nDone++);
        CAppDescription fresh;
        if (fresh.LoadFromDB(held.GetGUID()) != 0)
            continue;
        ItemChangeRecord record;
        record.m_nKind = ItemChangeRecord::kApparatus;
        if (held.IsUnchanged(fresh, record))
            continue;
        record.m_sTypeName = held.GetFullName();
        pProject->CollectDescriptionUsers(held.GetGUID(), record.m_designations);
        if (!held.CanUpdateFrom(fresh, record)) {
            record.m_bUpdated = false;
            records.push_back(record);
            continue;
        }
        // The symbol descriptions of the new images are loaded first: one that does not load
        // leaves the held description as it is.
        CSymbolUses uses;
        if (!uses.Take(pProject->GetUE3DContainer(), held.GetCircuitImages(),
                       fresh.GetCircuitImages()) ||
            !uses.Take(pProject->GetUE4DContainer(), held.GetConnectionImages(),
                       fresh.GetConnectionImages())) {
            record.m_bUpdated = false;
            record.m_nChanges |= kSymbolsChanged;
            records.push_back(record);
            continue;
        }
        if (record.m_nChanges & kClampMappingChanged)
            MarkNetsOfSymbols(*pProject, held.GetGUID());
        UpdateImages(held, held.GetCircuitImages(), fresh.GetCircuitImages());
        UpdateImages(held, held.GetConnectionImages(), fresh.GetConnectionImages());
        uses.Commit();
        UpdateLayout(*pProject, held, fresh);
        UpdateParts(*pProject, held, fresh, record.m_nChanges);
        held.AdoptValues(fresh);
        for (const QUuid& symbol : GetSymbolDescriptionGUIDs(1, held.GetGUID()))
            if (!Holds(pProject->RefreshedDescriptions(), symbol))
                pProject->RefreshedDescriptions().push_back(symbol);
        records.push_back(record);
    }
    progress.Close();

    // The symbols of refreshed descriptions are redrawn at once on the active sheet of the
    // project, the others when their sheet opens.
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument =
        pSheet && pSheet->GetProject() == pProject && pHost ? pHost->ActiveDocument() : nullptr;
    pProject->GetUGOE3Container().ApplyRefreshedDescriptions(pDocument,
                                                             pDocument ? pSheet : nullptr);
    report.insert(report.end(), records.begin(), records.end());
    return records.empty() ? QString() : WriteUpdateLog(*pProject, records);
}
