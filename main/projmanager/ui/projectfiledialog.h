#pragma once

// The project file dialogs (open and save) through the dialog service.

#include "main/projmanager/projectcommands.h"

// Shows the dialog; the chosen path, empty when cancelled.
QString ShowProjectFileDialog(const PMProject::SFileRequest& request, bool& bFailed);
