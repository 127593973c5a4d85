#pragma once

#include "libs/geditor/arc.h"
#include "libs/geditor/connection.h"

namespace VX_GEditor {

// A connection drawn as a free arc; abstract like its arc.
class VX_GEDITOR_EXPORT CGArcConnect : public CGArc, public CGConnection
{
public:
    CGArcConnect() = default;
    CGArcConnect(std::uint32_t id, const CRectObject& rect, CGApparatus* from, int numberFrom,
                 const QString& clampFrom, CGApparatus* to, int numberTo, const QString& clampTo)
        : CGArc(id, rect), CGConnection(from, numberFrom, clampFrom, to, numberTo, clampTo)
    {
    }
    CGArcConnect(const CGArcConnect&) = default;
    CGArcConnect& operator=(const CGArcConnect&) = default;
    ~CGArcConnect() override = default;
};

} // namespace VX_GEditor
