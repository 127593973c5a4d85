// Cells of data imported from the old format brought to the current drawing codes.
#include "plc/data/vg2project.h"

#include "plc/data/zevalldataonemodel.h"

namespace {

struct SPicture
{
    const char* pCode;
    std::int32_t idGO;
};

SPicture SiemensCoil(QChar first, const QString& sCode)
{
    if (first == QChar(0x0421)) // Cyrillic С
        return {" ", 3};
    if (first == QLatin1Char('M'))
        return sCode == QLatin1String("R") ? SPicture{"R", 102} : SPicture{"S", 101};
    if (first == QLatin1Char('N'))
        return sCode == QLatin1String(" ") ? SPicture{" ", 3} : SPicture{"N", 4};
    if (first == QLatin1Char('T'))
        return {" ", 7};
    return {" ", 3};
}

SPicture SiemensContact(const QString& sCode)
{
    return sCode == QStringLiteral("И") ? SPicture{"N", 2} : SPicture{" ", 1};
}

SPicture PenzaCoil(QChar first, const QString& sCode)
{
    if (first == QChar(0x0421) || first == QLatin1Char('M'))
        return sCode == QStringLiteral("CБC") ? SPicture{"N", 6} : SPicture{" ", 5};
    if (first == QLatin1Char('N'))
        return sCode == QLatin1String(" ") ? SPicture{" ", 3} : SPicture{"N", 4};
    if (first == QLatin1Char('T'))
        return {" ", 7};
    return {" ", 3};
}

SPicture PenzaContact(QChar first, const QString& sCode)
{
    const bool bBlank = sCode == QLatin1String(" ");
    if (first == QLatin1Char('C') || first == QLatin1Char('M'))
        return bBlank ? SPicture{" ", 10} : SPicture{"N", 11};
    if (first == QLatin1Char('T'))
        return bBlank ? SPicture{" ", 8} : SPicture{"N", 9};
    return SiemensContact(sCode);
}

} // namespace

void Cvg2Project::NormalizeOldDataIso(const CzevAllDataOneModel* pModel)
{
    const QString sModel = pModel ? pModel->m_sName : QString();
    const bool bSiemens = sModel == QLatin1String("Siemens");
    const bool bPenza = sModel == QLatin1String("Penza");
    for (const auto& pNode : m_listNode)
        for (const auto& pRow : pNode->m_listEPR) {
            if (pRow->m_nType != ROW_EPR_PROGRAM)
                continue;
            for (const auto& pCell : pRow->m_listPRP) {
                if (pCell->m_sPos.isEmpty()) {
                    pCell->m_sCodeGO.clear();
                    continue;
                }
                if (pCell->m_sCodeGO.isEmpty())
                    pCell->m_sCodeGO = QStringLiteral(" ");
                if (!bSiemens && !bPenza)
                    continue;
                const QChar first = pCell->m_sPos.front();
                const bool bCoil = pRow->IsPRPBobbin(pCell.get());
                const SPicture picture = bSiemens ? (bCoil ? SiemensCoil(first, pCell->m_sCodeGO)
                                                           : SiemensContact(pCell->m_sCodeGO))
                                                  : (bCoil ? PenzaCoil(first, pCell->m_sCodeGO)
                                                           : PenzaContact(first, pCell->m_sCodeGO));
                pCell->m_sCodeGO = QString::fromLatin1(picture.pCode);
                pCell->m_idGO = picture.idGO;
            }
        }
}
