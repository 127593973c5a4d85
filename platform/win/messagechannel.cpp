#include "platform/win/messagechannel.h"

#include "platform/win/sharedobject.h"

#include "platform/core/littleendian.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

#include <map>
#include <vector>

namespace VXWin::Detail {

namespace {

// One frame: kind, window, message, wParam, lParam. Only numbers and handles cross.
enum EFrame : unsigned char
{
    FramePost = 1,
    FrameSend = 2,
    FrameReply = 3,
};
constexpr qsizetype kFrameSize = 1 + 8 + 4 + 8 + 8;

QByteArray Frame(EFrame eKind, const SMessage& msg)
{
    QByteArray frame(kFrameSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(frame.data());
    p[0] = eKind;
    VXBytes::storeLE<std::uint64_t>(msg.hWnd, p + 1);
    VXBytes::storeLE<std::uint32_t>(msg.nMessage, p + 9);
    VXBytes::storeLE<std::uint64_t>(msg.wParam, p + 13);
    VXBytes::storeLE<std::int64_t>(msg.lParam, p + 21);
    return frame;
}

SMessage ParseFrame(const QByteArray& frame, EFrame& eKind)
{
    const auto* p = reinterpret_cast<const unsigned char*>(frame.constData());
    eKind = static_cast<EFrame>(p[0]);
    return SMessage{VXBytes::loadLE<std::uint64_t>(p + 1), VXBytes::loadLE<std::uint32_t>(p + 9),
                    VXBytes::loadLE<std::uint64_t>(p + 13), VXBytes::loadLE<std::int64_t>(p + 21)};
}

QString ServerPath(std::int64_t nPid)
{
    return QDir::tempPath() +
           QStringLiteral("/%1-msg-%2").arg(QString::fromLatin1(SessionTag())).arg(nPid);
}

// Server and sockets are children of the application, so they end with it and not among the
// statics after it.
struct SChannel
{
    QPointer<QLocalServer> pServer;
    std::vector<QLocalSocket*> incoming; // children of the server
    std::map<std::int64_t, QPointer<QLocalSocket>> outgoing;
};

SChannel& Channel()
{
    static SChannel channel;
    return channel;
}

// Handles the whole frames that wait on an incoming connection.
void ServeSocket(QLocalSocket* pSocket)
{
    while (pSocket->bytesAvailable() >= kFrameSize) {
        EFrame eKind = FramePost;
        const SMessage msg = ParseFrame(pSocket->read(kFrameSize), eKind);
        if (eKind == FrameSend) {
            SMessage reply = msg;
            reply.lParam = DeliverFromProcess(msg, true);
            pSocket->write(Frame(FrameReply, reply));
            pSocket->flush();
        } else if (eKind == FramePost) {
            DeliverFromProcess(msg, false);
        } else {
            pSocket->abort(); // a peer that does not follow the protocol
            return;
        }
    }
}

void Accept()
{
    SChannel& channel = Channel();
    while (QLocalSocket* pSocket = channel.pServer->nextPendingConnection()) {
        channel.incoming.push_back(pSocket);
        QObject::connect(pSocket, &QLocalSocket::readyRead, pSocket,
                         [pSocket] { ServeSocket(pSocket); });
        QObject::connect(pSocket, &QLocalSocket::disconnected, pSocket, [pSocket] {
            auto& incoming = Channel().incoming;
            std::erase(incoming, pSocket);
            pSocket->deleteLater();
        });
    }
}

// Serves what other processes sent here while this thread waits for an answer.
void ServeWhileWaiting()
{
    SChannel& channel = Channel();
    if (!channel.pServer)
        return;
    channel.pServer->waitForNewConnection(0);
    Accept();
    const std::vector<QLocalSocket*> incoming = channel.incoming;
    for (QLocalSocket* pSocket : incoming) {
        if (pSocket->bytesAvailable() < kFrameSize)
            pSocket->waitForReadyRead(0);
        ServeSocket(pSocket);
    }
}

QLocalSocket* Connection(std::int64_t nPid)
{
    SChannel& channel = Channel();
    QPointer<QLocalSocket>& pSocket = channel.outgoing[nPid];
    if (pSocket && pSocket->state() == QLocalSocket::ConnectedState)
        return pSocket.data();
    if (pSocket)
        pSocket->deleteLater();
    if (!QCoreApplication::instance())
        return nullptr;
    pSocket = new QLocalSocket(QCoreApplication::instance());
    pSocket->connectToServer(ServerPath(nPid));
    if (!pSocket->waitForConnected(5000)) {
        pSocket->deleteLater();
        channel.outgoing.erase(nPid);
        return nullptr;
    }
    return pSocket.data();
}

std::int64_t ProcessOf(HWnd hWnd)
{
    return static_cast<std::int64_t>(hWnd >> 32);
}

} // namespace

bool ListenForMessages()
{
    SChannel& channel = Channel();
    if (channel.pServer)
        return channel.pServer->isListening();
    if (!QCoreApplication::instance())
        return false;
    channel.pServer = new QLocalServer(QCoreApplication::instance());
    channel.pServer->setSocketOptions(QLocalServer::UserAccessOption);
    const QString sPath = ServerPath(::getpid());
    QLocalServer::removeServer(sPath); // left by an ended process with our id
    QObject::connect(channel.pServer.data(), &QLocalServer::newConnection, &Accept);
    return channel.pServer->listen(sPath);
}

std::int64_t SendToProcess(const SMessage& msg)
{
    QLocalSocket* pSocket = Connection(ProcessOf(msg.hWnd));
    if (!pSocket)
        return 0;
    pSocket->write(Frame(FrameSend, msg));
    if (!pSocket->waitForBytesWritten(5000))
        return 0;
    // Like a sent message: wait for the answer, serving calls back into this process meanwhile.
    while (pSocket->bytesAvailable() < kFrameSize) {
        if (pSocket->state() != QLocalSocket::ConnectedState)
            return 0;
        ServeWhileWaiting();
        pSocket->waitForReadyRead(5);
    }
    EFrame eKind = FramePost;
    const SMessage reply = ParseFrame(pSocket->read(kFrameSize), eKind);
    return eKind == FrameReply ? reply.lParam : 0;
}

bool PostToProcess(const SMessage& msg)
{
    QLocalSocket* pSocket = Connection(ProcessOf(msg.hWnd));
    if (!pSocket)
        return false;
    pSocket->write(Frame(FramePost, msg));
    return pSocket->waitForBytesWritten(5000);
}

} // namespace VXWin::Detail
