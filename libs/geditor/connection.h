#pragma once

#include "libs/geditor/gobject.h"

namespace VX_GEditor {

class CGApparatus;

// Which clamps of which two devices a connection shape joins; the devices are not owned.
class VX_GEDITOR_EXPORT CGConnection
{
public:
    CGConnection() = default;
    CGConnection(CGApparatus* from, int numberFrom, const QString& clampFrom, CGApparatus* to,
                 int numberTo, const QString& clampTo);
    CGConnection(const CGConnection&) = default;
    CGConnection& operator=(const CGConnection&) = default;
    virtual ~CGConnection() = default;
    virtual unsigned long GetKind() const { return GK_CONNECTION; }

    CGApparatus* GetApparatusFrom() const { return m_pApparatusFrom; }
    CGApparatus* GetApparatusTo() const { return m_pApparatusTo; }
    const QString& GetClampFrom() const { return m_strClampFrom; }
    const QString& GetClampTo() const { return m_strClampTo; }
    int GetNumberClampFrom() const { return m_nClampFrom; }
    int GetNumberClampTo() const { return m_nClampTo; }

    // The device's name (empty without a device), the clamp number and the clamp name of an end.
    void GetConnectFrom(QString& apparatus, int& number, QString& clamp) const;
    void GetConnectTo(QString& apparatus, int& number, QString& clamp) const;
    void SetConnectFrom(CGApparatus* apparatus, int number, const QString& clamp);
    void SetConnectTo(CGApparatus* apparatus, int number, const QString& clamp);
    // Re-attaches the start (end 10) or the end (11) after a drag.
    void CreateConnection(unsigned long end, CGApparatus* apparatus, int number,
                          const QString& clamp);

private:
    CGApparatus* m_pApparatusFrom = nullptr;
    QString m_strClampFrom;
    int m_nClampFrom = 0;
    CGApparatus* m_pApparatusTo = nullptr;
    QString m_strClampTo;
    int m_nClampTo = 0;
};

} // namespace VX_GEditor
