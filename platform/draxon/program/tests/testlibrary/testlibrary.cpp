// A small application library for the host's tests: it learns the host's application object
// from LibInterfaceNotifyEntry and, like the main library, posts its command to the frame when
// it starts, cancels a running command by Escape to the frame when another one is chosen, and
// runs again by posting its command to the main window (continuous mode). Command 6 edits the
// texts the user picks; command 8 places a bracket, the library's object with handles. Command 5
// fails by throwing, which a library must never do, to show that the host survives it. Its message
// hook and its subclass of the main window record the key messages they see (DraxonTestKeys); the
// subclass takes F2 and passes every other message on.

#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/libraryexports.h"

#include "bracket.h"
#include "draxontestlib_export.h"

#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace {

using namespace Draxon;

constexpr std::uint32_t kWmKeyDown = 0x0100;
constexpr std::uint32_t kWmKeyUp = 0x0101;
constexpr std::uint64_t kVkEscape = 0x1B;
constexpr std::uint64_t kVkF2 = 0x71;

IApplication* g_pApplication = nullptr;
std::int32_t g_nRunning = 0;
std::int32_t g_nCursorX = 0;
std::int32_t g_nCursorY = 0;
std::uint64_t g_nHook = 0;
std::string g_keys;

void RecordKey(const char* szWho, const VXWin::SMessage& msg)
{
    if (msg.nMessage != kWmKeyDown && msg.nMessage != kWmKeyUp)
        return;
    g_keys += std::string(szWho) + (msg.nMessage == kWmKeyDown ? " down " : " up ") +
              std::to_string(msg.wParam);
    if (VXWin::IsKeyDown(0x11))
        g_keys += " ctrl";
    if (VXWin::IsKeyDown(0x10))
        g_keys += " shift";
    g_keys += '\n';
}

void WatchKeys()
{
    if (g_nHook == 0)
        g_nHook = VXWin::SetMessageHook([](VXWin::SMessage& msg) {
            RecordKey("hook", msg);
            return true;
        });
    VXWin::SubclassWindow(g_pApplication->MainWindow(),
                          [](const VXWin::SMessage& msg, const VXWin::FnPrevious& previous) {
                              RecordKey("subclass", msg);
                              if (msg.nMessage == kWmKeyDown && msg.wParam == kVkF2)
                                  return std::int64_t(0);
                              return previous(msg);
                          });
}

VXWin::HWnd ActiveFrame()
{
    IDocument* pDocument = g_pApplication->ActiveDocument();
    return pDocument ? pDocument->FrameWindow(0) : 0;
}

CObjectData Object(EObjType eType, std::vector<QPointF> points, QString sText = {})
{
    CObjectData data;
    data.eType = eType;
    data.points = std::move(points);
    data.sText = std::move(sText);
    data.dHeight = data.sText.isEmpty() ? 0 : 5;
    return data;
}

// Segment by two points; runs again until a point is cancelled.
bool PlaceSegment(IDocument& document)
{
    QPointF first;
    QPointF second;
    if (!document.RequestPoint(QStringLiteral("Первая точка отрезка"), first) ||
        !document.RequestPoint(QStringLiteral("Вторая точка отрезка"), second))
        return false;
    document.AddObject(Object(EObjType::Segment, {first, second}));
    return true;
}

// Hears the cursor of a point request.
class CCursorSink final : public IEventSink
{
public:
    bool Invoke(std::int32_t nDispId, const QVariantList& arguments) override
    {
        if (nDispId == 1 && arguments.size() == 4 && arguments[3].toBool())
            ++nMoves;
        return true;
    }
    int nMoves = 0;
};

// A segment by two points of one interactive request; a text tells how many cursor moves the
// request reported.
void PlaceFollowedSegment(IDocument& document)
{
    const std::unique_ptr<IPointRequest> pRequest = dr2dNewPointRequest(&document, 1);
    IProcess2D* pProcess = pRequest->Process();
    CCursorSink sink;
    const std::uint32_t nCookie = pProcess->Advise(kProcess2DEventIid, &sink);
    pProcess->SetPrompt(QStringLiteral("Точка отрезка"));
    std::vector<QPointF> points;
    while (points.size() < 2) {
        bool bFixed = false;
        pProcess->SetRunSwitch(true);
        pProcess->Run(true, 0, bFixed);
        if (pProcess->IsCancelled())
            break;
        points.emplace_back(pRequest->X(), pRequest->Y());
    }
    pProcess->Unadvise(nCookie);
    if (points.size() < 2)
        return;
    document.AddObject(Object(EObjType::Segment, points));
    document.AddObject(
        Object(EObjType::Text, {points.back()}, QStringLiteral("курсор %1").arg(sink.nMoves)));
}

void PlaceMark(IDocument& document)
{
    if (g_pApplication->MessageBox(QStringLiteral("Поставить метку?"), QStringLiteral("Метка"),
                                   VXWin::EMsgButtons::YesNo,
                                   VXWin::EMsgIcon::Question) != VXWin::EMsgResult::Yes)
        return;
    QPointF point;
    if (document.RequestPoint(QStringLiteral("Точка метки"), point))
        document.AddObject(Object(EObjType::Text, {point}, QStringLiteral("Метка")));
}

// Picks texts and edits each with the host's editor until a point is cancelled.
void EditTexts(IDocument& document)
{
    QPointF point;
    while (document.RequestPoint(QStringLiteral("Выберите текст"), point))
        if (IDrawingObject* pObject = dr2dObjectAt(&document, point, 1.0);
            pObject && pObject->Type() == EObjType::Text)
            dr2dEditText(&document, pObject);
}

void PlaceBracket(IDocument& document)
{
    QPointF point;
    const ILibrary* pSelf = g_pApplication->Libraries().ItemByName(QStringLiteral("DraxonTest"));
    if (pSelf && document.RequestPoint(QStringLiteral("Точка уголка"), point))
        DraxonTest::AddBracket(document, point, QFileInfo(pSelf->FileName()).fileName());
}

// Like the library's timers: the tick does no work itself, it asks the host to run command 3.
void StartSheetTimer()
{
    VXWin::SetTimer(0, 0, 10, [](VXWin::HWnd hWnd, std::uint32_t nId) {
        VXWin::KillTimer(hWnd, nId);
        VXWin::PostMessage(g_pApplication->MainWindow(), VXWin::kWmCommand, 3, 0);
    });
}

bool Run(std::int32_t nCommand)
{
    if (nCommand == 3) {
        g_pApplication->AddDocument(EDocKind::Sheet);
        return false;
    }
    if (nCommand == 4) {
        StartSheetTimer();
        return false;
    }
    if (nCommand == 5)
        throw std::runtime_error("сбой команды");
    IDocument* pDocument = g_pApplication->ActiveDocument();
    if (!pDocument)
        return false;
    if (nCommand == 1)
        return PlaceSegment(*pDocument);
    if (nCommand == 2)
        PlaceMark(*pDocument);
    if (nCommand == 6)
        EditTexts(*pDocument);
    if (nCommand == 7)
        PlaceFollowedSegment(*pDocument);
    if (nCommand == 8)
        PlaceBracket(*pDocument);
    return false;
}

} // namespace

extern "C" {

DRAXONTESTLIB_EXPORT const char* LIBRARYNAME()
{
    return "DraxonTest";
}

DRAXONTESTLIB_EXPORT const char* DisplayLibraryName()
{
    return "Проверка";
}

DRAXONTESTLIB_EXPORT std::int32_t LIBRARYID()
{
    return 8000;
}

DRAXONTESTLIB_EXPORT std::int32_t LibToolBarId(std::int32_t nBar, std::int32_t nFlag)
{
    return nBar == 0 || nFlag != 0 ? -1 : 105;
}

DRAXONTESTLIB_EXPORT std::int32_t LibraryBmpBeginID(std::int32_t nKind)
{
    return nKind == 0 ? 1000 : 0;
}

DRAXONTESTLIB_EXPORT std::int32_t LibInterfaceNotifyEntry(IApplication* pApplication)
{
    g_pApplication = pApplication;
    WatchKeys();
    return 0;
}

DRAXONTESTLIB_EXPORT void LIBRARYENTRY(std::int32_t nCommand)
{
    if (!g_pApplication)
        return;
    if (g_nRunning != 0) {
        VXWin::PostMessage(ActiveFrame(), kWmKeyDown, kVkEscape, 0);
        return;
    }
    if (const VXWin::HWnd hFrame = ActiveFrame())
        VXWin::PostMessage(hFrame, VXWin::kWmCommand, static_cast<std::uint64_t>(nCommand), 0);
    g_nRunning = nCommand;
    const bool bAgain = Run(nCommand);
    g_nRunning = 0;
    if (bAgain)
        VXWin::PostMessage(g_pApplication->MainWindow(), VXWin::kWmCommand,
                           static_cast<std::uint64_t>(nCommand), 0);
}

// The key messages seen so far, one a line: "hook down 90 ctrl shift", "subclass up 16".
DRAXONTESTLIB_EXPORT const char* DraxonTestKeys()
{
    return g_keys.c_str();
}

// Hot-point objects of brackets only; no external objects.
DRAXONTESTLIB_EXPORT void LibObjInterfaceEntry(std::int32_t nKind, std::int32_t nType,
                                               void** ppObject)
{
    if (!ppObject)
        return;
    IDocument* pDocument = g_pApplication ? g_pApplication->ActiveDocument() : nullptr;
    *ppObject = nKind == 1 && nType == DraxonTest::kBracketType && pDocument
                    ? DraxonTest::NewBracketHotPoints(*pDocument)
                    : nullptr;
}

// The bracket hot-point objects that the host holds.
DRAXONTESTLIB_EXPORT std::int32_t DraxonTestLiveHotPoints()
{
    return DraxonTest::LiveBracketHotPoints();
}

// Type 0: the point of the object (kind, id) is (kind, id) itself; type 1: the last cursor
// position; -5 for any other type.
DRAXONTESTLIB_EXPORT std::int32_t GetSpecPoint(std::uint32_t nKind, std::uint32_t nId,
                                               std::int32_t nType, const char16_t*,
                                               std::uint32_t nIndex, double* pX, double* pY)
{
    if (nType != 0 && nType != 1)
        return -5;
    if (pX)
        *pX = nType == 0 ? static_cast<double>(nKind) : g_nCursorX;
    if (pY)
        *pY = nType == 0 ? static_cast<double>(nId) : g_nCursorY;
    return static_cast<std::int32_t>(nIndex);
}

DRAXONTESTLIB_EXPORT void LINECALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    g_nCursorX = nX;
    g_nCursorY = nY;
}
}
