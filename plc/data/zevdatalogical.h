#pragma once

// A type of logical element of the controller's internal memory.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CzevDataLogical : public CDataBaseZEV
{
public:
    CzevDataLogical() = default;
    CzevDataLogical(const CzevDataLogical&) = default;
    CzevDataLogical& operator=(const CzevDataLogical&) = default;
    virtual ~CzevDataLogical() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 8 errors; lowers the model's status.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    QString m_sId;
    // 0 "Накопитель без памяти", 1 "Накопитель с памятью", 2 "Таймер", 3 "Счетчик", 4 own name.
    std::int32_t m_nKind = 0;
    QString m_sFullName = QStringLiteral("Накопитель без памяти");
    // The short name: the type code by which apparatus name the type.
    QString m_sKTM;
    QString m_sComment;
    QString m_sAddrBeg;
    QString m_sAddrEnd;
    // Address cells one element takes; 0: none.
    std::int32_t m_nDimension = 0;
    std::int32_t m_nNumBeg = -1;
    std::int32_t m_nNumEnd = -1;
    // Working values of the allocation, stored as they were last left.
    std::int32_t m_nSearchPos = 0;
    std::int32_t m_nAllocCount = 0;
};
