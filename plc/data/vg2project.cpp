#include "plc/data/vg2project.h"

#include "plc/data/commalldata.h"
#include "plc/data/zevalldataonemodel.h"

#include <unordered_map>

Cvg2Project::Cvg2Project()
{
    CreateDefaultListNumStrDocWithoutNode();
}

void Cvg2Project::CreateDefaultListNumStrDocWithoutNode()
{
    for (const TYPE_OUT_DOCUMENT nKind : {DOC_MEMORY_TABLE, DOC_MODULES_IN_BLOCKS,
                                          DOC_BLOCKS_IN_CABINETS, DOC_SCHEME, DOC_NODE_LIST})
        m_listNumStrDoc.push_back(std::make_unique<CElementNumStrDoc>()).m_nType = nKind;
}

bool Cvg2Project::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sModel) && ar.Serialize(m_bFlag1) && ar.Serialize(m_bFlag2) &&
           ar.Serialize(m_bFlag3) && m_listNode.Serialize(ar) && m_listJournal.Serialize(ar) &&
           m_config.Serialize(ar) && m_listStepMem.Serialize(ar) && m_listMBL.Serialize(ar) &&
           m_listBox.Serialize(ar) && m_listCreateMdl.Serialize(ar) && m_errors.Serialize(ar) &&
           m_listNumStrDoc.Serialize(ar);
}

void Cvg2Project::Clear()
{
    m_sText1.clear();
    m_sText2.clear();
    m_sModel.clear();
    m_listNode.RemoveAll();
    m_listStepMem.RemoveAll();
    m_listMBL.RemoveAll();
    m_listBox.RemoveAll();
    m_listJournal.RemoveAll();
    m_listNumStrDoc.RemoveAll();
    m_errors.RemoveAllError();
    CreateDefaultListNumStrDocWithoutNode();
    m_bFlag1 = m_bFlag2 = m_bFlag3 = true;
}

CDataNodeProject* Cvg2Project::GetNodeByName(const QString& sName) const
{
    const QString sWork = m_config.GetStringForWork(sName);
    for (const auto& pNode : m_listNode)
        if (m_config.GetStringForWork(pNode->m_sShortName) == sWork)
            return pNode.get();
    for (const auto& pNode : m_listNode)
        if (m_config.GetStringForWork(pNode->m_sFullName) == sWork)
            return pNode.get();
    return nullptr;
}

CElementMBL* Cvg2Project::GetBlockByName(const QString& sName) const
{
    for (const auto& pBlock : m_listMBL)
        if (pBlock->m_sName == sName)
            return pBlock.get();
    return nullptr;
}

CDataBox* Cvg2Project::GetEBoxByName(const QString& sName) const
{
    for (const auto& pBox : m_listBox)
        if (pBox->m_sName == sName)
            return pBox.get();
    return nullptr;
}

bool Cvg2Project::GetBoxAndSurfaceByBlockName(const QString& sBlock, QString& sBox,
                                              QString& sSurface) const
{
    for (const auto& pBox : m_listBox)
        for (const auto& pSurface : pBox->m_listSurface)
            for (const auto& pContain : pSurface->m_listContain)
                if (pContain->m_sName == sBlock) {
                    sBox = pBox->m_sName;
                    sSurface = pSurface->m_sName;
                    return true;
                }
    return false;
}

CDataAllCreateMdl* Cvg2Project::GetModulByAddrBegins(const QString& sAddress) const
{
    for (const auto& pModule : m_listCreateMdl)
        if (pModule->m_sAdrBegin == sAddress)
            return pModule.get();
    return nullptr;
}

CDataAllCreateMdl* Cvg2Project::GetModulByKTM(const QString& sCode) const
{
    for (const auto& pModule : m_listCreateMdl)
        if (pModule->m_sKTM == sCode)
            return pModule.get();
    return nullptr;
}

CDataAllCreateMdl* Cvg2Project::GetNextNotUseMdl(TYPE_REAL_MDL_ZEV nKind,
                                                 const CzevAllDataOneModel* pModel) const
{
    if (!pModel)
        return nullptr;
    for (const auto& pModule : m_listCreateMdl) {
        if (pModule->m_bUse)
            continue;
        const CzevDataMdlReal* pType = pModel->GetDataMdlReal(pModule->m_sKTM);
        if (!pType)
            return nullptr;
        if (pModel->IsCorrectTypeMDL(nKind, pType->m_nType))
            return pModule.get();
    }
    return nullptr;
}

CElementSAU* Cvg2Project::GetElementSAU(const CcommAllData* pCommon, const QString& sFullPos,
                                        const QString& sNode) const
{
    if (!pCommon)
        return nullptr;
    QString sNodePart;
    QString sPos;
    pCommon->FullPosSplitNameUzlAndPOS(sFullPos, sNodePart, sPos, &m_config);
    const CDataNodeProject* pNode = !sNodePart.isEmpty()
                                        ? GetNodeByName(sNodePart)
                                        : (!sNode.isEmpty() ? GetNodeByName(sNode) : nullptr);
    return pNode ? pNode->GetElementSauForName(sPos, &m_config) : nullptr;
}

CElementSAU* Cvg2Project::GetElementSAUByAppAndUGO(const QString& sApparatus,
                                                   const QString& sSymbol,
                                                   CDataNodeProject** ppNode) const
{
    const auto matches = [&](const CElementSAU& element) {
        return element.m_sApparatus == sApparatus && element.m_sGuidUGO == sSymbol;
    };
    for (const auto& pNode : m_listNode) {
        CElementSAU* pFound = nullptr;
        for (const auto& pElement : pNode->m_listSAU)
            if (!pFound && matches(*pElement))
                pFound = pElement.get();
        for (const auto& pCompo : pNode->m_listCompo)
            for (const auto& pElement : pCompo->m_listSAU)
                if (!pFound && matches(*pElement))
                    pFound = pElement.get();
        if (pFound) {
            if (ppNode)
                *ppNode = pNode.get();
            return pFound;
        }
    }
    return nullptr;
}

CElementSAU* Cvg2Project::GetElementSAUCompo(const QString& sNode, const QString& sName) const
{
    for (const auto& pNode : m_listNode) {
        if (pNode->m_sShortName != sNode)
            continue;
        for (const auto& pCompo : pNode->m_listCompo)
            for (const auto& pElement : pCompo->m_listSAU)
                if (pElement->m_sPos == sName)
                    return pElement.get();
    }
    return nullptr;
}

int Cvg2Project::FindKeyForPRP(const CElementPRP* pCell) const
{
    if (const auto found = m_rowOfCell.find(pCell); found != m_rowOfCell.end())
        return found->second;
    const CDataNodeProject* pNode = GetNodeByName(m_sCurNode);
    if (!pNode)
        return 0;
    int nRow = 0;
    for (const auto& pRow : pNode->m_listEPR) {
        ++nRow;
        for (const auto& pOther : pRow->m_listPRP)
            if (pOther.get() == pCell)
                return nRow;
    }
    return 0;
}

QString Cvg2Project::GetNameBegNodeMem(TYPE_BEGIN_NODE_MEM nKind)
{
    switch (nKind) {
    case BEGIN_NODE_MEM_NONE:
        return QString();
    case BEGIN_NODE_MEM_ADDRESS:
        return QStringLiteral("Указанный адрес");
    case BEGIN_NODE_MEM_NEW_MODULE:
        return QStringLiteral("Новый модуль");
    }
    return QStringLiteral("неизвестный тип в GetNameBegNodeMem");
}

void Cvg2Project::RecreateEPR(int nWidth)
{
    nWidth = std::max(nWidth, 1);
    for (const auto& pNode : m_listNode)
        for (const auto& pRow : pNode->m_listEPR) {
            auto& cells = pRow->m_listPRP;
            while (int(cells.size()) > nWidth)
                cells.erase(std::prev(cells.end(), 2));
            if (cells.empty())
                cells.push_back(std::make_unique<CElementPRP>());
            while (int(cells.size()) < nWidth)
                cells.insert(std::prev(cells.end()), std::make_unique<CElementPRP>());
        }
}

void Cvg2Project::RecreateZoneEPR(const QString& sNode)
{
    if (sNode.isEmpty()) {
        for (const auto& pNode : m_listNode)
            pNode->RecreateZoneEPR();
    } else if (CDataNodeProject* pNode = GetNodeByName(sNode)) {
        pNode->RecreateZoneEPR();
    }
}

void Cvg2Project::RecreateModelSketch(CCollectorError& errors, const QString& sNode)
{
    if (sNode.isEmpty()) {
        for (const auto& pNode : m_listNode)
            pNode->RecreateModelSketch(errors, this);
    } else if (CDataNodeProject* pNode = GetNodeByName(sNode)) {
        pNode->RecreateModelSketch(errors, this);
    }
}

bool Cvg2Project::SyncBlockByBox(const std::list<IVX::tagEBox>& boxes)
{
    if (boxes.empty())
        return false;
    Cvg2PtrList<CDataBox> rebuilt;
    for (const IVX::tagEBox& entry : boxes) {
        CDataBox& box = rebuilt.push_back(std::make_unique<CDataBox>());
        box.m_sName = entry.sName;
        CDataBox* pOld = GetEBoxByName(entry.sName);
        for (const QString& sSurface : entry.entries) {
            CDataSurface& surface = box.m_listSurface.push_back(std::make_unique<CDataSurface>());
            surface.m_sName = sSurface;
            if (const CDataSurface* pOldSurface = pOld ? pOld->GetSurfaceByName(sSurface) : nullptr)
                for (const auto& pContain : pOldSurface->m_listContain)
                    surface.m_listContain.push_back(std::make_unique<CDataBoxContain>(*pContain));
        }
    }
    m_listBox = std::move(rebuilt);
    return true;
}

bool Cvg2Project::GetApparatAndDeleteFromList(const QString& sName, IVX::tagDevice& device)
{
    for (auto it = m_listDevice.begin(); it != m_listDevice.end(); ++it) {
        if (it->sText2 != sName)
            continue;
        device.nValue = it->nValue;
        device.sText2 = it->sText2;
        device.sText3 = it->sText3;
        device.sText4 = it->sText4;
        m_listDevice.erase(it);
        return true;
    }
    return false;
}

void Cvg2Project::StructForActualityDeleteUsed()
{
    std::unordered_map<std::uint32_t, CElementSAU*> elements;
    for (const auto& pNode : m_listNode) {
        for (const auto& pElement : pNode->m_listSAU)
            if (pElement->m_nIdDevice != 0)
                elements[std::uint32_t(pElement->m_nIdDevice)] = pElement.get();
        for (auto it = m_listDevice.begin(); it != m_listDevice.end();) {
            const auto found = elements.find(it->nValue);
            if (found == elements.end()) {
                ++it;
                continue;
            }
            CElementSAU* pElement = found->second;
            if (it->sText2 != pElement->m_sPos) {
                const qsizetype nDash = it->sText2.indexOf(QLatin1Char('-'));
                pElement->m_sPos = nDash >= 0 ? it->sText2.mid(nDash + 1) : it->sText2;
            }
            it = m_listDevice.erase(it);
        }
    }
}
