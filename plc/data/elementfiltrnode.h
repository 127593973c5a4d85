#pragma once

// A node that an allocation filter covers, with where its allocation starts and its reserve.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

enum TYPE_BEGIN_NODE_MEM : std::int32_t
{
    BEGIN_NODE_MEM_NONE = 0,
    BEGIN_NODE_MEM_ADDRESS = 1,    // "Указанный адрес": start at m_sAddress
    BEGIN_NODE_MEM_NEW_MODULE = 2, // "Новый модуль"
};

class VG2DATA_EXPORT CElementFiltrNode : public CDataBase
{
public:
    CElementFiltrNode() = default;
    CElementFiltrNode(const CElementFiltrNode&) = default;
    CElementFiltrNode& operator=(const CElementFiltrNode&) = default;
    virtual ~CElementFiltrNode() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName;
    bool m_bOn = true;
    TYPE_BEGIN_NODE_MEM m_nBegNodeMem = BEGIN_NODE_MEM_NONE;
    QString m_sAddress;
    // Reserve common to the node; the allocation reads an empty text as "10%".
    QString m_sReserveTotal = QStringLiteral("10%");
    // Reserve addresses kept after each apparatus.
    std::int32_t m_nReserveEach = 0;
};
