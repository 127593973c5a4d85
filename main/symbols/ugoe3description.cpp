#include "main/symbols/ugoe3description.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/symbols/ue3dcontainer.h"

#include <algorithm>

namespace {

const CDPointID* FindPoint(const std::vector<CDPointID>& points, std::uint32_t nNumber)
{
    const auto it = std::find_if(points.begin(), points.end(),
                                 [nNumber](const CDPointID& p) { return p.id == nNumber; });
    return it == points.end() ? nullptr : &*it;
}

} // namespace

CUGOE3Description& CUGOE3Description::operator=(const CUGOE3Description& other)
{
    if (this == &other)
        return *this;
    m_MechanicalPoints = other.m_MechanicalPoints;
    m_ClampPoints = other.m_ClampPoints;
    m_bSinglePotential = other.m_bSinglePotential;
    m_Graphics = other.m_Graphics;
    m_Orientations = other.m_Orientations;
    m_InsertPoint = other.m_InsertPoint;
    m_nUseCount = other.m_nUseCount;
    m_bRefreshed = other.m_bRefreshed;
    m_strName = other.m_strName;
    m_Picture = other.m_Picture;
    return *this;
}

void CUGOE3Description::SetGUID(const QUuid& guid)
{
    if (CUE3DContainer* pContainer = GetItemContainer())
        pContainer->ChangeKey(this, guid);
    m_guid = guid;
}

bool CUGOE3Description::RemoveClampPoint(double dX, double dY)
{
    const auto it =
        std::find_if(m_ClampPoints.begin(), m_ClampPoints.end(),
                     [dX, dY](const CDPointID& p) { return p.point.x == dX && p.point.y == dY; });
    if (it == m_ClampPoints.end())
        return false;
    m_Graphics.RemoveTextFieldsOfNumber(it->id);
    m_ClampPoints.erase(it);
    return true;
}

const CDPointID* CUGOE3Description::FindClampPoint(std::uint32_t nNumber) const
{
    return FindPoint(m_ClampPoints, nNumber);
}

const CDPointID* CUGOE3Description::GetClampPointAt(std::int64_t nIndex) const
{
    if (nIndex < 0 || std::uint64_t(nIndex) >= m_ClampPoints.size())
        return nullptr;
    return &m_ClampPoints[std::size_t(nIndex)];
}

std::int32_t CUGOE3Description::FirstOrientation() const
{
    const auto it = std::find(m_Orientations.begin(), m_Orientations.end(), true);
    return it == m_Orientations.end() ? 0 : std::int32_t(it - m_Orientations.begin());
}

bool CUGOE3Description::IsEqual(const CUGOE3Description& other) const
{
    return m_guid == other.m_guid && m_strName == other.m_strName &&
           m_Graphics.IsEqual(other.m_Graphics);
}

bool CUGOE3Description::IsSameAs(const CUGOE3Description& fresh, bool bIgnoreMechanicalCount) const
{
    if (m_guid != fresh.m_guid || m_strName != fresh.m_strName ||
        (!bIgnoreMechanicalCount && m_MechanicalPoints.size() != fresh.m_MechanicalPoints.size()) ||
        m_ClampPoints.size() != fresh.m_ClampPoints.size() ||
        m_bSinglePotential != fresh.m_bSinglePotential ||
        !m_InsertPoint.Coincides(fresh.m_InsertPoint) || !m_Graphics.IsEqual(fresh.m_Graphics))
        return false;
    return std::all_of(m_ClampPoints.begin(), m_ClampPoints.end(), [&](const CDPointID& mine) {
        return std::any_of(fresh.m_ClampPoints.begin(), fresh.m_ClampPoints.end(),
                           [&](const CDPointID& theirs) {
                               return theirs.id == mine.id && theirs.point.Coincides(mine.point);
                           });
    });
}

bool CUGOE3Description::CanReplaceBy(const CUGOE3Description& fresh) const
{
    if (m_guid != fresh.m_guid || !m_Graphics.IsCompatible(fresh.m_Graphics))
        return false;
    const auto& points = fresh.m_ClampPoints;
    for (auto a = points.begin(); a != points.end(); ++a)
        for (auto b = std::next(a); b != points.end(); ++b)
            if (a->point.Coincides(b->point))
                return false;
    return true;
}

bool CUGOE3Description::KeepsClampPlaces(const CUGOE3Description& fresh,
                                         const std::vector<std::uint32_t>& numbers) const
{
    std::vector<std::uint32_t> own;
    if (numbers.empty())
        for (const CDPointID& p : m_ClampPoints)
            own.push_back(p.id);
    for (std::uint32_t nNumber : numbers.empty() ? own : numbers) {
        const CDPointID* pMine = FindClampPoint(nNumber);
        if (!pMine)
            return false;
        const auto& theirs = fresh.m_ClampPoints;
        if (std::none_of(theirs.begin(), theirs.end(), [&](const CDPointID& p) {
                return p.id == nNumber && p.point.Coincides(pMine->point);
            }))
            return false;
    }
    return true;
}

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

void CUGOE3Description::Save(omemstream& out) const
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
