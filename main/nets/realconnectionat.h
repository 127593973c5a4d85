#pragma once

// A wire between an apparatus clamp and a side of a terminal clamp.

#include "main/nets/realconnectionends.h"

class CRealConnectionAT
    : public CRealConnectionEnds<CRealConnectionBase::CCOA, CRealConnectionBase::CCOT>
{
public:
    using CRealConnectionEnds::CRealConnectionEnds;

    bool Load(CProjectLoadStruct& ls) { return LoadRecord(ls, true); }

protected:
    CPU* ResolvePU() const override;
};
