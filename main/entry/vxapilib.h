#pragma once

// The outside server of created objects, as the library uses it: started when the host hands
// over its application object, told of every object a creating command made.

#include <QString>

#include <cstdint>

// Loads the server that lies beside the library and starts it with the library's path. When the
// server is not there, whatever ran before stays.
void StartVXApiLib(const QString& sLibraryPath);
bool IsVXApiLibRunning();
// Tells the running server of a created object; nothing when no server runs.
void NotifyObjectCreated(std::int32_t nId);
