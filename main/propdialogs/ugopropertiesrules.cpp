#include "main/propdialogs/ugopropertiesrules.h"

#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/host/cda.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/appdescription.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace UGOProperties {

std::vector<SUGOComponent> ComponentsShowing(const QUuid& description)
{
    CUGODBSave& holder = CUGODBSave::Instance();
    std::vector<SUGOComponent> components;
    for (const QUuid& apparatus :
         holder.SelectGuids(QStringLiteral("IMAGES"), description, QStringLiteral("UGO_REFERENCE"),
                            QStringLiteral("APPARATUS_ID")))
        for (const QUuid& record :
             holder.SelectGuids(QStringLiteral("APPARATUS"), apparatus, QStringLiteral("ID"),
                                QStringLiteral("RECORD_ID"))) {
            // An apparatus with several images of the symbol is one component.
            if (std::none_of(components.begin(), components.end(),
                             [&](const SUGOComponent& c) { return c.record == record; }))
                components.push_back({record, holder.GetRecordName(record)});
        }
    return components;
}

SUGOPropertiesValues Read(const CUGOE3& symbol)
{
    SUGOPropertiesValues values;
    values.sCode = symbol.GetDesignation().GetCode();
    if (const CUGOE3Description* pDescription = symbol.GetDescription())
        values.components = ComponentsShowing(pDescription->GetGUID());
    if (const CApparatus* pApparatus = symbol.GetApparatus();
        pApparatus && pApparatus->GetDescription()) {
        const QUuid own = pApparatus->GetDescription()->GetGUID();
        const auto it = std::find_if(values.components.begin(), values.components.end(),
                                     [&](const SUGOComponent& c) { return c.record == own; });
        if (it != values.components.end())
            values.nComponent = int(it - values.components.begin());
    }
    return values;
}

namespace {

// The first circuit image of the component that shows the symbol's description and that no
// other symbol of the apparatus shows yet (without an apparatus: the first such image).
CUGOInAppDescription* FreeImage(CAppDescription& component, const CUGOE3& symbol,
                                const CApparatus* pApparatus)
{
    const CUGOE3Description* pDescription = symbol.GetDescription();
    std::vector<CUGOE3*> shown;
    if (pApparatus && symbol.GetOwner())
        symbol.GetOwner()->GetSymbolsOfApparatus(pApparatus->GetID(), shown, false);
    for (CUGOInAppDescription& image : component.GetCircuitImages()) {
        const bool bTaken = std::any_of(shown.begin(), shown.end(), [&](const CUGOE3* pOther) {
            return pOther != &symbol && pOther->GetImage() == &image;
        });
        if (pDescription && image.m_symbol == pDescription->GetGUID() && !bTaken)
            return &image;
    }
    return nullptr;
}

// An apparatus of the component with the symbol's designation that has an image left for it:
// the symbols of one apparatus share its designation.
CApparatus* ApparatusToJoin(CProject& project, const CAppDescription& component,
                            const CUGOE3& symbol, CUGOInAppDescription*& pImage)
{
    const QString sDesignation = symbol.GetDesignation().GetFullText();
    for (CApparatus& apparatus : project.GetAppContainer()) {
        if (apparatus.GetDescription() != &component ||
            apparatus.GetFullBCO().GetFullText() != sDesignation)
            continue;
        pImage = FreeImage(*apparatus.GetDescription(), symbol, &apparatus);
        if (pImage)
            return &apparatus;
    }
    return nullptr;
}

bool GiveComponent(CUGOE3& symbol, const QUuid& record)
{
    CProject* pProject = symbol.GetProject();
    if (const int nCode = pProject->GetADContainer().AddFromDB(record); nCode != 0) {
        VXWin::CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                        GetDraxonMainWindow());
        return false;
    }
    CAppDescription* pComponent = pProject->GetADContainer().Find(record);
    CUGOInAppDescription* pImage = nullptr;
    CApparatus* pApparatus = ApparatusToJoin(*pProject, *pComponent, symbol, pImage);
    if (!pApparatus) {
        CAppContainer& apparatus = pProject->GetAppContainer();
        pApparatus = apparatus.Add(
            CApparatus(pProject->GetNewID(CAppContainer::kIDKind), pComponent, &apparatus));
        pApparatus->SetBCO(symbol.GetDesignation());
        pImage = FreeImage(*pComponent, symbol, nullptr);
    }
    symbol.SetApparatus(pApparatus, pImage, false);
    return true;
}

} // namespace

bool Apply(Draxon::IDocument* pDocument, CUGOE3& symbol, const SUGOPropertiesValues& values)
{
    CUGOE3Container* pOwner = symbol.GetOwner();
    if (values.sCode != symbol.GetDesignation().GetCode() && pOwner) {
        CBCO designation = symbol.GetDesignation();
        designation.SetCodes(values.sCode, designation.GetSecondCode());
        designation.Update();
        pOwner->SetDesignation(symbol, designation, false);
    }
    if (values.nComponent >= 0 && std::size_t(values.nComponent) < values.components.size()) {
        const QUuid& record = values.components[std::size_t(values.nComponent)].record;
        const CApparatus* pOwn = symbol.GetApparatus();
        if (!(pOwn && pOwn->GetDescription() && pOwn->GetDescription()->GetGUID() == record) &&
            !GiveComponent(symbol, record))
            return false;
    }
    if (pDocument)
        symbol.Rebuild(pDocument);
    return true;
}

void UndoInsertion(Draxon::IDocument* pDocument, CUGOE3& symbol)
{
    if (CUGOE3Container* pOwner = symbol.GetOwner())
        pOwner->Delete(pDocument, symbol.GetID(), true);
}

} // namespace UGOProperties
