#include "main/placement/creators/ugoe3creator.h"

#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/bco.h"
#include "main/items/ugoinappdescription.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/propdialogs/ugopropertiesdlg.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"

namespace {

// The project's settings of the designation's ordinal number and of its visibility.
constexpr std::int32_t kOrdinalNumberSetting = 10;
constexpr std::int32_t kDesignationVisibleSetting = 85;
// The designation part that a symbol of an apparatus part leaves empty.
constexpr int kPartPosition = 3;

void SetDesignationFlags(CBCO& designation, const CProject& project)
{
    designation.SetOrdinalNumberVisible(
        project.GetSettings().GetIntSetting(kOrdinalNumberSetting) != 0);
    designation.SetVisible(project.GetSettings().GetIntSetting(kDesignationVisibleSetting) != 0);
}

} // namespace

std::int32_t CUGOE3Creator::AllowedOrientation(const CUGOE3Description& description)
{
    const std::int32_t nDefault = DefaultOrientation();
    return description.m_Orientations[std::size_t(nDefault)] ? nDefault
                                                             : description.FirstOrientation();
}

CUGOE3* CUGOE3Creator::NewSymbol(CGraphSheet* pSheet, const CDPoint& point,
                                 std::int32_t nOrientation, CUGOE3Description* pDescription)
{
    CProject* pProject = pSheet->GetProject();
    CUGOE3Container& symbols = pProject->GetUGOE3Container();
    CUGOE3* pSymbol =
        symbols.Add(CUGOE3(pProject->GetNewID(CUGOE3Container::kIDKind), pSheet, point, &symbols));
    pSymbol->SetOrientation(nullptr, nOrientation);
    pSymbol->SetDescription(pDescription);
    return pSymbol;
}

void CUGOE3Creator::GiveDesignation(CUGOE3& symbol, CGraphSheet& sheet)
{
    CProject* pProject = sheet.GetProject();
    CBCO designation = symbol.GetDesignation();
    if (const CGDSettings* pSettings =
            sheet.GetDocument() ? sheet.GetDocument()->GetSettings() : nullptr) {
        for (int i = 0; i < CBCO::kFieldCount; ++i) {
            CBCO::SField field = designation.GetField(i);
            field.m_bVisible = pSettings->GetIntValue(1 + i) != 0;
            designation.SetField(i, field);
            designation.Update();
        }
        for (int i = 0; i < CBCO::kUpperFieldCount; ++i) {
            CBCO::SField field = designation.GetField(i);
            field.m_strText = pSettings->GetStringValue(1 + i);
            designation.SetField(i, field);
        }
        for (int i = 0; i < CBCO::kFieldCount; ++i)
            designation.SetPrefixAndSuffix(i, pSettings->SymbolBefore(i),
                                           pSettings->SymbolAfter(i));
    }
    if (designation.GetCode().isEmpty()) {
        const QString sFree = pProject->GetUGOE3Container().CreateUniqueDesignationCode(QString());
        designation.SetCodes(pProject->GetAppContainer().GetUniqueBCOText(sFree), QString());
    }
    SetDesignationFlags(designation, *pProject);
    designation.Update();
    symbol.SetNamedFieldValue(designation);
}

CUGOBase* CUGOE3Creator::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                const QUuid& symbolGUID, bool bConditional,
                                std::int32_t /*nReserved*/)
{
    CProject* pProject = pSheet->GetProject();
    CUGOE3Description* pDescription = LoadDescription(pProject->GetUE3DContainer(), symbolGUID);
    if (!pDescription)
        return nullptr;
    QWidget* pManager = ProjectManagerWidget();
    HideProjectManager();
    const std::int32_t nOrientation = DefaultOrientation();
    CDPoint point;
    if (RequestPoint(pDocument, *pDescription, point, nOrientation) == 0)
        return nullptr;
    if (bConditional) {
        InsertConditional(pDocument, pSheet, point, *pDescription);
        return nullptr;
    }
    CUGOE3* pSymbol = NewSymbol(pSheet, point, nOrientation, pDescription);
    pSymbol->Draw(pDocument, true);
    GiveDesignation(*pSymbol, *pSheet);

    CUGOPropertiesDlg properties(pProject, pManager, pManager != nullptr, false, false);
    properties.SetUGO(pSymbol);
    properties.SetNewInsertion(true);
    const int nResult = properties.DoModal();
    if (nResult == 2)
        return nullptr; // the dialog took the symbol out again
    if (nResult != 1)
        return pSymbol;
    if (pSymbol->GetApparatus())
        CProjectContainer::Instance().NotifyProjectManager(); // the tree lists its apparatus
    pSymbol->UpdateLineConnections();
    return pProject->GetUGOE3Container().Find(pSymbol->GetID());
}

CUGOE3* CUGOE3Creator::PlaceAllowed(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                    CUGOE3Description& description)
{
    const std::int32_t nOrientation = AllowedOrientation(description);
    CDPoint point;
    if (RequestPoint(pDocument, description, point, nOrientation) == 0)
        return nullptr;
    return NewSymbol(pSheet, point, nOrientation, &description);
}

CUGOE3* CUGOE3Creator::CreateFromSymbol(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                        const CBCO& designation, const CUGOE3& templateSymbol)
{
    CUGOE3Description* pDescription = templateSymbol.GetDescription();
    CUGOE3* pSymbol = pDescription ? PlaceAllowed(pDocument, pSheet, *pDescription) : nullptr;
    if (!pSymbol)
        return nullptr;
    pSymbol->SetNamedFieldValue(designation);
    pSymbol->GetHolder() = templateSymbol.GetHolder();
    pSymbol->Draw(pDocument, true);
    pSymbol->UpdateLineConnections();
    return pSymbol;
}

CUGOE3* CUGOE3Creator::CreateForApparatusPart(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                              CUGOInAppDescription& part, CApparatus* pApparatus,
                                              const CBCO& designation, const CUGOE3* pTemplate)
{
    CProject* pProject = pSheet->GetProject();
    CUGOE3Description* pDescription = LoadDescription(pProject->GetUE3DContainer(), part.m_symbol);
    if (!pDescription)
        return nullptr;
    const std::int32_t nOrientation = AllowedOrientation(*pDescription);
    CDPoint point;
    if (RequestPoint(pDocument, *pDescription, point, nOrientation) == 0)
        return nullptr;
    CUGOE3* pSymbol = NewSymbol(pSheet, point, nOrientation, pDescription);
    pSymbol->SetNamedFieldValue(designation);
    pSymbol->SetApparatus(pApparatus, &part, false);
    if (pTemplate) {
        pSymbol->SetNamedFieldValue(designation);
        pSymbol->GetHolder() = pTemplate->GetHolder();
    } else {
        CBCO own = pSymbol->GetDesignation();
        CBCO::SField field = own.GetField(kPartPosition);
        field.m_strText.clear();
        own.SetField(kPartPosition, field);
        own.Update();
        SetDesignationFlags(own, *pProject);
        pSymbol->SetNamedFieldValue(own);
    }
    pSymbol->Draw(pDocument, true);
    pSymbol->UpdateLineConnections();
    return pSymbol;
}
