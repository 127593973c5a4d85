#pragma once

// Hand-made records of drawing sheets and of documents with sheets, written field by field as
// each format stored them.

#include "main/project/tests/modelstreams.h"

#include <QStringList>

#include <array>
#include <vector>

namespace sheetstreams {

struct CSheetRecord
{
    std::uint32_t nID = 0;
    QString sName;
    QString sNumber;
    QString sFormat = "A3";
    std::int64_t nCreated = 1'700'000'000;
    std::vector<std::array<std::int32_t, 3>> pending;
    std::array<std::int32_t, 3> layers = {4, 5, 6};
    std::vector<std::array<double, 4>> formats;
    QStringList numbers;
    std::int32_t nFormatCount = 1;
    std::uint8_t nSettingsChanged = 0;
    // Circuit sheets only.
    std::uint8_t nMergeLines = 0;
};

inline void WriteSheet(omemstream& out, std::uint32_t v, const CSheetRecord& r, bool bCircuit)
{
    WriteValue(out, r.nID);
    WriteString(out, "C:/старое место/лист.dxd");
    WriteString(out, r.sFormat);
    WriteString(out, r.sName);
    WriteString(out, r.sNumber);
    if (v >= 267)
        WriteValue(out, r.nCreated);
    WriteValue(out, std::uint32_t(r.pending.size()));
    for (const auto& entry : r.pending)
        for (const std::int32_t n : entry)
            WriteValue(out, n);
    if (v > 120) {
        WriteValue(out, r.layers[0]);
        WriteValue(out, r.layers[1]);
        if (v > 168)
            WriteValue(out, r.layers[2]);
    }
    if (v >= 240) {
        WriteValue(out, std::uint32_t(r.formats.size()));
        for (const auto& rect : r.formats)
            for (const double d : rect)
                WriteValue(out, d);
    }
    if (v > 243) {
        WriteValue(out, std::uint32_t(r.numbers.size()));
        for (const QString& sNumber : r.numbers)
            WriteString(out, sNumber);
        WriteValue(out, r.nFormatCount);
    }
    if (v > 277)
        WriteValue(out, r.nSettingsChanged);
    if (bCircuit && v >= 274)
        WriteValue(out, r.nMergeLines);
}

// A document of a drawing kind with its sheets; nOption marks its settings.
inline void WriteDocument(omemstream& out, std::uint32_t v, std::int32_t nType, std::uint32_t nID,
                          const QString& sName, const std::vector<CSheetRecord>& sheets,
                          std::uint8_t nOption = 1)
{
    WriteValue(out, nType);
    modelstreams::WriteDocumentBase(out, v, nID, sName);
    WriteValue(out, std::uint32_t(sheets.size()));
    for (const CSheetRecord& r : sheets)
        WriteSheet(out, v, r, nType == 0);
    if (v >= 166 && v <= 210)
        modelstreams::WriteOldDocumentSettings(out, v, nOption);
}

} // namespace sheetstreams
