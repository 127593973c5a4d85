#pragma once

// One finding of a check of the PLC data.

#include "plc/data/navigationerror.h"

#include <QString>

#include <cstdint>

// The groups that the error bar shows.
enum TYPE_GROUP_ERROR : std::int32_t
{
    GROUP_SAU_SYNTAX = 0,    // "Синтаксическая ошибка САУ"
    GROUP_EPR_SYNTAX = 1,    // "Синтаксическая ошибка ЭПР"
    GROUP_SAU_TO_EPR = 2,    // "Соответствие САУ и ЭПР"
    GROUP_EPR_TO_SAU = 3,    // "Соответствие ЭПР и САУ"
    GROUP_FILTER_SYNTAX = 4, // "Синтаксическая ошибка фильтров"
    GROUP_MBL_SYNTAX = 5,    // "Синтаксическая ошибка МБЛ"
    GROUP_EPR_LOGIC = 6,     // "Логическая ошибка ЭПР"
    GROUP_MEMORY = 7,        // "Ошибка распределения памяти"
    GROUP_MODEL = 8,         // the checks of a PLC model; no label of its own
};

enum TYPE_LEVEL_ERROR : std::int32_t
{
    LEVEL_WARNING = 0,
    LEVEL_ERROR = 1,
    LEVEL_CRITICAL = 2,
};

class VG2DATA_EXPORT CElementERROR
{
public:
    CElementERROR() = default;
    CElementERROR(const CElementERROR&) = default;
    CElementERROR& operator=(const CElementERROR&) = default;
    virtual ~CElementERROR() = default;

    bool Serialize(Cvg2Archive& ar);

    TYPE_GROUP_ERROR m_nGroup = GROUP_SAU_SYNTAX;
    TYPE_LEVEL_ERROR m_nLevel = LEVEL_WARNING;
    QString m_sMessage;
    CNavigationError m_navigation;
};
