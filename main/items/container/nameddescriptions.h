#pragma once

// The project-stream record of a container of descriptions: the count, then each description's
// name and its own record.

#include "main/entry/streams/streamvalues.h"

#include <QString>

#include <cstdint>

template <class C>
void SaveNamedDescriptions(const C& descriptions, omemstream& out)
{
    WriteValue(out, std::uint32_t(descriptions.GetCount()));
    for (const auto& description : descriptions) {
        WriteString(out, description.GetName());
        description.Save(out);
    }
}
