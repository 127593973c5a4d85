// The strip's record in the project's model stream and its reading from every older version.

#include "main/terminals/terminal.h"

#include "main/compdb/ugodbsave.h"
#include "main/enclosures/ecomponents.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/items/appdescription.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Versions at which fields of the record came or went.
constexpr std::uint32_t kAutoCreatedVersion = 113;
constexpr std::uint32_t kIDVersion = 115;
constexpr std::uint32_t kPartsVersion = 132;
constexpr std::uint32_t kGridResetVersion = 140;
constexpr std::uint32_t kConnectionsVersion = 144;
constexpr std::uint32_t kLayoutsVersion = 153;
constexpr std::uint32_t kOldByteLastVersion = 159;
constexpr std::uint32_t kOneCircuitVersion = 174;
constexpr std::uint32_t kCircuitsVersion = 190;
constexpr std::uint32_t kEmptyCircuitsKeptVersion = 196;
constexpr std::uint32_t kReservedVersion = 198;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kClampMarkVersion = 221;
constexpr std::uint32_t kJumperVersion = 268;
constexpr std::uint32_t kDeviceVersion = 270;
constexpr std::uint32_t kViewOfClampsVersion = 283;
constexpr std::uint32_t kTiersVersion = 284;
constexpr std::uint32_t kTierViewsVersion = 287;
constexpr std::uint32_t kConnectorVersion = 297;
constexpr std::uint32_t kMarkByPositionVersion = 313;

template <class T>
T Read(imemstream& in)
{
    T value{};
    ReadValue(in, value);
    return value;
}

QString ReadText(imemstream& in)
{
    QString s;
    ReadString(in, s);
    return s;
}

} // namespace

void CTerminal::Save(omemstream& roms) const
{
    WriteValue(roms, m_nID);
    WriteString(roms, m_strDesignation);
    for (const DesignationPart& part : m_parts) {
        WriteValue(roms, part.m_bVisible);
        WriteString(roms, part.m_strCaption);
        WriteString(roms, part.m_strValue);
        WriteString(roms, part.m_strSuffix);
        WriteString(roms, part.m_strPrefix);
    }
    WriteValue(roms, m_pSurface ? m_pSurface->GetID() : std::int32_t(0));
    WriteValue(roms, m_bAutoCreated);
    WriteValue(roms, m_pDescription ? m_pDescription->GetGUID() : QUuid());
    WriteValue(roms, m_bGridReset);
    WriteValue(roms, m_nConnections);
    WriteValue(roms, m_nStartNumber);
    WriteValue(roms, m_nClampLimit);
    WriteValue(roms, m_nConnectionMode);
    WriteValue(roms, m_bMarkByWire);
    WriteString(roms, m_strJumperName);
    WriteValue(roms, m_JumperGUID);
    WriteString(roms, m_strFrontText);
    WriteString(roms, m_strBackText);
    WriteValue(roms, m_bTextVisible);
    SaveGraphTerminals(roms);
    WriteValue(roms, std::uint32_t(m_lstFZ.size()));
    for (const QString& sFZ : m_lstFZ)
        WriteString(roms, sFZ);
    WriteValue(roms, m_nReserved);
    WriteString(roms, m_strClampMark);
    WriteString(roms, m_strMountingUnit);
    WriteString(roms, m_strDevice);
    WriteValue(roms, m_bViewOfClamps);
    WriteValue(roms, m_nTierCount);
    WriteValue(roms, m_nMultiTierView);
    WriteValue(roms, m_nJumperView);
    WriteValue(roms, m_nConnector);
    WriteValue(roms, m_bMarkByPosition);
}

void CTerminal::Load(CProjectLoadStruct& rpls)
{
    imemstream& in = rpls.m_stream;
    const std::uint32_t v = rpls.m_nVersion;
    CProject* pProject = rpls.m_pProject;

    if (v >= kIDVersion)
        SetID(Read<std::uint32_t>(in));
    ReadString(in, m_strDesignation);
    if (v >= kPartsVersion) {
        const int nParts = v >= kJumperVersion ? kPartCount : kPartCount - 1;
        for (int i = 0; i < nParts; ++i) {
            DesignationPart& part = m_parts[std::size_t(i)];
            ReadValue(in, part.m_bVisible);
            ReadString(in, part.m_strCaption);
            ReadString(in, part.m_strValue);
            ReadString(in, part.m_strSuffix);
            ReadString(in, part.m_strPrefix);
        }
    }
    const auto nSurface = Read<std::int32_t>(in);
    m_pSurface = pProject ? pProject->GetEComponents().GetSurfaceByID(nSurface) : nullptr;
    if (v >= kAutoCreatedVersion)
        ReadValue(in, m_bAutoCreated);

    QUuid type;
    if (v >= kGuidVersion)
        ReadValue(in, type);
    else if (v >= kAutoCreatedVersion)
        if (const auto nRecord = Read<std::int32_t>(in); nRecord != 0)
            type = CUGODBSave::Instance().GetGUIDByID(QStringLiteral("RECORDS"), nRecord, 0);
    if (v >= kAutoCreatedVersion && v <= kOldByteLastVersion)
        Read<std::uint8_t>(in);

    if (v >= kGridResetVersion)
        ReadValue(in, m_bGridReset);
    if (v >= kConnectionsVersion)
        ReadValue(in, m_nConnections);
    if (v < kOneCircuitVersion)
        Read<std::int32_t>(in);
    if (v >= kConnectionsVersion) {
        ReadValue(in, m_nStartNumber);
        ReadValue(in, m_nClampLimit);
        ReadValue(in, m_nConnectionMode);
    }
    if (v >= kJumperVersion) {
        ReadValue(in, m_bMarkByWire);
        ReadString(in, m_strJumperName);
        ReadValue(in, m_JumperGUID);
        ReadString(in, m_strFrontText);
        ReadString(in, m_strBackText);
        ReadValue(in, m_bTextVisible);
    }
    if (v >= kLayoutsVersion)
        LoadGraphTerminals(rpls);

    if (v >= kCircuitsVersion) {
        const auto nCount = Read<std::uint32_t>(in);
        // Every text takes at least its closing 0 byte.
        if (in.fail() || nCount > in.remaining())
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: неверное число "
                                             "функциональных цепей клеммника (%1).")
                                  .arg(nCount));
        for (std::uint32_t i = 0; i < nCount; ++i)
            m_lstFZ.append(ReadText(in));
    } else if (v >= kOneCircuitVersion) {
        if (QString sFZ = ReadText(in); !sFZ.isEmpty())
            m_lstFZ.append(sFZ);
    }
    if (v < kEmptyCircuitsKeptVersion)
        m_lstFZ.removeAll(QString());

    if (v >= kReservedVersion)
        ReadValue(in, m_nReserved);
    m_nReserved = 0;
    if (v >= kClampMarkVersion)
        ReadString(in, m_strClampMark);
    if (v >= kDeviceVersion) {
        ReadString(in, m_strMountingUnit);
        ReadString(in, m_strDevice);
    }
    if (v >= kViewOfClampsVersion)
        ReadValue(in, m_bViewOfClamps);
    if (v >= kTiersVersion)
        ReadValue(in, m_nTierCount);
    if (v >= kTierViewsVersion) {
        ReadValue(in, m_nMultiTierView);
        ReadValue(in, m_nJumperView);
    }
    if (v >= kConnectorVersion)
        ReadValue(in, m_nConnector);
    m_bMarkByPosition = true;
    if (v >= kMarkByPositionVersion)
        ReadValue(in, m_bMarkByPosition);

    if (m_nClampLimit < 1 || m_nClampLimit > kUnlimitedClamps)
        m_nClampLimit = kUnlimitedClamps;
    // The connection recalculation divides by it.
    m_nConnections = std::max(m_nConnections, std::int32_t(1));
    if (!type.isNull() && pProject)
        SetDescription(pProject->GetADContainer().Find(type));
    UpdateFullMark();
}
