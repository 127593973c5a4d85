#include "main/placement/events/documentevent.h"

#include "main/entry/host/autosavelock.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/librarycopy.h"
#include "main/placement/events/applicationevent.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetwork.h"
#include "main/projmanager/managermessages.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/namedevent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::int32_t kNotInLibraryDocuments[] = {10132, 10133, 10134, 10141};
constexpr std::int32_t kCopy = 57634;
constexpr std::int32_t kCut = 57635;
constexpr std::int32_t kPaste = 57637;

const QString kOnlyPlainObjects =
    QStringLiteral("Команда может быть применена только к объектам Draxon-График.");

bool IsPlainObjectsCommand(std::int32_t nCommand)
{
    return (nCommand >= 10123 && nCommand <= 10131) || nCommand == 10135 || nCommand == 10136;
}

bool NoProjectSheet()
{
    return CProjectContainer::Instance().GetActiveSheet() == nullptr;
}

void HostMessage(const QString& sText)
{
    if (Draxon::IDraxonObject* pHost = GetDraxonObject())
        pHost->Message(sText);
}

void StopHostCommand()
{
    if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
        pApp->StopCommand();
}

void PostToProjectManager(PMMessages::EMessage message)
{
    if (const std::uint64_t hManager = CProjectContainer::Instance().GetProjectManagerWindow())
        VXWin::PostMessage(VXWin::HWnd(hManager), PMMessages::Number(message), 0, 0);
}

// The sheet of an open project whose drawing the host document is; null for another document.
CSheetBase* ProjectSheetOf(const Draxon::IDocument* pDocument)
{
    const QString sPath = pDocument->PathName();
    std::vector<CSheetBase*> sheets;
    for (const auto& pProject : CProjectContainer::Instance().GetProjects())
        for (const auto& pDoc : pProject->GetDocuments().GetDocuments()) {
            sheets.clear();
            pDoc->GetSheets(sheets);
            for (CSheetBase* pSheet : sheets)
                if (pSheet->GetHostDocument() == pDocument ||
                    (!sPath.isEmpty() && pSheet->GetFilePath() == sPath))
                    return pSheet;
        }
    return nullptr;
}

// The paste guard: a paste that another one is still handling is left to the host. The named
// objects of this layer belong to the current user alone.
class CPasteGuard
{
public:
    static constexpr const char* kName = "VXBusyPasteEvent";

    // False when the guard is taken by a paste in progress.
    bool Take()
    {
        const QString sName = QString::fromLatin1(kName);
        m_pEvent = VXWin::CNamedEvent::Open(sName);
        if (!m_pEvent) {
            m_pEvent = VXWin::CNamedEvent::Create(sName, true, false);
            // The event lives on for the rest of the process, as the first paste made it.
            Keeper() = VXWin::CNamedEvent::Open(sName);
        } else if (m_pEvent->Wait(1) != VXWin::EWaitResult::Signalled) {
            m_pEvent.reset();
            return false;
        }
        if (m_pEvent)
            m_pEvent->Reset();
        return true;
    }
    ~CPasteGuard()
    {
        if (m_pEvent)
            m_pEvent->Set();
    }

private:
    static std::unique_ptr<VXWin::CNamedEvent>& Keeper()
    {
        static std::unique_ptr<VXWin::CNamedEvent> pKeeper;
        return pKeeper;
    }
    std::unique_ptr<VXWin::CNamedEvent> m_pEvent;
};

} // namespace

DocumentEvent::DocumentEvent(Draxon::IDocument* pDocument)
    : BaseEvent(Draxon::kDocumentEventIid, pDocument ? &pDocument->DocumentEvents() : nullptr,
                pDocument, -1),
      m_pDocument(pDocument)
{
}

DocumentEvent::~DocumentEvent()
{
    ReleaseCommandLock();
}

const std::vector<BaseEvent::SHandlerRow>& DocumentEvent::Handlers() const
{
    static const auto self = [](BaseEvent& sink) -> DocumentEvent& {
        return static_cast<DocumentEvent&>(sink);
    };
    static const std::vector<SHandlerRow> rows{
        {1, {}, [](BaseEvent& s, const QVariantList&) { return self(s).OnCloseDocument(); }},
        {2, {}, [](BaseEvent& s, const QVariantList&) { return self(s).OnDocumentClosed(); }},
        {9,
         {QMetaType::Int},
         [](BaseEvent& s, const QVariantList& a) { return self(s).OnCommandStart(a[0].toInt()); }},
        {10,
         {QMetaType::Int},
         [](BaseEvent& s, const QVariantList&) { return self(s).OnCommandEnd(); }},
    };
    return rows;
}

void DocumentEvent::ReleaseCommandLock()
{
    if (std::exchange(m_bCommandLock, false))
        AutoSaveLock::Release();
}

bool DocumentEvent::OnCloseDocument()
{
    CSheetBase* pSheet = m_pDocument ? ProjectSheetOf(m_pDocument) : nullptr;
    if (!pSheet)
        return true; // not a project document: the host closes it
    // Every project document closes through the project manager, the active sheet's as well as
    // another one's, which the message names.
    const std::uint64_t nSheet =
        pSheet == CProjectContainer::Instance().GetActiveSheet() ? 0 : PutSheetWork(pSheet);
    static const std::uint32_t nBeginClose =
        VXWin::RegisterWindowMessage(QStringLiteral("WM_VX_BEGINCLOSEDOCUMENT"));
    if (VXWin::PostMessage(GetDraxonMainWindow(), nBeginClose, nSheet, 0))
        return false;
    // Without a window to take the message the host closes the document itself.
    TakeSheetWork(nSheet);
    return true;
}

bool DocumentEvent::OnDocumentClosed()
{
    // A command that closed the document ends without its end event.
    ReleaseCommandLock();
    const Draxon::IHostObject* pOwner = Owner();
    DetachEventSinks(QUuid(), pOwner, -1); // this sink is gone now
    return true;
}

bool DocumentEvent::OnCommandStart(std::int32_t nCommand)
{
    // Every host command runs under the autosave lock until its end; a command whose end did not
    // come gives its lock back here.
    ReleaseCommandLock();
    AutoSaveLock::Take();
    m_bCommandLock = true;
    const bool bNoSheet = NoProjectSheet();
    if (std::ranges::find(kNotInLibraryDocuments, nCommand) != std::end(kNotInLibraryDocuments)) {
        if (bNoSheet) {
            LibraryCopyFlag() = false;
        } else {
            HostMessage(QStringLiteral("Команда не может быть применена в документах Voltrix."));
            StopHostCommand();
        }
    } else if (IsPlainObjectsCommand(nCommand)) {
        if (bNoSheet) {
            LibraryCopyFlag() = false;
        } else if (SelectionHasLibraryObjects()) {
            HostMessage(QStringLiteral("Команда может быть применена только к объектам Draxon - "
                                       "График."));
            StopHostCommand();
        }
    } else if (nCommand == kCopy) {
        if (!bNoSheet && SelectionHasLibraryObjects()) {
            StopHostCommand();
            PostToProjectManager(PMMessages::kCopy);
        } else {
            LibraryCopyFlag() = false;
        }
    } else if (nCommand == kPaste) {
        CPasteGuard guard;
        if (!guard.Take())
            return true;
        if (!bNoSheet && LibraryCopyFlag()) {
            StopHostCommand();
            PostToProjectManager(PMMessages::kPaste);
        }
    } else if (nCommand == kCut) {
        if (!bNoSheet && SelectionHasLibraryObjects()) {
            HostMessage(kOnlyPlainObjects);
            StopHostCommand();
        } else {
            LibraryCopyFlag() = false;
        }
    }
    ResetHostObjectCache();
    return true;
}

bool DocumentEvent::OnCommandEnd()
{
    ReleaseCommandLock();
    ResetHostObjectCache();
    return true;
}

DocumentFrameEvent::DocumentFrameEvent(Draxon::IConnectionPoints* pFrame,
                                       const Draxon::IDocument* pDocument)
    : BaseEvent(Draxon::kDocumentFrameEventIid, pFrame, pDocument, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& DocumentFrameEvent::Handlers() const
{
    static const std::vector<SHandlerRow> rows{
        {3,
         {QMetaType::Short, QMetaType::Short, QMetaType::Int, QMetaType::Int},
         [](BaseEvent&, const QVariantList& a) {
             return !(a[0].toInt() == 1 && a[1].toInt() == 2);
         }},
        {8,
         {EventArgumentType<Draxon::IDocument*>()},
         [](BaseEvent& s, const QVariantList& a) {
             return static_cast<DocumentFrameEvent&>(s).OnSheetsLaidOut(
                 a[0].value<Draxon::IDocument*>());
         }},
    };
    return rows;
}

bool DocumentFrameEvent::OnSheetsLaidOut(Draxon::IDocument* pLaidOut)
{
    if (!pLaidOut)
        return true;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pActive || !pActive->LayoutSheetEvents())
        return false;
    std::vector<CFormatRect>& rectangles = EventSheetRectangles();
    rectangles.clear();
    std::array<double, 6> c{};
    for (int i = 0; i < pActive->LayoutSheetCount(); ++i)
        if (pLaidOut->LayoutSheetExtent(i, c))
            rectangles.push_back({c[0], c[4], c[3], c[1]}); // left, top, right, bottom
    return true;
}

bool AdviseDocumentFrameEvent(Draxon::IConnectionPoints* pFrame, const Draxon::IDocument* pDocument)
{
    if (!pFrame)
        return false;
    if (FindEventSink(Draxon::kDocumentFrameEventIid, pDocument, -1))
        return true;
    return CreateEventSink<DocumentFrameEvent>(pFrame, pDocument)->Connect() != 0;
}

bool AdviseDocumentEvents(Draxon::IDocument* pDocument)
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr)
        if (Draxon::IConnectionPoints* pFrame = pActive->FrameEvents(0))
            AdviseDocumentFrameEvent(pFrame, pDocument);
    if (!pDocument)
        return false;
    if (FindEventSink(Draxon::kDocumentEventIid, pDocument, -1))
        return true;
    return CreateEventSink<DocumentEvent>(pDocument)->Connect() != 0;
}

bool SelectionHasLibraryObjects()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pActive || !pActive->SelectionManager())
        return false;
    const std::vector<Draxon::IDrawingObject*> selected = pActive->Selection();
    return std::ranges::any_of(selected, [](const Draxon::IDrawingObject* pObject) {
        return GetLibraryAttribute(pObject->Reference()) != 0;
    });
}
