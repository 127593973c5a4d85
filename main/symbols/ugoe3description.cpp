#include "main/symbols/ugoe3description.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"

bool CUGOE3Description::Load(imemstream& in, bool bFromDatabase)
{
    std::uint32_t nVersion = 0;
    ReadValue(in, nVersion);
    if (in.fail() || nVersion == 0 || nVersion > kVersion)
        return false;
    if (const auto guid = CUGODBSave::ReadDescriptionGUID(in, nVersion, bFromDatabase, 0))
        SetGUID(*guid);
    ReadCDPointIDList(in, m_MechanicalPoints);
    ReadCDPointIDList(in, m_ClampPoints);
    for (bool& bAllowed : m_Orientations)
        ReadValue(in, bAllowed);
    ReadCDPoint(in, m_InsertPoint);
    ReadValue(in, m_bSinglePotential);
    if (in.fail())
        return false;
    m_Graphics.Clear();
    if (!ReadGraphicObject(m_Graphics, in))
        return false;
    if (nVersion == 3) {
        // An old rendered picture: skipped, it is rendered again when needed.
        std::uint32_t nBytes = 0;
        ReadValue(in, nBytes);
        if (in.fail() || nBytes > in.remaining())
            return false;
        in.seekg(in.tellg() + nBytes);
    }
    return true;
}

void CUGOE3Description::Write(omemstream& out) const
{
    WriteValue(out, kVersion);
    WriteValue(out, m_guid);
    WriteCDPointIDList(out, m_MechanicalPoints);
    WriteCDPointIDList(out, m_ClampPoints);
    for (bool bAllowed : m_Orientations)
        WriteValue(out, bAllowed);
    WriteCDPoint(out, m_InsertPoint);
    WriteValue(out, m_bSinglePotential);
    m_Graphics.Save(out);
}
