#pragma once

// Requests that a drawing sheet sends to the library when its drawing opens or refreshes.

// Asks the library's window handler to restore the model from the drawing ("WM_RESTORE_MODEL",
// posted to the host's main window) when the system setting for it is on. False when the
// request was not posted: the setting is off, or there is no host window.
bool PostRestoreModelRequest();
