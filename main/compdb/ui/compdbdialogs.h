#pragma once

// Hands the component-database holder its login dialog.
void InstallCompDbDialogs();
