#pragma once

// Runs a batch script on the event loop. A step runs when the host is idle: every posted message
// has been delivered and the library either finished its command or waits for a point. What
// happens is printed: commands, prompts, points, message boxes with their answers, files written.

#include "platform/draxon/program/script.h"

#include <QDir>
#include <QEventLoop>
#include <QObject>
#include <QTextStream>

#include <deque>

namespace Draxon {

class CHostSession;

class CScriptRunner : public QObject
{
public:
    // Relative paths of the script resolve against outDir.
    CScriptRunner(CHostSession& session, std::vector<SStep> steps, const QDir& outDir,
                  QTextStream& out);
    ~CScriptRunner() override;
    // Runs every step; 0 when the script ran to its end without an error or an unexpected
    // message box, 1 otherwise.
    int Run();

protected:
    bool event(QEvent* pEvent) override;

private:
    void PostIdleCheck();
    void OnIdle();
    void Execute(const SStep& step);
    void ExecuteClick(const SStep& step);
    void ExecuteSelect(const SStep& step);
    void ExecuteKey(const SStep& step);
    void ExecutePolyline(const SStep& step);
    void ExecuteWindow(const SStep& step);
    void ReportSelection();
    void ReportBoxes();
    void ReportDialogs();
    void Fail(int nLine, const QString& sWhat);
    QString PathOf(const QString& sPath) const;

    CHostSession& m_session;
    std::vector<SStep> m_steps;
    QDir m_outDir;
    QTextStream& m_out;
    QEventLoop m_loop;
    std::size_t m_nNext = 0;
    std::size_t m_nBoxesSeen = 0;
    std::size_t m_nDialogsSeen = 0;
    std::deque<const SStep*> m_answers; // given by the script, not yet used by a box
    int m_nStatus = 0;
    bool m_bStopping = false;
    int m_nCancels = 0;
    int m_nSettlePasses = 0;
};

} // namespace Draxon
