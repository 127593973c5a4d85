#pragma once

// A row of a node's operation program: a program row of cells, a text row, a reserve of lines or
// zones, or a new page.

#include "plc/data/elementprp.h"

enum TYPE_ROW_EPR : std::int32_t
{
    ROW_EPR_UNDEFINED = 0,    // "Неопределено"
    ROW_EPR_PROGRAM = 1,      // "Программа работы"
    ROW_EPR_TEXT = 2,         // "Текст"
    ROW_EPR_LINE_RESERVE = 3, // "Запас строк"
    ROW_EPR_ZONE_RESERVE = 4, // "Запас зон"
    ROW_EPR_NEW_PAGE = 5,     // "Новая страница"
};

class VG2DATA_EXPORT CElementEPR : public CDataBase
{
public:
    CElementEPR() = default;
    CElementEPR(const CElementEPR&) = default;
    CElementEPR& operator=(const CElementEPR&) = default;
    virtual ~CElementEPR() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Checks each cell.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    // The cell at the 1-based column, or null.
    CElementPRP* GetPRPbyNum(int nColumn) const;
    // Whether the cell is the row's last one, its coil.
    bool IsPRPBobbin(const CElementPRP* pCell) const;

    std::int32_t m_nType = ROW_EPR_PROGRAM;
    // Text of a text row or a new-page row.
    QString m_sText;
    // Reserved lines (line reserve) or zones (zone reserve).
    std::int32_t m_nCount = 0;
    // Zone of a program row; derived, not stored.
    std::int32_t m_nZone = 0;
    Cvg2PtrList<CElementPRP> m_listPRP;
};
