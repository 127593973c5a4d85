#pragma once

// A line end held by symbols only: never at a clamp, never reserved, without a host reference.

#include "main/lines/lineconnection.h"

class CSymbolConnection : public CLineConnection
{
public:
    using CLineConnection::CLineConnection;

    bool IsAttachedTo(const CUGOClamp*) const override { return false; }
    bool IsAttachedToClamp(const CUGOBase*, std::int32_t) const override { return false; }
    void SetHostReference(std::uint32_t) override {}
    bool IsReserved() const override { return false; }
    bool IsLinkedTo(const CSpecSymbWithPoint*) const override { return false; }
    bool HasOnlyGroupLines() const override { return false; }
};
