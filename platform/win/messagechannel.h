#pragma once

// Delivery of window messages to windows of other processes: each process with windows listens
// on a local socket in the user's private runtime folder, named after its session and process
// id. Both ends check that the other runs as the same user, and the caller that the socket is
// served by the process its window handle names. Not part of the library's interface.

#include "platform/win/windowmessages.h"

namespace VXWin::Detail {

// The socket of a process; empty when the private folder cannot be had.
VX_WIN_EXPORT QString MessageSocketPath(std::int64_t nPid);
// Starts listening for messages from other processes (once per process); false on failure.
bool ListenForMessages();
// Sends to a window of another process and waits for its answer, serving messages sent to this
// process meanwhile; 0 when the process is gone or the handle is no window there.
std::int64_t SendToProcess(const SMessage& msg);
// Queues a message for a window of another process; false when the process cannot be reached.
bool PostToProcess(const SMessage& msg);
// Runs a message that the process nSender sent or posted to a window of this process (posted:
// queued; sent: its result); a handle of any other process is refused with 0.
std::int64_t DeliverFromProcess(const SMessage& msg, bool bSent, std::int64_t nSender);

} // namespace VXWin::Detail
