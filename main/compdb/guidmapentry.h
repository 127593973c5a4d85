#pragma once

// One translation of an older record number into the record identifier of today's database.

#include <QString>
#include <QUuid>

#include <cstdint>

struct CGuidMapEntry
{
    QString strTable; // upper case as entered
    std::int32_t nId = 0;
    QUuid guid;
};
