#pragma once

// An accessory of the PLC model: a catalogue item that comes with a module type.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CzevDataAccessory : public CDataBaseZEV
{
public:
    CzevDataAccessory() = default;
    // The aliases of a copy refer to the copy's own fields.
    CzevDataAccessory(const CzevDataAccessory& other);
    CzevDataAccessory& operator=(const CzevDataAccessory& other);
    virtual ~CzevDataAccessory() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 8; lowers the model's status.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    QString m_sGOST;
    QString m_sGroup;
    QString m_sName;
    // Aliases of the three texts above, by which the editor's columns reach them.
    QString& m_rGOST = m_sGOST;
    QString& m_rGroup = m_sGroup;
    QString& m_rName = m_sName;
    QString m_sRecId;
    std::int32_t m_nQuantity = 0;
    QString m_sTypeMdl;
    bool m_bSelected = false;

protected:
    // The four texts trimmed; the record identifier stays.
    void SS(QString sGOST, QString sName, QString sGroup, int nQuantity, QString sTypeMdl,
            bool bSelected);
};
