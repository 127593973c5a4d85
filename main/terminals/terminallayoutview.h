#pragma once

// A strip's views on placement sheets: from its type's view description, or composed of the
// images of its clamps' types.

#include <QString>
#include <QUuid>

#include <cstdint>

class CAppE7Description;
class CTerminal;

struct CTerminalLayoutView
{
    bool bSuccess = false;
    QUuid key;
    CAppE7Description* pDescription = nullptr;
};

// A new apparatus description, the strip's type from then on, with a new view description; the
// project's copy of the view description.
CAppE7Description* CreateViewDescription(CTerminal& strip);
// The strip's view description, composed of its clamps' images when it has no type or asks for
// that; no success when the user cancelled the warning about clamps without an image.
CTerminalLayoutView BuildLayoutView(CTerminal& strip, std::int32_t nParserFlag);
// What the warning about clamps without an image of a view shows: its headline, the clamps with
// their strip, and whether every clamp of the strip is listed. An empty list shows no warning.
struct CClampsWithoutView
{
    QString sHeader;
    QString sList;
    bool bEveryClamp = false;
};
CClampsWithoutView ListClampsWithoutView(const CTerminal& strip, std::uint32_t nView);
// Lists the clamps without an image of the view; true when the user cancelled.
bool WarnClampsWithoutView(const CTerminal& strip, std::uint32_t nView);
bool HasLayoutImage(const CTerminal& strip);
bool HasMainViewImage(const CTerminal& strip);
// Deletes the strip's images on placement sheets with their drawings; false without one.
bool DeleteLayoutSymbols(const CTerminal& strip);
// Rebuilds the composed views of the strip's images and redraws them.
void RebuildLayoutViews(CTerminal& strip);
