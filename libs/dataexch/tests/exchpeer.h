#pragma once

// The peer program vx_dataexch_peer as a real second process of a test.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

class CExchPeer
{
public:
    explicit CExchPeer(const QStringList& args)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/vx_dataexch_peer"));
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_bStarted = m_process.waitForStarted(10000);
    }
    ~CExchPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    CExchPeer(const CExchPeer&) = delete;
    CExchPeer& operator=(const CExchPeer&) = delete;

    bool Started() const { return m_bStarted; }
    // The next line the peer prints; empty when it prints none within 20 s.
    QByteArray Line()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(20000))
                return {};
        return m_process.readLine().trimmed();
    }
    void Tell(const QByteArray& line) { m_process.write(line + '\n'); }
    // Lets the peer end and returns its exit code (-1 when it did not end normally).
    int Finish()
    {
        Tell("end");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(20000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    bool m_bStarted = false;
};
