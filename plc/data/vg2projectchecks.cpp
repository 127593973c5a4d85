// The project's checks, the readiness of its data for documents and the document numbering.
#include "plc/data/vg2project.h"

#include "platform/win/messagebox.h"
#include "plc/data/commalldata.h"

#include <QCoreApplication>
#include <QSet>

void Cvg2Project::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    errors.RemoveAllError();
    for (const auto& pNode : m_listNode) {
        m_sCurNode = pNode->m_sShortName;
        // The row of a cell is that of the first node of this name, as FindKeyForPRP finds it.
        m_rowOfCell.clear();
        if (GetNodeByName(m_sCurNode) == pNode.get()) {
            int nRow = 0;
            for (const auto& pRow : pNode->m_listEPR) {
                ++nRow;
                for (const auto& pCell : pRow->m_listPRP)
                    m_rowOfCell.emplace(pCell.get(), nRow);
            }
        }
        pNode->AutoTest(errors, pCommon, pModel, pProject);
    }
    m_rowOfCell.clear();
    for (const auto& pStep : m_listStepMem)
        pStep->AutoTest(errors, pCommon, pModel, pProject);
    for (const auto& pBlock : m_listMBL)
        pBlock->AutoTest(errors, pCommon, pModel, pProject);
    for (const auto& pBox : m_listBox)
        pBox->AutoTest(errors, pCommon, pModel, pProject);
    for (const auto& pRecord : m_listNumStrDoc)
        pRecord->AutoTest(errors, pCommon, pModel, pProject);
    CrossTestSauEpr(errors, pCommon, pModel, pProject);
    RecreateModelSketch(errors, QString());
}

void Cvg2Project::CrossTestSauEpr(CCollectorError& errors, CcommAllData*, CzevAllDataOneModel*,
                                  Cvg2Project* pProject)
{
    m_mapSAU.clear();
    m_mapEPR.clear();
    for (const auto& pNode : m_listNode)
        pNode->CrossCreateSauEpr(m_mapSAU, m_mapEPR, pProject);
    QSet<QString> keysSAU;
    QSet<QString> keysEPR;
    keysSAU.reserve(qsizetype(m_mapSAU.size()));
    keysEPR.reserve(qsizetype(m_mapEPR.size()));
    for (const auto& [sKey, sValue] : m_mapSAU)
        keysSAU.insert(sKey);
    for (const auto& [sKey, sValue] : m_mapEPR)
        keysEPR.insert(sKey);
    for (const auto& [sKey, sValue] : m_mapSAU)
        if (!keysEPR.contains(sKey))
            AddErrorSAU(errors, sKey.section(QLatin1Char('-'), 0, 0), sValue, 1, LEVEL_WARNING);
    for (const auto& [sKey, sValue] : m_mapEPR) {
        if (keysSAU.contains(sKey))
            continue;
        const qsizetype nDash = sValue.indexOf(QLatin1Char('-'));
        AddErrorEPR(errors, sValue.left(nDash), sKey.mid(sKey.indexOf(QLatin1Char('-')) + 1),
                    sValue.mid(nDash + 1).toInt(), 1, LEVEL_WARNING);
    }
}

void Cvg2Project::AddErrorSAU(CCollectorError& errors, const QString& sNode,
                              const QString& sApparatus, int nMessage, TYPE_LEVEL_ERROR nLevel)
{
    CNavigationError target;
    target.m_sNode = sNode;
    target.m_nKind = CNavigationError::KindApparatus;
    target.m_sText = sApparatus;
    target.m_nNumber = -1;
    const QString sText =
        nMessage == 1
            ? QStringLiteral("Аппарат %1, заданный в САУ узла %2,  не используется ни в одном ЭПР.")
                  .arg(sApparatus, sNode)
            : QString();
    errors.AddError(GROUP_SAU_TO_EPR, nLevel, sText, target);
}

void Cvg2Project::AddErrorEPR(CCollectorError& errors, const QString& sNode,
                              const QString& sApparatus, int nRow, int nMessage,
                              TYPE_LEVEL_ERROR nLevel)
{
    CNavigationError target;
    target.m_sNode = sNode;
    target.m_nKind = CNavigationError::KindRow;
    target.m_nNumber = nRow;
    const QString sText =
        nMessage == 1 ? QStringLiteral("Аппарат %1, используемый в ЭПР узла %2, не занесен в САУ.")
                            .arg(sApparatus, sNode)
                      : QString();
    errors.AddError(GROUP_EPR_TO_SAU, nLevel, sText, target);
}

bool Cvg2Project::IsData(const CcommAllData* pCommon, const CzevAllDataOneModel*) const
{
    if (!pCommon)
        return false;
    QString sKPOS;
    QString sRest;
    for (const auto& pNode : m_listNode)
        for (const auto& pElement : pNode->m_listSAU)
            if (pCommon->POSSplitKPOSandOKPOS(pElement->m_sPos, sKPOS, sRest, nullptr))
                return true;
    return false;
}

bool Cvg2Project::IsThisData(int nWhat) const
{
    struct SPart
    {
        bool bEmpty;
        const char* pMessage;
    };
    const SPart parts[] = {
        {m_listNode.empty(), "Не задано исходных данных для проекта."},
        {m_listCreateMdl.empty(), "Не выполнено распределение памяти."},
        {m_listMBL.empty(), "Не выполнено распределение модулей по блокам."},
        {m_listBox.empty(), "Не выполнено распределение блоков по шкафам."},
        {m_errors.GetListError().empty(), "Список ошибок пустой."},
        {m_listJournal.empty(), "Журнал учета изменений пустой."},
    };
    if (nWhat < 1 || nWhat > 6)
        return false;
    const SPart& part = parts[nWhat - 1];
    if (!part.bEmpty)
        return true;
    VXWin::CMessageBoxService::Show(QString::fromUtf8(part.pMessage),
                                    QCoreApplication::applicationName());
    return false;
}

bool Cvg2Project::IsDataForDocum(int nKind) const
{
    const auto all = [this](std::initializer_list<int> parts) {
        for (const int nPart : parts)
            if (!IsThisData(nPart))
                return false;
        return true;
    };
    switch (nKind) {
    case 18:
        return all({1, 2, 3, 4});
    case 20:
        return all({1, 2, 3});
    case 22:
    case 26:
        return all({1, 2});
    case 28:
        return all({5});
    case 29:
        return all({6});
    default:
        return false;
    }
}

CElementNumStrDoc* Cvg2Project::GetElementNumStrDocByType(TYPE_OUT_DOCUMENT nKind) const
{
    for (const auto& pRecord : m_listNumStrDoc)
        if (pRecord->m_nType == nKind)
            return pRecord.get();
    return nullptr;
}

int Cvg2Project::GetLastNumCreate() const
{
    int nLast = 0;
    for (const auto& pRecord : m_listNumStrDoc)
        nLast = std::max(nLast, int(pRecord->m_nNumCreate));
    for (const auto& pNode : m_listNode)
        for (const auto& pRecord : pNode->m_listNumStrDoc)
            nLast = std::max(nLast, int(pRecord->m_nNumCreate));
    return nLast;
}

void Cvg2Project::ClearAllAfter(int nNumCreate)
{
    const auto clear = [nNumCreate](CElementNumStrDoc& record) {
        if (record.m_nNumCreate <= nNumCreate)
            return;
        record.m_nPrevNumCreate = record.m_nNumCreate;
        record.m_nPrevNum1 = record.m_nNum1;
        record.m_nPrevNum2 = record.m_nNum2;
        record.m_nNumCreate = record.m_nNum1 = record.m_nNum2 = 0;
    };
    for (const auto& pRecord : m_listNumStrDoc)
        clear(*pRecord);
    for (const auto& pNode : m_listNode)
        for (const auto& pRecord : pNode->m_listNumStrDoc)
            clear(*pRecord);
}

void Cvg2Project::ActualityNumDoc(const std::list<_MODIF_NUM_LIST>& list)
{
    const auto isProjectKind = [](int nKind) {
        return nKind == DOC_MEMORY_TABLE || nKind == DOC_MODULES_IN_BLOCKS ||
               nKind == DOC_BLOCKS_IN_CABINETS || nKind == DOC_SCHEME || nKind == DOC_NODE_LIST;
    };
    for (const _MODIF_NUM_LIST& entry : list) {
        const int nKind = int(entry.nValue1);
        const auto nNum1 = std::int32_t(entry.nValue2);
        const auto nNum2 = std::int32_t(entry.nValue3);
        CElementNumStrDoc* pRecord = nullptr;
        if (entry.sName.isEmpty()) {
            if (isProjectKind(nKind))
                pRecord = GetElementNumStrDocByType(TYPE_OUT_DOCUMENT(nKind));
        } else if (const CDataNodeProject* pNode = GetNodeByName(entry.sName)) {
            if (nKind >= 0 && nKind <= DOC_NODE_LIST && !isProjectKind(nKind))
                pRecord = pNode->GetElementNumStrDocByType(TYPE_OUT_DOCUMENT(nKind));
        }
        if (!pRecord)
            continue;
        // A record never made takes its first numbers without touching the others.
        if (pRecord->m_nNum1 == 0) {
            pRecord->m_nNum1 = nNum1;
            pRecord->m_nNum2 = nNum2;
            pRecord->m_nNumCreate = GetLastNumCreate() + 1;
            continue;
        }
        if (pRecord->m_nNum1 == nNum1 && pRecord->m_nNum2 == nNum2)
            continue;
        const int nOld = pRecord->m_nNumCreate;
        pRecord->m_nPrevNumCreate = pRecord->m_nNumCreate;
        pRecord->m_nPrevNum1 = pRecord->m_nNum1;
        pRecord->m_nPrevNum2 = pRecord->m_nNum2;
        ClearAllAfter(nOld);
        pRecord->m_nNum1 = nNum1;
        pRecord->m_nNum2 = nNum2;
        pRecord->m_nNumCreate = GetLastNumCreate() + 1;
    }
}
