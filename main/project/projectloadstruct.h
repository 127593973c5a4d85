#pragma once

// What the project load hands to every container's load: the stream, its format version, the
// project being loaded, an optional progress display and the messages of data that could not be
// resolved.

#include "main/entry/streams/imemstream.h"

#include <QStringList>

#include <cstdint>
#include <unordered_map>

class CProject;
class CSheetBase;
class CSimpleProgress;

struct CProjectLoadStruct
{
    CProjectLoadStruct(imemstream& stream, std::uint32_t nVersion, CProject* pProject)
        : m_stream(stream), m_nVersion(nVersion), m_pProject(pProject)
    {
    }

    CSimpleProgress* m_pProgress = nullptr;
    imemstream& m_stream;
    std::uint32_t m_nVersion;
    CProject* m_pProject;
    // The part of the progress range given to the container being loaded.
    std::uint32_t m_nProgressSpan = 1000;
    QStringList m_messages;
    // Sheets already found by id: records name their sheet, and a project holds hundreds.
    std::unordered_map<std::uint32_t, CSheetBase*> m_sheets;
};

// The project's sheet of this id, looked up once per load.
CSheetBase* FindLoadSheet(CProjectLoadStruct& ls, std::uint32_t nSheetID);

// The progress position, 0 without a progress display.
std::uint32_t GetProgressPos(const CProjectLoadStruct& ls);
void SetProgressPos(CProjectLoadStruct& ls, std::uint32_t nPos);
