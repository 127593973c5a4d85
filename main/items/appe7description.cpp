#include "main/items/appe7description.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"

namespace {

// Reads a counted list of views; false when one does not read. Each view takes at least its
// version and count, so a count beyond what is left is refused before anything is made.
bool ReadViews(imemstream& in, std::vector<CObjectParserE7>& views)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / 8)
        return false;
    std::vector<CObjectParserE7> read(nCount);
    for (CObjectParserE7& view : read)
        if (!ReadGraphicObject(view, in))
            return false;
    views = std::move(read);
    return true;
}

void WriteViews(omemstream& out, const std::vector<CObjectParserE7>& views)
{
    WriteValue(out, static_cast<std::uint32_t>(views.size()));
    for (const CObjectParserE7& view : views)
        view.Save(out);
}

} // namespace

bool CAppE7Description::Load(imemstream& in, bool bFromDatabase)
{
    std::uint32_t nVersion = 0;
    ReadValue(in, nVersion);
    if (in.fail() || nVersion > kVersion)
        return false;
    m_nRecordVersion = nVersion;
    if (const auto guid = CUGODBSave::ReadDescriptionGUID(in, nVersion, bFromDatabase, 1))
        SetGUID(*guid);
    if (!ReadViews(in, m_Views) || !ReadViews(in, m_FasteningViews))
        return false;
    ReadValue(in, m_bRailMounting);
    ReadValue(in, m_bPlugInMounting);
    if (nVersion == 3) {
        std::uint32_t nBytes = 0;
        ReadValue(in, nBytes);
        if (in.fail() || nBytes > in.remaining())
            return false;
        in.seekg(in.tellg() + nBytes);
    }
    return !in.fail();
}

omemstream& CAppE7Description::Save(omemstream& out) const
{
    WriteValue(out, kVersion);
    WriteValue(out, m_guid);
    WriteViews(out, m_Views);
    WriteViews(out, m_FasteningViews);
    WriteValue(out, m_bRailMounting);
    WriteValue(out, m_bPlugInMounting);
    return out;
}
