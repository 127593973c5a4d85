#pragma once

// Where an error of the PLC data points: a node and either an apparatus of its control system
// or a row of its operation program.

#include "vg2data_export.h"

#include <QString>

#include <cstdint>

class Cvg2Archive;

class VG2DATA_EXPORT CNavigationError
{
public:
    enum : std::int32_t
    {
        KindNone = 0,
        KindApparatus = 1, // m_sText names the apparatus
        KindRow = 2,       // m_nNumber is the 1-based row (0: not found)
    };

    CNavigationError() = default;
    CNavigationError(const CNavigationError&) = default;
    CNavigationError& operator=(const CNavigationError&) = default;
    virtual ~CNavigationError() = default;

    bool Serialize(Cvg2Archive& ar);

    QString m_sNode;
    std::int32_t m_nKind = KindNone;
    QString m_sText;
    std::int32_t m_nNumber = -1;
};
