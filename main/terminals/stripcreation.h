#pragma once

// New strips that routing makes on a surface when no strip of a net's circuit can take a clamp.

#include <QString>

class CESurface;
class CTerminal;
class CTerminalContainer;

// The first designation of the format ("XT%d", "X%d") whose number, from 1 up, names no strip
// and no apparatus of the project.
QString GenerateStripMark(const CTerminalContainer& strips, const QString& sFormat);
// A new strip of the designation on the surface, with the project's strip defaults; null
// without a project.
CTerminal* CreateStrip(CTerminalContainer& strips, CESurface* pSurface, const QString& sMark,
                       bool bAutoCreated);
