// A strip's views on placement sheets: from its type's view description, or composed of the
// images of its clamps' types; the warning about clamps without an image, and the rebuild and
// deletion of the strip's images.

#include "main/terminals/terminallayoutview.h"

#include "main/entry/host/cda.h"
#include "main/items/adcontainer.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/ugoe7container.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/termdialogs/clampswithouttypedlg.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"

#include <algorithm>
#include <optional>

namespace {

// The GUID of the view description that the last layout image of the description names.
QUuid ViewKey(const CAppDescription& description)
{
    const auto& images = description.GetLayoutImages();
    return images.empty() ? QUuid() : images.back().m_symbol;
}

// The view of that code of the clamp's type; null when the type or its view is missing.
const CObjectParserE7* ClampTypeView(CProject& project, const CClamp& clamp, std::uint32_t nView)
{
    const CAppDescription* pType = clamp.GetDescription();
    const CAppE7Description* pViews =
        pType ? project.GetAE7DContainer().Find(ViewKey(*pType)) : nullptr;
    return pViews ? pViews->GetView(nView) : nullptr;
}

// The view of that code composed of the images of the strip's clamps, in the order the warning
// lists them; on a strip of several tiers a clamp of the first tier stands for its block. False
// when no clamp has an image of the view.
bool BuildClampView(const CTerminal& strip, std::uint32_t nView, std::int32_t nFlag,
                    CObjectParserE7& view)
{
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return false;
    std::vector<CObjectParserE7::CComposedPart> parts;
    std::uint32_t nNumber = 0;
    for (const CClamp* pClamp : strip.GetClampsSorted(strip.GetTierCount() == 1)) {
        if (strip.GetTierCount() != 1 && pClamp->GetTier() != 1)
            continue;
        if (const CObjectParserE7* pImage = ClampTypeView(*pProject, *pClamp, nView))
            parts.push_back({pImage, ++nNumber});
    }
    return CObjectParserE7::LoadFromApparatus(view, parts, nView, nFlag);
}

// The view as the warning names it, in lower case within its sentence.
QString WarningViewName(std::uint32_t nView)
{
    static const char* const names[] = {"главный вид", "вид слева", "вид справа",
                                        "вид сверху",  "вид снизу", "вид сзади"};
    return nView >= 1 && nView <= 6 ? QString::fromUtf8(names[nView - 1]) : QString();
}

void ReplaceView(CAppE7Description& description, const CObjectParserE7& view, std::uint32_t nView)
{
    if (description.GetView(nView))
        description.RemoveView(nView);
    description.AddView(view, nView);
}

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

bool OnActiveSheet(const CUGOE7& image)
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    return pActive && image.GetSheet() && pActive->IsSameSheet(*image.GetSheet());
}

} // namespace

CAppE7Description* CreateViewDescription(CTerminal& strip)
{
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return nullptr;
    CAppDescription description;
    description.SetGUID(QUuid::createUuid());
    CAppE7Description views;
    views.SetGUID(QUuid());
    views.SetGUID(QUuid::createUuid());
    CAppE7Description* pViews = pProject->GetAE7DContainer().Add(views);
    CUGOInAppDescription& image = description.AddImage(4);
    image.SetID(QUuid::createUuid());
    image.m_symbol = pViews->GetGUID();
    description.m_nKind = -1;
    CADContainer& descriptions = pProject->GetADContainer();
    descriptions.AddWithReferences(description);
    strip.SetComposedDescription(descriptions.Find(description.GetGUID()));
    return pViews;
}

CTerminalLayoutView BuildLayoutView(CTerminal& strip, std::int32_t nParserFlag)
{
    CTerminalLayoutView result;
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return result;
    CAE7DContainer& views = pProject->GetAE7DContainer();
    if (strip.GetDescription() && !strip.IsViewOfClamps()) {
        result.key = ViewKey(*strip.GetDescription());
        result.pDescription = views.Find(result.key);
        result.bSuccess = true;
        return result;
    }
    const bool bTyped = !strip.GetTypedClamps().empty();
    strip.SetViewOfClamps(true);
    std::vector<CUGOE7*> images;
    CUGOE7Container& container = pProject->GetUGOE7Container();
    container.GetUGOsOfTerminal(strip.GetID(), images);
    if (!images.empty()) {
        const CAppE7Description* pShown = images.back()->GetDescription();
        result.key = pShown ? pShown->GetGUID() : QUuid();
        result.pDescription = views.Find(result.key);
        if (result.pDescription) {
            CADContainer& descriptions = pProject->GetADContainer();
            const auto found =
                std::find_if(descriptions.begin(), descriptions.end(),
                             [&](const CAppDescription& d) { return ViewKey(d) == result.key; });
            if (bTyped)
                result.pDescription = CreateViewDescription(strip);
            // The strip's own composed description holds no use of it to give back.
            else if (found != descriptions.end() && &*found != strip.GetDescription())
                strip.SetDescription(&*found);
        }
    } else {
        if (WarnClampsWithoutView(strip, 1))
            return CTerminalLayoutView{};
        result.pDescription = CreateViewDescription(strip);
        // The new description selects nothing yet; its GUID is the key.
        result.key = result.pDescription ? result.pDescription->GetGUID() : QUuid();
    }
    result.bSuccess = true;
    if (result.pDescription) {
        for (std::uint32_t nView = 1; nView <= 6; ++nView) {
            CObjectParserE7 view(nView);
            if (BuildClampView(strip, nView, nParserFlag, view))
                ReplaceView(*result.pDescription, view, nView);
        }
        // The strip's images that showed the previous description show the composed one; the
        // images of other strips or apparatus that share a type's description keep it.
        for (CUGOE7* pImage : container.GetUGOsByViewDescription(result.key, 0))
            if (pImage->GetTerminal() == &strip)
                pImage->SetDescription(result.pDescription);
    }
    return result;
}

CClampsWithoutView ListClampsWithoutView(const CTerminal& strip, std::uint32_t nView)
{
    CProject* pProject = strip.GetProject();
    const std::vector<CClamp*> clamps = strip.GetClampsSorted(strip.GetTierCount() == 1);
    QStringList names;
    std::size_t nListed = 0;
    for (const CClamp* pClamp : clamps) {
        if (strip.GetTierCount() != 1 && pClamp->GetTier() != 1)
            continue;
        const CAppDescription* pType = pClamp->GetDescription();
        bool bListed = !pType;
        if (pType && pProject)
            if (const CAppE7Description* pViews =
                    pProject->GetAE7DContainer().Find(ViewKey(*pType)))
                bListed = !pViews->GetView(nView);
        if (bListed) {
            names << pClamp->GetStripMark(true, true);
            ++nListed;
        }
    }
    CClampsWithoutView result;
    names.sort();
    names.removeDuplicates();
    if (names.isEmpty())
        return result;
    result.sHeader = QStringLiteral("Не задан тип или отсутствует ") + WarningViewName(nView) +
                     QStringLiteral("\n у следующих клемм:");
    for (const QString& sName : names)
        result.sList += sName + QStringLiteral("\r\n\r\n");
    // Counted before the names are made unique: two clamps of one name are two clamps.
    result.bEveryClamp = nListed == clamps.size();
    return result;
}

bool WarnClampsWithoutView(const CTerminal& strip, std::uint32_t nView)
{
    const CClampsWithoutView listed = ListClampsWithoutView(strip, nView);
    if (listed.sList.isEmpty())
        return false;
    CClampsWithOutTypeDlg dialog;
    dialog.m_sHeader = listed.sHeader;
    dialog.m_sList = listed.sList;
    dialog.m_bNoneTyped = listed.bEveryClamp;
    // DoModal answers 2 for Cancel.
    return dialog.DoModal() == 2;
}

bool HasLayoutImage(const CTerminal& strip)
{
    if (strip.GetDescription() && !strip.IsViewOfClamps()) {
        CProject* pProject = strip.GetProject();
        const QUuid key = ViewKey(*strip.GetDescription());
        if (!pProject || key.isNull())
            return false;
        const CAppE7Description* pViews = pProject->GetAE7DContainer().Find(key);
        return pViews && !pViews->GetMainViews().empty();
    }
    return !strip.GetTypedClamps().empty() && strip.GetConnector() == 0;
}

bool HasMainViewImage(const CTerminal& strip)
{
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return false;
    if (strip.GetDescription()) {
        const CAppE7Description* pViews =
            pProject->GetAE7DContainer().Find(ViewKey(*strip.GetDescription()));
        return pViews && !pViews->GetMainViews().empty() && pViews->GetView(1);
    }
    std::vector<CUGOE7*> images;
    pProject->GetUGOE7Container().GetUGOsOfTerminal(strip.GetID(), images);
    return std::any_of(images.begin(), images.end(),
                       [](const CUGOE7* p) { return p->GetViewNumber() == 1; });
}

bool DeleteLayoutSymbols(const CTerminal& strip)
{
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return false;
    CUGOE7Container& container = pProject->GetUGOE7Container();
    std::vector<std::uint32_t> ids;
    for (const CUGOE7& image : container)
        if (image.GetTerminal() && image.GetTerminal()->GetID() == strip.GetID())
            ids.push_back(image.GetID());
    for (const std::uint32_t nID : ids)
        container.DeleteUGO(nID, true);
    return !ids.empty();
}

void RebuildLayoutViews(CTerminal& strip)
{
    CProject* pProject = strip.GetProject();
    if (!pProject)
        return;
    CUGOE7Container& container = pProject->GetUGOE7Container();
    std::vector<CUGOE7*> images;
    container.GetUGOsOfTerminal(strip.GetID(), images);
    if (images.empty())
        return;
    Draxon::IDocument* pDocument = ActiveHostDocument();
    // A strip that shows its type's views must not write its clamps into the type's description,
    // which other strips of the type show too.
    const bool bFromType = strip.GetDescription() && !strip.IsViewOfClamps();
    if (bFromType || strip.GetTypedClamps().empty()) {
        if (pDocument)
            for (CUGOE7* pImage : images)
                if (OnActiveSheet(*pImage))
                    pImage->Rebuild(pDocument);
        return;
    }
    for (std::uint32_t nView = 1; nView <= 6; ++nView) {
        // Built once for all the images of the view, when one shows it.
        std::optional<CObjectParserE7> view;
        for (CUGOE7* pImage : images) {
            if (pImage->GetViewNumber() != nView || !pImage->GetDescription())
                continue;
            if (!view) {
                view.emplace(nView);
                if (!BuildClampView(strip, nView, 0, *view))
                    break;
            }
            CAppE7Description* pHeld =
                pProject->GetAE7DContainer().Find(pImage->GetDescription()->GetGUID());
            if (!pHeld)
                continue;
            ReplaceView(*pHeld, *view, nView);
            pImage->SetDescription(pHeld);
            pImage->SetRedrawPending(true);
            if (pDocument && OnActiveSheet(*pImage))
                pImage->Rebuild(pDocument);
            else
                container.AddPendingRedraw(pImage->GetID());
        }
    }
}
