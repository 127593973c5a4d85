// The address table of the allocation for the documents.
#include "plc/data/vg2project.h"

#include "plc/data/tempfiles.h"
#include "plc/data/zevalldataonemodel.h"

namespace {

const QString kUnknown = QStringLiteral("??????");

void Occupy(CworkAreaAllocationMemory& row, const QString& sNode, const QString& sPos,
            const QString& sOwner, const QString& sBusLeft, const QString& sBusRight)
{
    row.m_sNode = sNode;
    row.m_sPOS = sPos;
    row.m_sOwner = sOwner;
    row.m_sShinL = sBusLeft;
    row.m_sShinR = sBusRight;
}

} // namespace

long Cvg2Project::CreateAreaForDocument(std::vector<CworkAreaAllocationMemory>& rows,
                                        CzevAllDataOneModel* pModel, bool bWithReserve,
                                        bool bWithLogicalCells, bool bWithZoneBuses) const
{
    if (!pModel)
        return 0;
    pModel->RecoverIdAdressByName();
    for (const auto& pType : pModel->m_listMdlReal) {
        if (pModel->IsCorrectTypeMDL(MDL_SYSTEM, pType->m_nType))
            continue;
        if (pType->m_sKTM.isEmpty())
            return 0;
        pType->m_nSearchPos = pType->m_nNumBeg;
        if (pType->m_nNumBeg < 0 || pType->m_nNumEnd < 0)
            return 0;
    }
    for (const auto& pType : pModel->m_listLogical) {
        if (pType->m_sKTM.isEmpty())
            return 0;
        pType->m_nSearchPos = pType->m_nNumBeg;
        if (pType->m_nNumBeg < 0 || pType->m_nNumEnd < 0)
            return 0;
    }
    const int n = pModel->m_linAdr.GetAllNumber();
    if (n <= 0)
        return 0;

    // The admissible types of each address, from the types' ranges instead of a scan of every
    // type per address.
    std::vector<QString> types(static_cast<std::size_t>(n));
    const auto mark = [&types, n](const QString& sCode, int nBeg, int nEnd) {
        const QString sMark = QLatin1Char('+') + sCode + QLatin1Char('+');
        for (int i = std::max(nBeg, 0); i <= nEnd && i < n; ++i)
            types[std::size_t(i)] += sMark;
    };
    for (const auto& pType : pModel->m_listMdlReal)
        mark(pType->m_sKTM, pType->m_nNumBeg, pType->m_nNumEnd);
    for (const auto& pType : pModel->m_listLogical)
        mark(pType->m_sKTM, pType->m_nNumBeg, pType->m_nNumEnd);
    rows.clear();
    rows.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        CworkAreaAllocationMemory& row = rows[std::size_t(i)];
        row.m_sAddr = pModel->m_linAdr.GetAdressForNumber(i);
        if (row.m_sAddr.isEmpty())
            row.m_sAddr = kUnknown;
        row.m_sTypes =
            types[std::size_t(i)].isEmpty() ? kUnknown : std::move(types[std::size_t(i)]);
    }

    long nCount = 0;
    for (const auto& pNode : m_listNode) {
        for (const auto& pElement : pNode->m_listSAU) {
            std::int32_t nState = pElement->m_nAllocState;
            if (!CElementSAU::IsBit(nState, CElementSAU::kAllocPlaced))
                continue;
            const int nAt = pModel->m_linAdr.GetNumberForAdress(pElement->m_sAddress);
            if (nAt < 0)
                continue;
            if (bWithZoneBuses)
                if (const CzevDataMdlReal* pType = pModel->GetDataMdlReal(pElement->m_sKTM);
                    pType && rows[std::size_t(nAt)].m_sShinL.isEmpty() &&
                    rows[std::size_t(nAt)].m_sShinR.isEmpty())
                    SetZoneShinLShinRinArea(nAt, pType, pElement->m_sBusLeft, pElement->m_sBusRight,
                                            pModel, rows);
            Occupy(rows[std::size_t(nAt)], pNode->m_sShortName, pElement->m_sPos, pElement->m_sKTM,
                   pElement->m_sBusLeft, pElement->m_sBusRight);
            ++nCount;
            if (!bWithLogicalCells)
                continue;
            const CzevDataLogical* pLogical = pModel->GetDataLogical(pElement->m_sKTM);
            if (!pLogical)
                continue;
            for (int k = 0; k < pLogical->m_nDimension && nAt + k < n; ++k) {
                const QString sPos =
                    k == 0 ? pElement->m_sPos : pElement->m_sPos + QStringLiteral("(+%1)").arg(k);
                Occupy(rows[std::size_t(nAt + k)], pNode->m_sShortName, sPos, pElement->m_sKTM,
                       pElement->m_sBusLeft, pElement->m_sBusRight);
                ++nCount;
            }
        }
        if (!bWithReserve)
            continue;
        for (const auto& pReserve : pNode->m_listRezerv) {
            const int nAt = pModel->m_linAdr.GetNumberForAdress(pReserve->m_sAddress);
            if (nAt < 0)
                continue;
            Occupy(rows[std::size_t(nAt)], pNode->m_sShortName, QStringLiteral("Резерв"),
                   pReserve->m_sKTM, pReserve->m_sBusLeft, pReserve->m_sBusRight);
            ++nCount;
        }
    }
    return nCount;
}

bool Cvg2Project::SetZoneShinLShinRinArea(int nNumber, const CzevDataMdlReal* pType,
                                          const QString& sBusLeft, const QString& sBusRight,
                                          CzevAllDataOneModel* pModel,
                                          std::vector<CworkAreaAllocationMemory>& rows) const
{
    const int nBegin = pModel->FindBeginAdrModulForAnyAdr(nNumber, pType);
    if (nBegin < 0)
        return false;
    CzevDataMdlReal::PowerZones sizes{};
    const int nZones = CzevDataMdlReal::GetAllPowerZone(pType->m_sPowerZone, sizes);
    long long nZoneBegin = nBegin;
    for (int z = 0; z < nZones; ++z) {
        const long long nZoneEnd = nZoneBegin + sizes[std::size_t(z)];
        if (nZoneEnd > nNumber) {
            const long long nModuleEnd =
                std::min<long long>(nBegin + pType->m_nDimension, (long long)rows.size());
            for (long long j = std::max<long long>(nZoneBegin, nBegin);
                 j < nZoneEnd && j < nModuleEnd; ++j) {
                rows[std::size_t(j)].m_sShinL = sBusLeft;
                rows[std::size_t(j)].m_sShinR = sBusRight;
            }
            return true;
        }
        nZoneBegin = nZoneEnd;
    }
    return false;
}

void Cvg2Project::SaveAreaInTxtFile(const QString& sFileName,
                                    const std::vector<CworkAreaAllocationMemory>& rows) const
{
    // Minimum widths, right-aligned; longer texts whole.
    const auto field = [](const QString& s, int nWidth) { return s.rightJustified(nWidth); };
    QString sText;
    for (const CworkAreaAllocationMemory& row : rows) {
        const QString fields[] = {field(row.m_sAddr, 8),  field(row.m_sOwner, 2),
                                  field(row.m_sNode, 3),  field(row.m_sPOS, 8),
                                  field(row.m_sShinL, 8), field(row.m_sShinR, 8),
                                  field(row.m_sTypes, 20)};
        for (const QString& sField : fields)
            sText += QLatin1Char('|') + sField;
        sText += QStringLiteral("|\n");
    }
    Vg2TempFiles::WriteTextFile(sFileName, sText);
}
