#pragma once

// The notes of one kind of PLC document: title, designation code, diagram code, short name.

#include "plc/data/database.h"
#include "plc/data/elementnumstrdoc.h"

#include <QString>

class VG2DATA_EXPORT CDataSettingMainNote : public CDataBase
{
public:
    CDataSettingMainNote() = default;
    CDataSettingMainNote(const CDataSettingMainNote&) = default;
    CDataSettingMainNote& operator=(const CDataSettingMainNote&) = default;
    virtual ~CDataSettingMainNote() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    TYPE_OUT_DOCUMENT m_nType = DOC_PROGRAM;
    QString m_sTitle;
    QString m_sCode;
    QString m_sScheme;
    QString m_sShort;
};
