#pragma once

#include "libs/geditor/connection.h"
#include "libs/geditor/line.h"

namespace VX_GEditor {

// A segment that records which clamps of which two devices it joins; abstract like its line.
class VX_GEDITOR_EXPORT CGLineConnect : public CGLine, public CGConnection
{
public:
    CGLineConnect() = default;
    CGLineConnect(std::uint32_t id, const CRectObject& rect, CGApparatus* pFrom, int nClampFrom,
                  const QString& strClampFrom, CGApparatus* pTo, int nClampTo,
                  const QString& strClampTo)
        : CGLine(id, rect), CGConnection(pFrom, nClampFrom, strClampFrom, pTo, nClampTo, strClampTo)
    {
    }
    CGLineConnect(const CGLineConnect&) = default;
    CGLineConnect& operator=(const CGLineConnect&) = default;
    ~CGLineConnect() override = default;
};

} // namespace VX_GEditor
