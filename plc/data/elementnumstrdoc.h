#pragma once

// The numbering record of one PLC document that the main library makes from the project or a
// node: whether it was made, in which order, and the numbers the main library reported.

#include "plc/data/database.h"

#include <cstdint>

enum TYPE_OUT_DOCUMENT : std::int32_t
{
    DOC_PROGRAM = 0,        // "Документ программы работы" (each node)
    DOC_PROGRAM_LAYOUT = 1, // "Макет программы работы" (each node)
    DOC_PROGRAM_INTEGRATED = 2, // "Интегрированный документ программы работы" (each node)
    DOC_MEMORY_TABLE = 3, // "Таблица распределения памяти" (the project)
    DOC_FUNCTION_TABLE = 4, // "Таблица функциональных назначений аппаратов" (each node)
    DOC_DIRECT_ADDRESS_TABLE = 5, // "Таблица прямых адресов" (each node)
    DOC_MODULES_IN_BLOCKS = 6, // "Распределение модулей в блоках" (the project)
    DOC_BLOCKS_IN_CABINETS = 7, // "Распределение блоков в шкафах" (the project)
    DOC_SCHEME = 8,             // "Принципиальная схема" (the project)
    DOC_NODE_LIST = 9,          // "Список узлов проекта" (the project)
};

class VG2DATA_EXPORT CElementNumStrDoc : public CDataBase
{
public:
    CElementNumStrDoc() = default;
    CElementNumStrDoc(const CElementNumStrDoc&) = default;
    CElementNumStrDoc& operator=(const CElementNumStrDoc&) = default;
    virtual ~CElementNumStrDoc() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    std::int32_t m_nType = 0;
    // The place of the document's last making among all documents of the project; 0: not made
    // or no longer current.
    std::int32_t m_nNumCreate = 0;
    std::int32_t m_nNum1 = 0;
    std::int32_t m_nNum2 = 0;
    std::int32_t m_nPrevNumCreate = 0;
    std::int32_t m_nPrevNum1 = 0;
    std::int32_t m_nPrevNum2 = 0;
};
