#include "platform/draxon/program/scriptrunner.h"

#include "platform/core/printable.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/draxonobject.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/draxon/program/hotpointscript.h"
#include "platform/draxon/program/polylinetool.h"
#include "platform/draxon/program/selectiontool.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace Draxon {

namespace {

const QEvent::Type kIdleCheck = static_cast<QEvent::Type>(QEvent::registerEventType());
// Libraries that restart their command after every cancel are given up on after this many.
constexpr int kMaxCancels = 100;
// How near (millimetres) a `click` must come to an object to select it.
constexpr double kClickTolerance = 2.0;
constexpr int kSettlePasses = 3;

QString AnswerName(VXWin::EMsgResult eAnswer)
{
    using VXWin::EMsgResult;
    switch (eAnswer) {
    case EMsgResult::Ok:
        return QStringLiteral("ok");
    case EMsgResult::Cancel:
        return QStringLiteral("cancel");
    case EMsgResult::Abort:
        return QStringLiteral("abort");
    case EMsgResult::Retry:
        return QStringLiteral("retry");
    case EMsgResult::Ignore:
        return QStringLiteral("ignore");
    case EMsgResult::Yes:
        return QStringLiteral("yes");
    case EMsgResult::No:
        return QStringLiteral("no");
    }
    return QString();
}

// Texts of the library and the script are printed as they stand, save what does not print.
QString Quoted(const QString& s)
{
    return QLatin1Char('"') + VXText::Printable(s) + QLatin1Char('"');
}

} // namespace

CScriptRunner::CScriptRunner(CHostSession& session, std::vector<SStep> steps, const QDir& outDir,
                             QTextStream& out)
    : m_session(session), m_steps(std::move(steps)), m_outDir(outDir), m_out(out)
{
    m_session.Input().SetObserver([this] {
        ReportBoxes(); // a box may have come before the request
        if (m_session.Input().IsWaiting())
            m_out << "prompt " << Quoted(m_session.Input().Prompt()) << Qt::endl;
    });
    m_session.HotPoints().SetObserver(
        [this] { HotPointScript::PrintHandles(m_session.HotPoints(), m_out); });
}

CScriptRunner::~CScriptRunner()
{
    m_session.Input().SetObserver(nullptr);
    m_session.HotPoints().SetObserver(nullptr);
}

int CScriptRunner::Run()
{
    VXWin::CMessageBoxService::Clear();
    VXWin::CDialogService::Clear();
    PostIdleCheck();
    m_loop.exec();
    return m_nStatus;
}

void CScriptRunner::PostIdleCheck()
{
    // Low priority: it arrives only after every message posted before it and while it waited.
    QCoreApplication::postEvent(this, new QEvent(kIdleCheck), Qt::LowEventPriority);
}

bool CScriptRunner::event(QEvent* pEvent)
{
    if (pEvent->type() != kIdleCheck)
        return QObject::event(pEvent);
    OnIdle();
    return true;
}

void CScriptRunner::OnIdle()
{
    // Messages posted while others were delivered wait for the next pass of the event loop: a
    // step waits a few passes, so what a key or command posted on its way is delivered first.
    if (m_nSettlePasses++ < kSettlePasses) {
        PostIdleCheck();
        return;
    }
    m_nSettlePasses = 0;
    ReportBoxes();
    if (!m_bStopping && m_nNext == m_steps.size()) {
        if (m_session.Input().IsWaiting())
            Fail(m_steps.empty() ? 0 : m_steps.back().nLine,
                 QStringLiteral("сценарий кончился, а библиотека ждёт точку"));
        if (m_session.HotPoints().IsDragging())
            Fail(m_steps.back().nLine,
                 QStringLiteral("сценарий кончился, а точка объекта перетаскивается"));
        if (!m_answers.empty())
            Fail(m_steps.back().nLine,
                 QStringLiteral("не понадобилось ответов на сообщения: %1").arg(m_answers.size()));
        if (VXWin::CDialogService::PendingAnswers() > 0)
            Fail(m_steps.back().nLine, QStringLiteral("не понадобилось ответов на диалоги: %1")
                                           .arg(VXWin::CDialogService::PendingAnswers()));
        m_bStopping = true;
    }
    if (m_bStopping) {
        // A library waiting in its modeless window's loop ends it now; a drag left open is
        // cancelled while its document is still there.
        CDraxonObject::Instance().EndModelessLoops();
        m_session.HotPoints().Drop();
        // Let the library unwind a command that still waits, then end.
        if (!m_session.Input().IsWaiting()) {
            m_loop.exit();
        } else if (m_nCancels++ < kMaxCancels) {
            m_session.Input().Cancel();
            PostIdleCheck();
        } else {
            // Ends every event loop, the requests' too.
            QCoreApplication::exit(m_nStatus);
            m_loop.exit();
        }
        return;
    }
    const SStep& step = m_steps[m_nNext++];
    // A button of a library window may wait for the user's points: the steps that answer them
    // go on meanwhile.
    const bool bMayWait = step.eKind == EStep::Window;
    if (bMayWait)
        PostIdleCheck();
    try {
        Execute(step);
    } catch (const CVXError& error) {
        Fail(step.nLine, error.Message());
    } catch (const std::exception& error) {
        // Out of memory and the like end the script, never the program.
        Fail(step.nLine, QStringLiteral("сбой: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    if (!bMayWait)
        PostIdleCheck();
}

void CScriptRunner::Execute(const SStep& step)
{
    HotPointScript::CheckDuringDrag(m_session, step);
    CDocumentOperations& documents = m_session.Documents();
    switch (step.eKind) {
    case EStep::Command: {
        const std::int32_t nCommand =
            step.nCommand != 0 ? step.nCommand : m_session.CommandByText(step.sText);
        if (nCommand == 0)
            throw CVXError(
                errHostArgument,
                QStringLiteral("в меню библиотеки нет команды %1").arg(Quoted(step.sText)));
        m_out << "command " << nCommand << Qt::endl;
        m_session.ChooseCommand(nCommand);
        break;
    }
    case EStep::Point:
        if (!m_session.Input().IsWaiting())
            throw CVXError(errHostState, QStringLiteral("библиотека не ждёт точку"));
        m_out << "point " << step.point.x() << ' ' << step.point.y() << Qt::endl;
        m_session.Input().Answer(step.point);
        break;
    case EStep::Cursor:
        if (!m_session.Input().IsWaiting())
            throw CVXError(errHostState, QStringLiteral("библиотека не ждёт точку"));
        m_out << "cursor " << step.point.x() << ' ' << step.point.y() << Qt::endl;
        m_session.Application().MoveCursor(step.point);
        break;
    case EStep::Property: {
        const auto nValue = std::uint32_t(step.point.x());
        m_out << "property " << step.nControl << ' ' << nValue << Qt::endl;
        if (!m_session.Application().PropertyManager()->ChangeControl(step.nControl,
                                                                      QVariant::fromValue(nValue)))
            throw CVXError(errHostState,
                           QStringLiteral("на панели свойств нет элемента %1").arg(step.nControl));
        break;
    }
    case EStep::SpecPoint: {
        const FnGetSpecPoint fnSpecPoint = m_session.Library().SpecPoint();
        if (!fnSpecPoint)
            throw CVXError(errHostState, QStringLiteral("библиотека не даёт особых точек"));
        const auto& p = step.specPoint;
        double dX = 0, dY = 0;
        const std::int32_t nResult = fnSpecPoint(
            std::uint32_t(p[0]), std::uint32_t(p[1]), p[2],
            reinterpret_cast<const char16_t*>(step.sText.utf16()), std::uint32_t(p[3]), &dX, &dY);
        m_out << "specpoint " << nResult;
        if (nResult >= 0)
            m_out << ' ' << dX << ' ' << dY;
        m_out << Qt::endl;
        break;
    }
    case EStep::Escape:
        m_out << "escape" << Qt::endl;
        m_session.Windows().PostEscape();
        break;
    case EStep::Answer:
        VXWin::CMessageBoxService::QueueAnswer(step.eAnswer, step.bApplyToAll);
        m_answers.push_back(&step);
        break;
    case EStep::Dialog:
        VXWin::CDialogService::QueueAnswer(step.dialog);
        break;
    case EStep::New:
        documents.New(step.eDocKind);
        break;
    case EStep::Open:
        documents.Open(PathOf(step.sText));
        break;
    case EStep::Save: {
        if (!step.sText.isEmpty())
            m_outDir.mkpath(QFileInfo(PathOf(step.sText)).absolutePath());
        const IDocument& document =
            documents.Save(step.sText.isEmpty() ? QString() : PathOf(step.sText));
        m_out << "saved " << VXText::Printable(document.PathName()) << Qt::endl;
        break;
    }
    case EStep::Close:
        m_out << (documents.Close() ? "closed" : "kept open") << Qt::endl;
        break;
    case EStep::Stamp:
    case EStep::Layout:
        documents.Edit(step);
        break;
    case EStep::Render: {
        const QString sPath = PathOf(step.sText);
        m_outDir.mkpath(QFileInfo(sPath).absolutePath());
        documents.Render(sPath);
        m_out << "rendered " << VXText::Printable(sPath) << Qt::endl;
        break;
    }
    case EStep::Click:
        ExecuteClick(step);
        break;
    case EStep::Select:
        ExecuteSelect(step);
        break;
    case EStep::Key:
        ExecuteKey(step);
        break;
    case EStep::Window:
        ExecuteWindow(step);
        break;
    case EStep::Drag:
    case EStep::Release:
        HotPointScript::Run(m_session, step, m_out);
        break;
    case EStep::Polyline:
    case EStep::Rectangle:
        ExecutePolyline(step);
        break;
    case EStep::Move:
        m_out << "moved " << documents.Move(step.point) << Qt::endl;
        break;
    case EStep::Mirror:
        m_out << "mirrored " << documents.Mirror(step.point, step.point2) << Qt::endl;
        break;
    case EStep::Copy:
        m_out << (documents.Copy() ? "copied" : "not copied") << Qt::endl;
        break;
    case EStep::Cut:
        m_out << (documents.Cut() ? "cut" : "not cut") << Qt::endl;
        break;
    case EStep::Paste:
        m_out << (documents.Paste(step.point) ? "pasted" : "not pasted") << Qt::endl;
        break;
    }
}

void CScriptRunner::ExecutePolyline(const SStep& step)
{
    const bool bRectangle = step.eKind == EStep::Rectangle;
    const IDrawingObject& polyline = CPolylineTool::Draw(
        m_session.Documents().Active(),
        bRectangle ? CPolylineTool::Rectangle(step.point, step.point2) : step.vertices,
        bRectangle || step.bClosed);
    m_out << "drawn " << polyline.Reference() << Qt::endl;
    m_session.Changed();
}

void CScriptRunner::ExecuteClick(const SStep& step)
{
    m_out << "click " << step.point.x() << ' ' << step.point.y() << Qt::endl;
    CSelectionTool::SelectNearest(m_session.Documents().Active(), step.point, kClickTolerance,
                                  false);
    ReportSelection();
}

void CScriptRunner::ExecuteSelect(const SStep& step)
{
    m_out << "select " << step.point.x() << ' ' << step.point.y() << ' ' << step.point2.x() << ' '
          << step.point2.y() << Qt::endl;
    CSelectionTool::SelectInside(m_session.Documents().Active(),
                                 QRectF(step.point, step.point2).normalized(), false);
    ReportSelection();
}

void CScriptRunner::ExecuteKey(const SStep& step)
{
    const QString sKey = QKeySequence(step.key).toString(QKeySequence::PortableText);
    m_out << "key " << sKey << Qt::endl;
    if (!m_session.Keyboard().Stroke(step.key))
        throw CVXError(errHostArgument, QStringLiteral("клавиши %1 нет у библиотек").arg(sKey));
    // A library window that has the focus sees the key too, as it would under the user's hand.
    if (QWidget* pFocus = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, step.key.key(), step.key.keyboardModifiers());
        QKeyEvent release(QEvent::KeyRelease, step.key.key(), step.key.keyboardModifiers());
        QApplication::sendEvent(pFocus, &press);
        QApplication::sendEvent(pFocus, &release);
    }
}

void CScriptRunner::ExecuteWindow(const SStep& step)
{
    const QString& sCaption = step.dialog.sCaption;
    m_out << "window " << Quoted(sCaption) << Qt::endl;
    QWidget* pWindow = nullptr;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        const QString sTitle = pTop->windowTitle();
        // A window may add the name of what it shows after its caption.
        if (pTop->isVisible() &&
            (sTitle == sCaption || sTitle.startsWith(sCaption + QLatin1Char(' '))))
            pWindow = pTop;
    }
    if (!pWindow)
        throw CVXError(errHostState, QStringLiteral("нет окна %1").arg(Quoted(sCaption)));
    const QString sError = VXWin::CDialogService::Operate(*pWindow, step.dialog);
    if (!sError.isEmpty())
        throw CVXError(errHostArgument, sError);
}

void CScriptRunner::ReportSelection()
{
    m_out << "selected " << m_session.Documents().Active().Selection().size() << Qt::endl;
    m_session.Changed();
}

void CScriptRunner::ReportBoxes()
{
    ReportDialogs();
    const std::vector<VXWin::SMessageBox> shown = VXWin::CMessageBoxService::Shown();
    for (; m_nBoxesSeen < shown.size(); ++m_nBoxesSeen) {
        const VXWin::SMessageBox& box = shown[m_nBoxesSeen];
        m_out << "box " << Quoted(box.sCaption) << ' ' << Quoted(box.sText);
        if (!box.sHelpTopic.isEmpty())
            m_out << " help " << Quoted(box.sHelpTopic);
        m_out << " -> " << AnswerName(box.eAnswer) << (box.bApplyToAll ? " all" : "") << Qt::endl;
        const int nLine = m_nNext == 0 ? 0 : m_steps[m_nNext - 1].nLine;
        if (m_answers.empty()) {
            Fail(nLine, QStringLiteral("сообщение без ответа в сценарии"));
            continue;
        }
        const SStep& given = *m_answers.front();
        m_answers.pop_front();
        if (given.eAnswer != box.eAnswer)
            Fail(nLine, QStringLiteral("ответ %1 не кнопка этого сообщения")
                            .arg(AnswerName(given.eAnswer)));
        else if (given.bApplyToAll != box.bApplyToAll)
            Fail(nLine, QStringLiteral("в этом сообщении нет «Применить ко всем»"));
    }
}

void CScriptRunner::ReportDialogs()
{
    const std::vector<VXWin::SDialogRun> shown = VXWin::CDialogService::Shown();
    for (; m_nDialogsSeen < shown.size(); ++m_nDialogsSeen) {
        const VXWin::SDialogRun& run = shown[m_nDialogsSeen];
        m_out << "dialog " << Quoted(run.sCaption) << " -> " << (run.bAccepted ? "ok" : "cancel")
              << Qt::endl;
        if (!run.sError.isEmpty())
            Fail(m_nNext == 0 ? 0 : m_steps[m_nNext - 1].nLine, run.sError);
    }
}

void CScriptRunner::Fail(int nLine, const QString& sWhat)
{
    m_out << "error " << nLine << ": " << VXText::Printable(sWhat) << Qt::endl;
    m_nStatus = 1;
    m_bStopping = true;
}

QString CScriptRunner::PathOf(const QString& sPath) const
{
    return QFileInfo(m_outDir, sPath).absoluteFilePath();
}

} // namespace Draxon
