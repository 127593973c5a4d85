// The kind-specific parts of the fastener, lug and sheath descriptions.

#include "main/entry/streams/streamvalues.h"
#include "main/items/fastenerdescription.h"
#include "main/items/kindrow.h"
#include "main/items/lugdescription.h"
#include "main/items/sheathdescription.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <array>

std::int32_t CFastenerDescription::LoadFromDB(const QUuid& guid)
{
    if (const std::int32_t nResult = CCommonItemDescription::LoadFromDB(guid); nResult != 0)
        return nResult;
    return ReadKindRow("FASTENERS", guid, 13, true, [this](VX_DB::CRecordset& rows) {
        m_fDiameterMin = float(RowNumber(rows, "DIAMETER_MIN"));
        m_fDiameterMax = float(RowNumber(rows, "DIAMETER_MAX"));
    });
}

bool CFastenerDescription::Load(CProjectLoadStruct& ls)
{
    const bool bResolved = CCommonItemDescription::Load(ls);
    ReadValue(ls.m_stream, m_fDiameterMax);
    ReadValue(ls.m_stream, m_fDiameterMin);
    return bResolved;
}

void CFastenerDescription::Save(omemstream& out) const
{
    CCommonItemDescription::Save(out);
    WriteValue(out, m_fDiameterMax);
    WriteValue(out, m_fDiameterMin);
}

std::int32_t CLugDescription::LoadFromDB(const QUuid& guid)
{
    if (const std::int32_t nResult = CCommonItemDescription::LoadFromDB(guid); nResult != 0)
        return nResult;
    return ReadKindRow("LUGS", guid, 10, true, [this](VX_DB::CRecordset& rows) {
        const double dType = RowNumber(rows, "TYPE_");
        if (dType < -32768.0 || dType > 32767.0 || dType != double(std::int64_t(dType)))
            throw CVXError(-1, QStringLiteral("Значение поля TYPE_ вне диапазона."));
        const std::int32_t nType = std::uint16_t(std::int16_t(dType));
        const double dDiameter = RowNumber(rows, "DIAMETER");
        const double dSection = RowNumber(rows, "SECTION_");
        m_nType = nType;
        m_dDiameter = dDiameter;
        m_dSection = dSection;
    });
}

bool CLugDescription::Load(CProjectLoadStruct& ls)
{
    const bool bResolved = CCommonItemDescription::Load(ls);
    ReadValue(ls.m_stream, m_nType);
    ReadValue(ls.m_stream, m_dDiameter);
    ReadValue(ls.m_stream, m_dSection);
    return bResolved;
}

void CLugDescription::Save(omemstream& out) const
{
    CCommonItemDescription::Save(out);
    WriteValue(out, m_nType);
    WriteValue(out, m_dDiameter);
    WriteValue(out, m_dSection);
}

bool CLugDescription::IsSameAs(const CLugDescription& fresh, std::uint32_t& nChanges) const
{
    const bool bSame = Compare(fresh, nChanges);
    return bSame && m_nType == fresh.m_nType && m_dDiameter == fresh.m_dDiameter &&
           m_dSection == fresh.m_dSection;
}

void CLugDescription::UpdateFrom(const CLugDescription& fresh)
{
    CopyData(fresh);
    m_nType = fresh.m_nType;
    m_dDiameter = fresh.m_dDiameter;
    m_dSection = fresh.m_dSection;
}

std::int32_t CSheathDescription::LoadFromDB(const QUuid& guid)
{
    if (const std::int32_t nResult = CCommonItemDescription::LoadFromDB(guid); nResult != 0)
        return nResult;
    return ReadKindRow("SHEATHES", guid, 11, false, [this](VX_DB::CRecordset& rows) {
        const std::array<float, 6> sizes = {float(RowNumber(rows, "INTERNAL_DIAMETER")),
                                            float(RowNumber(rows, "INTERNAL_X")),
                                            float(RowNumber(rows, "INTERNAL_Y")),
                                            float(RowNumber(rows, "EXTERNAL_DIAMETER")),
                                            float(RowNumber(rows, "EXTERNAL_X")),
                                            float(RowNumber(rows, "EXTERNAL_Y"))};
        m_fInternalDiameter = sizes[0];
        m_fInternalX = sizes[1];
        m_fInternalY = sizes[2];
        m_fExternalDiameter = sizes[3];
        m_fExternalX = sizes[4];
        m_fExternalY = sizes[5];
    });
}

bool CSheathDescription::Load(CProjectLoadStruct& ls)
{
    const bool bResolved = CCommonItemDescription::Load(ls);
    for (float* p : {&m_fInternalDiameter, &m_fInternalX, &m_fInternalY, &m_fExternalDiameter,
                     &m_fExternalX, &m_fExternalY})
        ReadValue(ls.m_stream, *p);
    return bResolved;
}

void CSheathDescription::Save(omemstream& out) const
{
    CCommonItemDescription::Save(out);
    for (const float f : {m_fInternalDiameter, m_fInternalX, m_fInternalY, m_fExternalDiameter,
                          m_fExternalX, m_fExternalY})
        WriteValue(out, f);
}

bool CSheathDescription::IsSameAs(const CSheathDescription& fresh, std::uint32_t& nChanges) const
{
    bool bEqual = GetGUID() == fresh.GetGUID();
    bEqual = Compare(fresh, nChanges) && bEqual;
    if (m_fInternalDiameter != fresh.m_fInternalDiameter || m_fInternalX != fresh.m_fInternalX ||
        m_fInternalY != fresh.m_fInternalY || m_fExternalDiameter != fresh.m_fExternalDiameter ||
        m_fExternalX != fresh.m_fExternalX || m_fExternalY != fresh.m_fExternalY) {
        nChanges |= 0x4000;
        return false;
    }
    return bEqual;
}

void CSheathDescription::UpdateFrom(const CSheathDescription& fresh)
{
    CopyData(fresh);
    m_fInternalDiameter = fresh.m_fInternalDiameter;
    m_fInternalX = fresh.m_fInternalX;
    m_fInternalY = fresh.m_fInternalY;
    m_fExternalDiameter = fresh.m_fExternalDiameter;
    m_fExternalX = fresh.m_fExternalX;
    m_fExternalY = fresh.m_fExternalY;
}
