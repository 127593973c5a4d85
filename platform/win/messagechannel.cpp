#include "platform/win/messagechannel.h"

#include "platform/win/sharedobject.h"

#include "platform/core/littleendian.h"
#include "platform/core/privatefolder.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <set>

namespace VXWin::Detail {

namespace {

// One frame: kind, request number, window, message, wParam, lParam. Only numbers and handles
// cross. A reply carries the number of the request it answers.
enum EFrame : unsigned char
{
    FramePost = 1,
    FrameSend = 2,
    FrameReply = 3,
};
constexpr qsizetype kFrameSize = 1 + 8 + 8 + 4 + 8 + 8;

struct SFrame
{
    EFrame eKind = FramePost;
    std::uint64_t nRequest = 0;
    SMessage msg;
};

QByteArray Frame(const SFrame& frame)
{
    QByteArray bytes(kFrameSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    p[0] = frame.eKind;
    VXBytes::storeLE<std::uint64_t>(frame.nRequest, p + 1);
    VXBytes::storeLE<std::uint64_t>(frame.msg.hWnd, p + 9);
    VXBytes::storeLE<std::uint32_t>(frame.msg.nMessage, p + 17);
    VXBytes::storeLE<std::uint64_t>(frame.msg.wParam, p + 21);
    VXBytes::storeLE<std::int64_t>(frame.msg.lParam, p + 29);
    return bytes;
}

SFrame ParseFrame(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    return SFrame{
        static_cast<EFrame>(p[0]), VXBytes::loadLE<std::uint64_t>(p + 1),
        SMessage{VXBytes::loadLE<std::uint64_t>(p + 9), VXBytes::loadLE<std::uint32_t>(p + 17),
                 VXBytes::loadLE<std::uint64_t>(p + 21), VXBytes::loadLE<std::int64_t>(p + 29)}};
}

// The process at the other end as the system saw it connect (or listen); 0 when it is not a
// process of this user.
std::int64_t PeerProcess(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t nSize = sizeof(credentials);
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                     &credentials, &nSize) != 0 ||
        credentials.uid != ::geteuid())
        return 0;
    return credentials.pid;
}

// Server and sockets are children of the application, so they end with it and not among the
// statics after it.
struct SChannel
{
    QPointer<QLocalServer> pServer;
    std::map<QLocalSocket*, std::int64_t> incoming; // children of the server, with their process
    std::map<std::int64_t, QPointer<QLocalSocket>> outgoing;
    std::uint64_t nNextRequest = 1;
    // Requests waiting for their answer, and the answers that came.
    std::set<std::uint64_t> waiting;
    std::map<std::uint64_t, std::int64_t> replies;
};

SChannel& Channel()
{
    static SChannel channel;
    return channel;
}

// Handles the whole frames that wait on an incoming connection.
void ServeSocket(QLocalSocket* pSocket, std::int64_t nSender)
{
    while (pSocket->bytesAvailable() >= kFrameSize) {
        const SFrame frame = ParseFrame(pSocket->read(kFrameSize));
        if (frame.eKind == FrameSend) {
            SFrame reply = frame;
            reply.eKind = FrameReply;
            reply.msg.lParam = DeliverFromProcess(frame.msg, true, nSender);
            pSocket->write(Frame(reply));
            pSocket->flush();
        } else if (frame.eKind == FramePost) {
            DeliverFromProcess(frame.msg, false, nSender);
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
        const std::int64_t nSender = PeerProcess(*pSocket);
        if (nSender == 0) {
            pSocket->abort(); // another user's process
            pSocket->deleteLater();
            continue;
        }
        channel.incoming.emplace(pSocket, nSender);
        QObject::connect(pSocket, &QLocalSocket::readyRead, pSocket,
                         [pSocket, nSender] { ServeSocket(pSocket, nSender); });
        QObject::connect(pSocket, &QLocalSocket::disconnected, pSocket, [pSocket] {
            Channel().incoming.erase(pSocket);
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
    const std::map<QLocalSocket*, std::int64_t> incoming = channel.incoming;
    for (const auto& [pSocket, nSender] : incoming) {
        if (pSocket->bytesAvailable() < kFrameSize)
            pSocket->waitForReadyRead(0);
        if (channel.incoming.contains(pSocket))
            ServeSocket(pSocket, nSender);
    }
}

// Takes the answers that arrived on an outgoing connection; false when it broke the protocol.
bool TakeReplies(QLocalSocket& socket)
{
    SChannel& channel = Channel();
    while (socket.bytesAvailable() >= kFrameSize) {
        const SFrame frame = ParseFrame(socket.read(kFrameSize));
        if (frame.eKind != FrameReply) {
            socket.abort();
            return false;
        }
        // An answer to nothing that waits is dropped.
        if (channel.waiting.contains(frame.nRequest))
            channel.replies[frame.nRequest] = frame.msg.lParam;
    }
    return true;
}

QLocalSocket* Connection(std::int64_t nPid)
{
    SChannel& channel = Channel();
    QPointer<QLocalSocket>& pSocket = channel.outgoing[nPid];
    if (pSocket && pSocket->state() == QLocalSocket::ConnectedState)
        return pSocket.data();
    if (pSocket)
        pSocket->deleteLater();
    const QString sPath = MessageSocketPath(nPid);
    if (!QCoreApplication::instance() || sPath.isEmpty()) {
        channel.outgoing.erase(nPid);
        return nullptr;
    }
    pSocket = new QLocalSocket(QCoreApplication::instance());
    pSocket->connectToServer(sPath);
    // Nothing is written to a socket that another process put at the path.
    if (!pSocket->waitForConnected(5000) || PeerProcess(*pSocket) != nPid) {
        pSocket->abort();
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

QString MessageSocketPath(std::int64_t nPid)
{
    const QString sFolder = VXFiles::RuntimeFolder();
    if (sFolder.isEmpty())
        return {};
    return sFolder + QStringLiteral("/%1-msg-%2").arg(QString::fromLatin1(SessionTag())).arg(nPid);
}

bool ListenForMessages()
{
    SChannel& channel = Channel();
    if (channel.pServer)
        return channel.pServer->isListening();
    const QString sPath = MessageSocketPath(::getpid());
    if (!QCoreApplication::instance() || sPath.isEmpty())
        return false;
    channel.pServer = new QLocalServer(QCoreApplication::instance());
    channel.pServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(sPath); // left by an ended process with our id
    QObject::connect(channel.pServer.data(), &QLocalServer::newConnection, &Accept);
    return channel.pServer->listen(sPath);
}

std::int64_t SendToProcess(const SMessage& msg)
{
    QPointer<QLocalSocket> pSocket = Connection(ProcessOf(msg.hWnd));
    if (!pSocket)
        return 0;
    SChannel& channel = Channel();
    const std::uint64_t nRequest = channel.nNextRequest++;
    channel.waiting.insert(nRequest);
    pSocket->write(Frame({FrameSend, nRequest, msg}));
    if (pSocket->waitForBytesWritten(5000)) {
        // Like a sent message: wait for the answer, serving calls back into this process
        // meanwhile (their calls out may take answers from this socket too).
        while (pSocket && TakeReplies(*pSocket) && !channel.replies.contains(nRequest) &&
               pSocket->state() == QLocalSocket::ConnectedState) {
            ServeWhileWaiting();
            if (pSocket && pSocket->bytesAvailable() < kFrameSize)
                pSocket->waitForReadyRead(5);
        }
    }
    const auto itReply = channel.replies.find(nRequest);
    const std::int64_t nResult = itReply != channel.replies.end() ? itReply->second : 0;
    channel.waiting.erase(nRequest);
    channel.replies.erase(nRequest);
    return nResult;
}

bool PostToProcess(const SMessage& msg)
{
    QLocalSocket* pSocket = Connection(ProcessOf(msg.hWnd));
    if (!pSocket)
        return false;
    pSocket->write(Frame({FramePost, 0, msg}));
    return pSocket->waitForBytesWritten(5000);
}

} // namespace VXWin::Detail
