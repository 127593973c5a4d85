#pragma once

// A wire between two apparatus clamps.

#include "main/nets/realconnectionends.h"

class CRealConnectionAA
    : public CRealConnectionEnds<CRealConnectionBase::CCOA, CRealConnectionBase::CCOA>
{
public:
    using CRealConnectionEnds::CRealConnectionEnds;
    // A new wire of a kind; a plug-in connection has no length of its own.
    static CRealConnectionAA OfKind(CRCContainer* pOwner, std::int32_t nKind)
    {
        CRealConnectionAA connection(pOwner);
        connection.SetKind(nKind);
        connection.SetLength(nKind == 0 ? kDefaultLength : 0.0);
        return connection;
    }

    bool Load(CProjectLoadStruct& ls) { return LoadRecord(ls, ls.m_nVersion >= 173); }
    // Both ends on one clamp of one apparatus.
    bool IsSelfLoop() const;

    // The wire type of a single-core cable: its first three names; empty for a multi-core one.
    QString GetWireFullName() const;
    // Both ends are clamps of one symbol whose clamps are all one node.
    bool CheckEndSymbols() const;

protected:
    CPU* ResolvePU() const override;
};
