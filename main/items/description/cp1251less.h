#pragma once

// Stored maps of texts keep the order of their single-byte Windows-1251 bytes, which the stream
// and the component database share; UTF-16 order would sort Cyrillic differently.

#include "platform/core/cp1251.h"

#include <QString>

struct CCp1251Less
{
    bool operator()(const QString& a, const QString& b) const
    {
        return VXText::compareCp1251(a, b) < 0;
    }
};
