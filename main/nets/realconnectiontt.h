#pragma once

// A wire between sides of two terminal clamps.

#include "main/nets/realconnectionends.h"

class CRealConnectionTT
    : public CRealConnectionEnds<CRealConnectionBase::CCOT, CRealConnectionBase::CCOT>
{
public:
    using CRealConnectionEnds::CRealConnectionEnds;

    bool Load(CProjectLoadStruct& ls) { return LoadRecord(ls, true); }

protected:
    CPU* ResolvePU() const override;
};
