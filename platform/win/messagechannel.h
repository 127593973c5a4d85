#pragma once

// Delivery of window messages to windows of other processes: each process with windows listens
// on a local socket named after its session and process id. Not part of the library's interface.

#include "platform/win/windowmessages.h"

namespace VXWin::Detail {

// Starts listening for messages from other processes (once per process); false on failure.
bool ListenForMessages();
// Sends to a window of another process and waits for its answer, serving messages sent to this
// process meanwhile; 0 when the process is gone or the handle is no window there.
std::int64_t SendToProcess(const SMessage& msg);
// Queues a message for a window of another process; false when the process cannot be reached.
bool PostToProcess(const SMessage& msg);
// Runs a message that arrived from another process (posted: queued; sent: its result).
std::int64_t DeliverFromProcess(const SMessage& msg, bool bSent);

} // namespace VXWin::Detail
