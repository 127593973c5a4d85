#pragma once

// The description of an apparatus read from the component database: the common record and the
// apparatus row of the record.

#include "main/items/description/commonitemdescription.h"

class CAppDescription : public CCommonItemDescription
{
public:
    // The common record, then the apparatus row: 0 read, 1 a database error, 2 no record or
    // no apparatus row.
    std::int32_t LoadFromDB(const QUuid& guid) override;

    const QUuid& GetApparatusGUID() const { return m_apparatus; }

private:
    QUuid m_apparatus;
};
