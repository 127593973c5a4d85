#include "main/placement/creators/ugoe4creator.h"

#include "main/compdb/ugodbsave.h"
#include "main/compdb/ui/selmtrappar.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoe7container.h"
#include "main/nets/rccontainer.h"
#include "main/placement/creators/terminalcreator.h"
#include "main/placement/editors/editortable.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/propdialogs/ugopropertiesdlg.h"
#include "main/settings/simpleprogress.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe4.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/terminallayouts.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kConnectionSymbolKind = 2;
constexpr std::int32_t kDesignationShownSetting = 85;
// The document kind on which only apparatus wired beyond their surface get symbols.
constexpr int kExternalConnectionDiagram = 2;
// The gap left between a nested apparatus's symbol and the symbol placed before it.
constexpr double kNestedGap = 10.0;

void Warn(const QString& sText, const QString& sCaption)
{
    VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

bool IsExternalConnectionDiagram(const CGraphSheet& sheet)
{
    return sheet.GetDocument() && sheet.GetDocument()->GetType() == kExternalConnectionDiagram;
}

// Whether the apparatus or one nested in it is wired to something on another surface.
bool HasExternalConnections(CProject& project, const CApparatus& apparatus)
{
    std::vector<CApparatus*> list = {const_cast<CApparatus*>(&apparatus)};
    apparatus.AppendNestedApparatus(list);
    CRCContainer& wires = project.GetRCContainer();
    return std::any_of(list.begin(), list.end(), [&](const CApparatus* pApparatus) {
        return wires.HasAAConnectionToOtherSurface(*pApparatus) ||
               wires.HasATConnectionToOtherSurface(*pApparatus);
    });
}

QString DesignationOf(const CApparatus& apparatus)
{
    return apparatus.GetFullBCO().GetFullText();
}

QUuid ConnectionSymbolOf(const CApparatus& apparatus)
{
    const CAppDescription* pDescription = apparatus.GetDescription();
    return pDescription ? pDescription->GetConnectionSymbolGUID() : QUuid();
}

// The marking shows the outermost apparatus's mounting unit and instrument designation.
void GiveMarkingTexts(CUGOE4& symbol)
{
    const CApparatus* pApparatus = symbol.GetApparatus();
    if (!pApparatus)
        return;
    const CApparatus* pRoot = pApparatus->GetRootApparatus();
    symbol.GetMarking().GetFirstText().SetText(pRoot->m_strMountingUnit);
    symbol.GetMarking().GetSecondText().SetText(pRoot->m_strDeviceDesignation);
}

CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
}

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

// Moves the symbol's host object along x and has the model take the new placement over.
void ShiftSymbol(Draxon::IDocument* pDocument, CUGOE4& symbol, double dx)
{
    Draxon::IDrawingObject* pMacro = pDocument->Object(symbol.GetReference());
    if (!pMacro)
        return;
    Draxon::CObjectData data = pMacro->Data();
    if (data.points.empty())
        return;
    data.points.front() += QPointF(dx, 0);
    pMacro->SetData(data);
    pMacro->Update();
    if (const CEditorRef editor = CEditorTable::Instance().QueryEditor(&symbol)) {
        editor->ReadFromHost(-1);
        editor->CompleteEdit(1);
    }
}

// The layout of the strip's whole table on connection sheets.
CTerminal::GraphTerminal* ViewLayout(CTerminal& strip)
{
    for (const auto& pGraph : strip.GetGraphTerminals())
        if (pGraph->m_nKind == CTerminal::GraphTerminal::kViewWhole)
            return pGraph.get();
    return nullptr;
}

} // namespace

CUGOBase* CUGOE4Creator::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                const QUuid& symbolGUID, bool bConditional,
                                std::int32_t /*nOrientation*/)
{
    if (!pSheet->AcceptsKind(kConnectionSymbolKind)) {
        Warn(QStringLiteral("Невозможно поставить УГО такого типа."), QStringLiteral("Ошибка"));
        return nullptr;
    }
    if (symbolGUID.isNull())
        return nullptr;
    CProject* pProject = pSheet->GetProject();
    CUGOE3Description* pDescription = LoadDescription(pProject->GetUE4DContainer(), symbolGUID);
    if (!pDescription)
        return nullptr;
    QWidget* pManager = ProjectManagerWidget();
    HideProjectManager();
    // The phantom shows the symbol as it will be turned.
    const std::int32_t nOrientation = DefaultOrientation();
    CDPoint point;
    if (RequestPoint(pDocument, *pDescription, point, nOrientation) == 0)
        return nullptr;
    if (bConditional) {
        InsertConditional(pDocument, pSheet, point, *pDescription);
        return nullptr;
    }
    CUGOE4Container& symbols = pProject->GetUGOE4Container();
    CUGOE4* pSymbol =
        symbols.Add(CUGOE4(pProject->GetNewID(CUGOE4Container::kIDKind), pSheet, point, &symbols));
    pSymbol->SetOrientation(nullptr, nOrientation);
    pSymbol->SetDescription(pDescription);
    pSymbol->SetDesignationShown(pProject->GetSettings().GetIntSetting(kDesignationShownSetting) !=
                                 0);
    pSymbol->Draw(pDocument, true);
    const std::uint32_t nID = pSymbol->GetID();
    const auto takeBack = [&] {
        symbols.DeleteUGO(nID, true);
        return nullptr;
    };

    const std::vector<QUuid> shown = {symbolGUID};
    CSelMTRAppar choice(&CUGODBSave::Instance().Database(), &shown, 1, true, pManager);
    if (choice.DoModal() != 1)
        return takeBack();
    const QUuid record = choice.m_values.chosenRecordId;
    if (const int nCode = pProject->GetADContainer().AddFromDB(record); nCode != 0) {
        VXWin::CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                        GetDraxonMainWindow());
        return takeBack();
    }
    CAppDescription* pComponent = pProject->GetADContainer().Find(record);
    if (!pComponent)
        return takeBack();
    pComponent->EnsureLayoutImage(pProject->GetAE7DContainer());
    CAppContainer& apparatus = pProject->GetAppContainer();
    CApparatus* pApparatus = apparatus.Add(
        CApparatus(pProject->GetNewID(CAppContainer::kIDKind), pComponent, &apparatus));
    pSymbol->SetApparatus(pApparatus);
    pSymbol->Rebuild(pDocument);

    CUGOPropertiesDlg properties(pProject, pManager, pManager != nullptr, false, false);
    properties.SetUGO(pSymbol);
    properties.SetNewInsertion(true);
    const int nResult = properties.DoModal();
    if (nResult == 2)
        return nullptr; // the dialog took the symbol out again
    if (nResult != 1)
        return takeBack();
    CProjectContainer::Instance().NotifyProjectManager(); // the tree lists the new apparatus
    pSymbol->UpdateLineConnections();
    return symbols.Find(nID);
}

CUGOE4* CUGOE4Creator::CreateForApparatus(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                          CApparatus* pApparatus, const CUGOE4* pTemplate,
                                          const QUuid& symbolGUID, std::int32_t nOrientation,
                                          const QUuid& symbolKey, const CDPoint* pPoint,
                                          bool bQuiet)
{
    m_bNoSymbol = false;
    if (!pSheet->AcceptsKind(kConnectionSymbolKind)) {
        Warn(QStringLiteral("Невозможно вставить УГО такого типа."), QStringLiteral("Ошибка"));
        return nullptr;
    }
    CProject* pProject = pSheet->GetProject();
    if (pApparatus && IsExternalConnectionDiagram(*pSheet) &&
        !HasExternalConnections(*pProject, *pApparatus)) {
        if (!bQuiet)
            Warn(QStringLiteral("Нельзя вставить монтажный вид!\nУ аппарата '") +
                     DesignationOf(*pApparatus) +
                     QStringLiteral("' отсутствуют внешние подключения!"),
                 QStringLiteral("Предупреждение"));
        return nullptr;
    }
    if (symbolGUID.isNull()) {
        m_bNoSymbol = true;
        return nullptr;
    }
    CUE3DContainer& descriptions = pProject->GetUE4DContainer();
    CUGOE3Description* pDescription = descriptions.Find(symbolGUID);
    const bool bLoadedHere = pDescription == nullptr;
    if (bLoadedHere && !(pDescription = LoadDescription(descriptions, symbolGUID)))
        return nullptr;
    CDPoint point;
    if (pPoint) {
        point = *pPoint;
    } else if (RequestPoint(pDocument, *pDescription, point, nOrientation) == 0) {
        // No symbol uses a description read for this request alone.
        if (bLoadedHere)
            if (const auto pos = descriptions.FindPos(symbolGUID); pos != descriptions.end())
                descriptions.Erase(pos);
        return nullptr;
    }
    CUGOE4Container& symbols = pProject->GetUGOE4Container();
    CUGOE4* pSymbol = symbols.Add(
        CUGOE4(pProject->GetNewID(CUGOE4Container::kIDKind), pSheet, point, &symbols, symbolKey));
    pSymbol->SetOrientation(nullptr, nOrientation);
    pSymbol->SetDescription(pDescription);
    pSymbol->SetApparatus(pApparatus);
    if (pTemplate) {
        pSymbol->SetDesignationShown(pTemplate->IsDesignationShown());
        pSymbol->GetHolder() = pTemplate->GetHolder();
    } else {
        pSymbol->SetDesignationShown(
            pProject->GetSettings().GetIntSetting(kDesignationShownSetting) != 0);
        pSymbol->RefreshTexts();
    }
    GiveMarkingTexts(*pSymbol);
    pSymbol->Draw(pDocument, true);
    pSymbol->UpdateLineConnections();
    return pSymbol;
}

CUGOE4* CUGOE4Creator::PlaceAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                               CApparatus& apparatus, const CDPoint& position, bool bQuiet,
                               QStringList& missing)
{
    CUGOE4* pSymbol =
        CreateForApparatus(pDocument, pSheet, &apparatus, nullptr, ConnectionSymbolOf(apparatus), 0,
                           QUuid(), &position, bQuiet);
    if (!pSymbol && m_bNoSymbol)
        missing << DesignationOf(apparatus);
    if (pSymbol)
        pSymbol->RecalcBounds(pDocument, true);
    return pSymbol;
}

void CUGOE4Creator::Arrange(const std::vector<CUGOE7*>& images, std::int32_t nOrientation,
                            bool bNested, bool bWarnWithoutConnections)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pSheet || !pDocument)
        return;
    constexpr double kFar = 2e10;
    CDPoint low(kFar, kFar);
    CDPoint high(-kFar, -kFar);
    for (const CUGOE7* pImage : images) {
        const CDPoint& p = pImage->GetBasePoint();
        low = CDPoint(std::min(low.x, p.x), std::min(low.y, p.y));
        high = CDPoint(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const CDPoint reference((low.x + high.x) / 2, (low.y + high.y) / 2);

    CSimpleProgress progress(GetDraxonMainWindow());
    progress.SetText(QStringLiteral("Вставка УГО"),
                     QStringLiteral("Происходит вставка серии УГО. Пожалуйста, подождите."));
    progress.SetRange(std::int32_t(images.size()));
    progress.Show();
    QStringList missing;
    bool bAnyCreated = false;
    std::int32_t nDone = 0;
    for (CUGOE7* pImage : images) {
        const CDPoint position = CDPoint::TransformByOrientation(pImage->GetBasePoint(),
                                                                 nOrientation, reference, true, 0);
        if (CApparatus* pApparatus = pImage->GetApparatus()) {
            CUGOE4* pSymbol = PlaceAt(pDocument, pSheet, *pApparatus, position, true, missing);
            bAnyCreated |= pSymbol != nullptr;
            double dBase = pSymbol ? pSymbol->GetBoxLow().x : position.x;
            std::vector<CApparatus*> nested;
            if (bNested)
                pApparatus->AppendNestedApparatus(nested);
            for (CApparatus* pInner : nested) {
                CUGOE4* pShifted = PlaceAt(pDocument, pSheet, *pInner, position, false, missing);
                if (!pShifted)
                    continue;
                bAnyCreated = true;
                ShiftSymbol(pDocument, *pShifted, -(pShifted->GetBoxHigh().x - dBase) - kNestedGap);
                pShifted->RecalcBounds(pDocument, true);
                dBase = pShifted->GetBoxLow().x;
            }
        } else if (CTerminal* pStrip = pImage->GetTerminal()) {
            CTerminalCreator creator(pStrip, ViewLayout(*pStrip), false);
            creator.InsertTable(pStrip, pImage->GetBasePoint(), reference, nOrientation);
        }
        progress.SetPos(++nDone);
    }
    progress.Close();
    if (!missing.isEmpty())
        Warn(QStringLiteral("ВНИМАНИЕ! Для следующих аппаратов не назначены монтажные виды:\n") +
                 missing.join(QStringLiteral(", ")) + QStringLiteral("!"),
             QStringLiteral("Предупреждение"));
    if (!bAnyCreated && bWarnWithoutConnections && IsExternalConnectionDiagram(*pSheet))
        Warn(QStringLiteral("Нельзя вставить монтажный вид!\nУ выбранных аппаратов отсутствуют "
                            "внешние подключения!"),
             QStringLiteral("Предупреждение"));
}

void CUGOE4Creator::ArrangeFromSurface(CESurface& surface, std::int32_t nOrientation)
{
    CProject* pProject = surface.GetProject();
    if (!pProject)
        return;
    std::vector<std::int32_t> views;
    for (const auto& pView : surface.GetViews())
        views.push_back(std::int32_t(pView->GetID()));
    std::vector<CUGOE7*> images;
    for (CUGOE7& image : pProject->GetUGOE7Container()) {
        if (image.GetViewNumber() != 1 || image.IsTransientMarked() ||
            std::find(views.begin(), views.end(), image.GetSurfaceViewID()) == views.end())
            continue;
        const CApparatus* pApparatus = image.GetApparatus();
        const CTerminal* pStrip = image.GetTerminal();
        const bool bOnSurface =
            pApparatus ? !pApparatus->GetAttachment() && surface.HasApparatus(pApparatus)
                       : pStrip && surface.HasTerminal(pStrip);
        if (bOnSurface)
            images.push_back(&image);
    }
    Arrange(images, nOrientation, true, true);
}

void CUGOE4Creator::ArrangeFromLayoutSheet(CSheetE7& layoutSheet, std::int32_t nOrientation)
{
    std::vector<CUGOE7*> images;
    for (CUGOE7* pImage :
         layoutSheet.GetProject()->GetUGOE7Container().GetUGOsOnSheet(&layoutSheet))
        if (pImage->GetViewNumber() == 1 && !pImage->IsTransientMarked())
            images.push_back(pImage);
    Arrange(images, nOrientation, false, false);
}

void CUGOE4Creator::PlaceFromList(std::int32_t nOrientation, const CDPoint& reference,
                                  const std::vector<SListEntry>& entries, QStringList& unplaced)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pSheet || !pDocument)
        return;
    CAppContainer& apparatus = pSheet->GetProject()->GetAppContainer();
    for (const SListEntry& entry : entries) {
        if (!entry.position) {
            unplaced << entry.sDesignation;
            continue;
        }
        const auto found = std::find_if(apparatus.begin(), apparatus.end(), [&](CApparatus& a) {
            return DesignationOf(a) == entry.sDesignation;
        });
        if (found == apparatus.end())
            continue;
        const CDPoint position =
            CDPoint::TransformByOrientation(*entry.position, nOrientation, reference, true, 0);
        CreateForApparatus(pDocument, pSheet, &*found, nullptr, ConnectionSymbolOf(*found), 0,
                           QUuid(), &position, true);
    }
}
