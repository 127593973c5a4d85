#pragma once

// Hand-made model streams of older formats, written field by field as those formats stored them.

#include "libs/base/vg2archive.h"
#include "main/entry/streams/streamvalues.h"
#include "main/entry/streams/zevmemstream.h"
#include "plc/data/commalldata.h"
#include "plc/data/vg2project.h"
#include "plc/data/zevalldataonemodel.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstdint>

namespace modelstreams {

struct CHead
{
    std::uint32_t nVersion = 313;
    std::int32_t nFlavour = 3;
    QUuid guid{"{11223344-5566-7788-99aa-bbccddeeff00}"};
    // Counter values by kind; the stored count follows the format.
    std::uint32_t nFirstCounter = 5;
};

// The number of counters a format stored.
inline std::uint32_t CounterCount(std::uint32_t v)
{
    if (v >= 257)
        return 48;
    if (v >= 255)
        return 45;
    if (v >= 235)
        return 44;
    if (v >= 199)
        return 43;
    if (v >= 194)
        return 42;
    if (v >= 187)
        return 35;
    if (v >= 131)
        return 34;
    if (v >= 129)
        return 33;
    if (v >= 116)
        return 32;
    if (v == 115)
        return 31;
    if (v >= 112)
        return 30;
    if (v >= 110)
        return 29;
    if (v >= 108)
        return 26;
    if (v >= 106)
        return 22;
    if (v >= 104)
        return 21;
    if (v >= 101)
        return 20;
    return 18;
}

// Name, version, properties, flavour, GUID, counters (kind k holds nFirstCounter + k), options.
inline void WriteHead(omemstream& out, const CHead& head, const QString& sName = "Старый")
{
    const std::uint32_t v = head.nVersion;
    WriteString(out, sName);
    WriteValue(out, v);
    WriteString(out, "Обозн");
    WriteString(out, "Изделие");
    WriteString(out, "Разработчик");
    WriteValue(out, QDateTime::fromSecsSinceEpoch(1000000000, Qt::UTC));
    if (v >= 210)
        WriteValue(out, head.nFlavour);
    if (v >= 213)
        WriteValue(out, head.guid);
    const std::uint32_t nCounters = CounterCount(v);
    if (v >= 257)
        WriteValue(out, nCounters);
    for (std::uint32_t k = 0; k < nCounters; ++k)
        WriteValue(out, head.nFirstCounter + k);
    if (v >= 221)
        WriteValue(out, std::int32_t(7));
    if (v >= 311)
        WriteValue(out, std::uint8_t(1));
}

// Settings record with empty value lists and no circuits.
inline void WriteSettings(omemstream& out, std::uint32_t v)
{
    if (v < 166)
        return;
    if (v <= 207) {
        WriteValue(out, std::int32_t(4));
        WriteValue(out, 2.5);
        WriteValue(out, std::int32_t(6));
    } else {
        for (int nList = 0; nList < 4; ++nList)
            WriteValue(out, std::uint32_t(0));
        if (v >= 296)
            for (int i = 0; i < 12; ++i)
                WriteString(out, "");
    }
    if (v >= 170) {
        WriteValue(out, std::uint32_t(2));
        WriteValue(out, std::uint32_t(1));
    }
    if (v > 176)
        WriteValue(out, std::uint32_t(3));
    if (v > 178) {
        WriteString(out, "t1");
        WriteString(out, "t2");
    }
    WriteValue(out, std::uint32_t(0));
    if (v >= 280)
        WriteValue(out, std::uint32_t(4));
}

// Document settings as formats up to 214 stored them: three option bytes and 28 text styles.
inline void WriteOldDocumentSettings(omemstream& out, std::uint32_t v, std::uint8_t nOption = 1)
{
    for (int i = 0; i < 3; ++i)
        WriteValue(out, nOption);
    for (int i = 0; i < 28; ++i) {
        WriteString(out, "F");
        for (int j = 0; j < 3; ++j)
            WriteValue(out, std::uint8_t(0));
        for (int j = 0; j < 3; ++j)
            WriteValue(out, 1.0);
        WriteValue(out, std::int32_t(0));
        if (v >= 162)
            WriteValue(out, std::uint8_t(1));
    }
}

// The base record of a document; formats up to 210 keep the settings behind the sheets.
inline void WriteDocumentBase(omemstream& out, std::uint32_t v, std::uint32_t nID,
                              const QString& sName)
{
    WriteValue(out, nID);
    for (int i = 0; i < 7; ++i)
        WriteString(out, QStringLiteral("т%1").arg(i));
    WriteValue(out, QDateTime::fromSecsSinceEpoch(2000, Qt::UTC));
    WriteString(out, "т1");
    WriteString(out, "т4");
    WriteString(out, sName);
    for (int i = 0; i < 4; ++i)
        WriteString(out, "");
    if (v > 210) {
        if (v <= 214) {
            WriteOldDocumentSettings(out, v);
        } else {
            for (int nList = 0; nList < 4; ++nList)
                WriteValue(out, std::uint32_t(0));
            if (v >= 296)
                for (int i = 0; i < 12; ++i)
                    WriteString(out, "");
        }
    }
}

// One layout document (type 4) named sName without sheets, as the format stored it.
inline void WriteLayoutDocument(omemstream& out, std::uint32_t v, const QString& sName)
{
    WriteValue(out, std::uint32_t(4));
    WriteDocumentBase(out, v, 77, sName);
    WriteValue(out, std::uint32_t(0)); // sheets
    if (v >= 166 && v <= 210)
        WriteOldDocumentSettings(out, v);
}

inline void WriteEmptySections(omemstream& out, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        WriteValue(out, std::uint32_t(0));
}

// An archive header of the given version and nothing else.
inline void WritePLCBlock(omemstream& out, std::uint32_t nArchiveVersion)
{
    CZEVMemStream stream;
    stream.Open(&out);
    Cvg2Archive archive;
    archive.Open(&stream, &nArchiveVersion);
    archive.Close();
}

// The size of the PLC block of a new project: the archive header and the three empty holders.
inline qsizetype NewPLCBlockSize()
{
    omemstream out;
    CZEVMemStream stream;
    stream.Open(&out);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    archive.Open(&stream, &nVersion);
    Cvg2Project project;
    CzevAllDataOneModel model;
    CcommAllData common;
    project.Serialize(archive);
    model.Serialize(archive);
    common.Serialize(archive);
    archive.Close();
    return out.bytes().size();
}

} // namespace modelstreams
