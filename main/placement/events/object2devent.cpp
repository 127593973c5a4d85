#include "main/placement/events/object2devent.h"

#include "main/entry/host/autosavelock.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/storagemng.h"
#include "main/items/apparatus.h"
#include "main/items/ugoe7container.h"
#include "main/lines/linebase.h"
#include "main/placement/events/documentevent.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/project/undorecorder.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/terminal.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::int32_t kLineKind = 1;
constexpr std::int32_t kPointKind = 3;
constexpr std::int32_t kOtherPointKind = 4; // both are connection-point objects
constexpr std::int32_t kSymbolKind = 5;
constexpr std::int32_t kSymbolDesignKind = 6;
constexpr std::int32_t kIgnoredKind = 8;
constexpr std::int32_t kClampKind = 18;
constexpr std::int32_t kGeneralViewKind = 31;
constexpr std::int32_t kNumberTableKind = 40;
// The host's 2D state that tells a move of library objects is under way.
constexpr std::int32_t kMoveState = 8;

bool ReturnsTrue(BaseEvent&, const QVariantList&)
{
    return true;
}

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

bool IsContainer(const Draxon::IDrawingObject& object)
{
    return object.Type() == Draxon::EObjType::Macro || object.Type() == Draxon::EObjType::Group;
}

// Asks whether a general view that has copies may go with them; true when it has none, is a
// copy itself, or the user says Yes.
bool MayDeleteGeneralView(std::uint32_t nID, const QString& sQuestion)
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    auto* pView = pProject ? dynamic_cast<CUGOE7*>(pProject->GetMacroObject(
                                 std::int32_t(nID), std::uint32_t(kGeneralViewKind)))
                           : nullptr;
    if (!pView || pView->IsDuplicate())
        return true;
    CUGOE7Container& views = pProject->GetUGOE7Container();
    QString sDesignation;
    std::size_t nCopies = 0;
    if (const CApparatus* pApparatus = pView->GetApparatus()) {
        nCopies = views.GetCopyUGOsOfApparatusView(pApparatus, pView->GetViewNumber()).size();
        sDesignation = pApparatus->GetFullBCO().GetFullText();
    } else if (const CTerminal* pTerminal = pView->GetTerminal()) {
        nCopies = views.GetCopyUGOsOfTerminalView(pTerminal, pView->GetViewNumber()).size();
        sDesignation = pTerminal->GetDesignation();
    }
    if (nCopies == 0)
        return true;
    return VXWin::CMessageBoxService::Show(
               QStringLiteral("Общий вид %1 является базовым для %2 дубликатов.\nЕго удаление "
                              "повлечет за собой удаление дубликатов.\n%3")
                   .arg(sDesignation)
                   .arg(nCopies)
                   .arg(sQuestion),
               QStringLiteral("Предупреждение"), VXWin::EMsgButtons::YesNo,
               VXWin::EMsgIcon::Question, 0, GetDraxonMainWindow()) == VXWin::EMsgResult::Yes;
}

// Drops the entry that the library keeps for the object in the active sheet's storage.
void DropStoredData(const Draxon::IDrawingObject& object)
{
    std::int32_t nKind = 0;
    std::int32_t nExtra = 0;
    const std::uint32_t nID = GetLibraryAttribute(object.Reference(), &nKind, &nExtra);
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet();
    if ((nID != 0 || nKind != 0 || nExtra != 0) && pSheet)
        pSheet->GetStorage().RemoveEntry(nKind, nExtra, nID);
}

} // namespace

Object2DEvent::Object2DEvent(Draxon::IConnectionPoints* pSource, const Draxon::IDocument* pDocument,
                             std::int32_t nObjectType)
    : BaseEvent(Draxon::kObject2DEventIid, pSource, pDocument, nObjectType)
{
}

const std::vector<BaseEvent::SHandlerRow>& Object2DEvent::Handlers() const
{
    static const auto self = [](BaseEvent& sink) -> Object2DEvent& {
        return static_cast<Object2DEvent&>(sink);
    };
    static const std::vector<SHandlerRow> rows{
        {2,
         {QMetaType::UInt},
         [](BaseEvent& s, const QVariantList& a) { return self(s).OnDeleteCheck(a[0].toUInt()); }},
        {3,
         {QMetaType::UInt},
         [](BaseEvent& s, const QVariantList& a) { return self(s).OnDeleted(a[0].toUInt()); }},
        {4,
         {QMetaType::UInt},
         [](BaseEvent& s, const QVariantList&) { return self(s).OnCopyOrMove(); }},
        {5, {QMetaType::UInt}, &ReturnsTrue},
        {9, {QMetaType::UInt}, &ReturnsTrue},
        // The start of a transformation is only heard.
        {10, {QMetaType::UInt}, &ReturnsTrue},
        {16,
         {QMetaType::UInt},
         [](BaseEvent&, const QVariantList&) {
             AutoSaveLock::Take();
             return true;
         }},
        {17,
         {QMetaType::UInt},
         [](BaseEvent&, const QVariantList&) {
             AutoSaveLock::Release();
             return true;
         }},
        {18,
         {QMetaType::UInt},
         [](BaseEvent&, const QVariantList&) {
             CUndoRecorder::Instance().SetPendingChange(true);
             return true;
         }},
        {20,
         {QMetaType::UInt},
         [](BaseEvent& s, const QVariantList& a) { return self(s).OnChangeCheck(a[0].toUInt()); }},
    };
    return rows;
}

bool Object2DEvent::OnDeleteCheck(std::uint32_t nReference)
{
    Draxon::IDocument* pActive = ActiveHostDocument();
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pActive || !pObject)
        return true;
    std::int32_t nKind = 0;
    const std::uint32_t nID = IsContainer(*pObject) ? 0 : GetLibraryAttribute(nReference, &nKind);
    if (nID == 0)
        return CheckSelectionDeletion();
    bool bMayGo = true;
    if (nKind == kSymbolDesignKind)
        bMayGo = false;
    else if (nKind == kGeneralViewKind)
        bMayGo = MayDeleteGeneralView(nID, QStringLiteral("Удалить общий вид и дубликаты?"));
    if (!bMayGo)
        pActive->Select(pObject, false);
    return bMayGo;
}

bool Object2DEvent::CheckSelectionDeletion()
{
    m_generalViews.clear();
    Draxon::IDocument* pActive = ActiveHostDocument();
    const bool bProject = CProjectContainer::Instance().GetActiveProject() != nullptr;
    std::vector<Draxon::IDrawingObject*> points;
    std::vector<Draxon::IDrawingObject*> others;
    for (Draxon::IDrawingObject* pObject : pActive->Selection()) {
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(pObject->Reference(), &nKind);
        if (nKind == kGeneralViewKind) {
            m_generalViews.push_back(std::uint64_t(pObject->Reference()) << 32 | nID);
            continue;
        }
        (nKind == kPointKind && nID != 0 && bProject ? points : others).push_back(pObject);
        pActive->Select(pObject, false);
    }
    // General views keep their places; the points follow them, then the rest.
    for (const auto* pList : {&points, &others})
        for (Draxon::IDrawingObject* pObject : *pList)
            pActive->Select(pObject, true);
    for (const std::uint64_t nEntry : m_generalViews)
        if (!MayDeleteGeneralView(std::uint32_t(nEntry),
                                  QStringLiteral("Удалить УГО и дубликаты?")))
            return false;
    return true;
}

bool Object2DEvent::OnDeleted(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return true;
    DropStoredData(*pObject);
    // A container's objects go with it.
    if (IsContainer(*pObject))
        for (const Draxon::IDrawingObject* pChild : pObject->Children())
            DropStoredData(*pChild);
    return true;
}

bool Object2DEvent::OnCopyOrMove()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pActive)
        return true;
    // Set back once the move has been taken into the model.
    pApp->SetState(kMoveState, 1);
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    if (!pProject)
        return true;
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    std::vector<std::uint32_t> points, symbols, clamps, lines, buses;
    std::map<std::uint32_t, CLineBase*> plugInLines;
    const auto note = [](std::vector<std::uint32_t>& list, std::uint32_t nReference) {
        if (std::ranges::find(list, nReference) == list.end())
            list.push_back(nReference);
    };
    for (Draxon::IDrawingObject* pObject : pActive->Selection()) {
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(pObject->Reference(), &nKind);
        CMacroObject* pMacro =
            nID == 0 || nKind == kIgnoredKind
                ? nullptr
                : pProject->GetMacroObject(std::int32_t(nID), std::uint32_t(nKind));
        if (!pMacro)
            continue;
        pActive->Select(pObject, false);
        const std::uint32_t nReference = pObject->Reference();
        if (nKind == kPointKind || nKind == kOtherPointKind) {
            points.push_back(nReference);
        } else if (auto* pLine = nKind == kLineKind ? dynamic_cast<CLineBase*>(pMacro) : nullptr) {
            if (pLine->GetLineKind() == CLineBase::kBus)
                buses.push_back(nReference);
            else if (pLine->GetLineKind() != CLineBase::kPlugIn)
                lines.push_back(nReference);
        } else if (nKind == kClampKind) {
            clamps.push_back(nReference);
        } else if (nKind == kNumberTableKind) {
            // Not selected again.
        } else if (auto* pSymbol = nKind == kSymbolKind ? dynamic_cast<CUGOE3*>(pMacro) : nullptr) {
            // A plugged symbol goes with its partners, and their plug-in lines with them.
            std::map<std::uint32_t, CUGOE3*> group;
            pProject->GetUGOE3Container().CollectPlugInPartners(*pSymbol, pSheet, group,
                                                                plugInLines);
            if (group.empty())
                note(symbols, nReference);
            for (const auto& [nSymbol, pPartner] : group)
                if (const std::uint32_t nHost = FindHostObject(kSymbolKind, 0, nSymbol, true))
                    note(symbols, nHost);
        } else {
            symbols.push_back(nReference);
        }
    }
    for (const auto* pList : {&points, &symbols, &clamps, &lines, &buses})
        for (const std::uint32_t nReference : *pList)
            if (Draxon::IDrawingObject* pObject = HostDrawingObject(nReference))
                pActive->Select(pObject, true);
    for (const auto& [nLine, pLine] : plugInLines)
        if (Draxon::IDrawingObject* pObject =
                HostDrawingObject(FindHostObject(kLineKind, 0, nLine, true)))
            pActive->Select(pObject, true);
    // Points without a line to carry them stay behind.
    if (lines.empty() && buses.empty())
        for (const std::uint32_t nReference : points)
            if (Draxon::IDrawingObject* pObject = HostDrawingObject(nReference))
                pActive->Select(pObject, false);
    return true;
}

bool Object2DEvent::OnChangeCheck(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return true;
    bool bLibrary = GetLibraryAttribute(nReference) != 0;
    if (!bLibrary && IsContainer(*pObject))
        for (const Draxon::IDrawingObject* pChild : pObject->Children())
            if ((bLibrary = GetLibraryAttribute(pChild->Reference()) != 0))
                break;
    if (!bLibrary)
        return true;
    if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
        pApp->MessageBox(QStringLiteral("Команда может быть применена только к объектам "
                                        "Draxon-График."),
                         QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::None);
    return false;
}

bool AdviseObject2DEvent(Draxon::IDocument* pDocument, std::int32_t nObjectType)
{
    if (!pDocument || FindEventSink(Draxon::kObject2DEventIid, pDocument, nObjectType))
        return false;
    Draxon::IConnectionPoints* pSource = pDocument->ObjectEvents(nObjectType);
    if (!pSource)
        return false;
    AdviseDocumentEvents(pDocument);
    return CreateEventSink<Object2DEvent>(pSource, pDocument, nObjectType)->Connect() != 0;
}
