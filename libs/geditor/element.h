#pragma once

// What the owner hands the editor to lay a potential node out: boxes, surfaces and devices by
// name (ordered maps, so every level is built in name order), and the saved layout of a node.

#include "libs/geditor/geometry.h"

#include <QString>

#include <climits>
#include <list>
#include <map>

namespace VX_GEditor {

namespace Element {

struct ElementClamp
{
    int nNumber = 0;
    QString strName;
    bool bGroupClamp = false;
};

struct ElementApparatus
{
    bool bApparatus = true; // false: a terminal block
    std::list<ElementClamp> listClamps;
};

using MapElementApparatus = std::map<QString, ElementApparatus>;
using MapElementSurface2 = std::map<QString, MapElementApparatus>;
using MapElementBox = std::map<QString, MapElementSurface2>;

} // namespace Element

// A rectangle whose top is this value has no saved position yet.
constexpr int kNotPlaced = INT_MAX;

struct GDataPUApparatus
{
    CRect rect;
    bool bApparatus = true;
    QString strName;
    std::list<Element::ElementClamp> listClamps;
};

struct GDataPUSurface
{
    CRect rect;
    QString strName;
    std::list<GDataPUApparatus> listApparatus;
};

struct GDataPUBox
{
    CRect rect;
    QString strName;
    std::list<GDataPUSurface> listSurfaces;
};

// The view and layout of one potential node; kept by the owner in memory between nodes.
struct GDataPU
{
    double fScale = 1.0;
    CSize sizeScroll;
    CSize sizeZoom;
    std::list<GDataPUBox> listBoxes;
};

} // namespace VX_GEditor
