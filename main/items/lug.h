#pragma once

// A lug put on a wire end.

#include <QString>
#include <QUuid>

#include <cstdint>

class CLug
{
public:
    CLug(std::uint32_t nID, const QUuid& descriptionGUID, const QString& sName)
        : m_nID(nID), m_descriptionGUID(descriptionGUID), m_sName(sName)
    {
    }

    std::uint32_t GetID() const noexcept { return m_nID; }
    const QUuid& GetDescriptionGUID() const noexcept { return m_descriptionGUID; }
    // The name of the lug's description.
    const QString& GetName() const noexcept { return m_sName; }

private:
    std::uint32_t m_nID;
    QUuid m_descriptionGUID;
    QString m_sName;
};
