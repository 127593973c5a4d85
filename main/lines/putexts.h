#pragma once

// The texts that show a net on the symbols of the active sheet.

class CPU;
class CProject;

// Rebuilds the address references of the net's symbol clamps on the active sheet; a reference
// that names another clamp of the net stays as the user or an earlier refresh chose it.
void RefreshPUTexts(CProject& project, CPU& node);
