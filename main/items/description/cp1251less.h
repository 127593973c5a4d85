#pragma once

// Stored maps of texts keep the order of their single-byte Windows-1251 bytes, which the stream
// and the component database share; UTF-16 order would sort Cyrillic differently.

#include "platform/core/cp1251.h"

#include <QString>

#include <algorithm>

struct CCp1251Less
{
    bool operator()(const QString& a, const QString& b) const
    {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const auto ca = static_cast<unsigned char>(VXText::toCp1251(a[i]));
            const auto cb = static_cast<unsigned char>(VXText::toCp1251(b[i]));
            if (ca != cb)
                return ca < cb;
        }
        return a.size() < b.size();
    }
};
