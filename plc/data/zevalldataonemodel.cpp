#include "plc/data/zevalldataonemodel.h"

#include "libs/base/ivx.h"
#include "libs/base/voltrixstream.h"
#include "plc/data/collectorerror.h"
#include "plc/data/commalldata.h"
#include "plc/data/textforms.h"

CzevAllDataOneModel::CzevAllDataOneModel() : m_linAdr(QStringList{QStringLiteral("#H1 1|0-F")}) {}

bool CzevAllDataOneModel::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && ar.Serialize(m_sId) && ar.Serialize(m_nParentId) &&
           m_linAdr.Serialize(ar) && m_listMdlReal.Serialize(ar) && m_listLogical.Serialize(ar) &&
           m_listBlocks.Serialize(ar) && m_listKPOSandGO.Serialize(ar) &&
           m_listAccessory.Serialize(ar) && ar.Serialize(m_nStatusValid);
}

void CzevAllDataOneModel::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                                   CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    SetStatusValidOk();
    m_linAdr.AutoTest(errors, pCommon, pModel, pProject);
    CorrectComplianceGoKPOS(pCommon);
    const auto check = [&](auto& list, const char* pText, TYPE_LEVEL_ERROR nLevel) {
        if (list.empty()) {
            errors.AddError(GROUP_MODEL, nLevel, QString::fromUtf8(pText), CNavigationError());
            SetStatusValid(nLevel == LEVEL_CRITICAL ? kStatusUnusable : kStatusIncomplete);
        }
        for (const auto& pRecord : list)
            pRecord->AutoTest(errors, pCommon, pModel, pProject);
    };
    check(m_listMdlReal, "Не задан ни один физический модуль. Проектирование не возможно.",
          LEVEL_CRITICAL);
    check(m_listLogical,
          "Не задан ни один логический аппарат. Это маловероятный случай, проектирование не "
          "возможно.",
          LEVEL_CRITICAL);
    check(m_listBlocks, "Не задан ни один физический блок ПЛК. Проектирование не возможно.",
          LEVEL_CRITICAL);
    check(m_listKPOSandGO,
          "Не задано соответствие КПОЗ и рисунков аппаратов на схеме. Проектирование не возможно.",
          LEVEL_CRITICAL);
    check(m_listAccessory, "Не заданы комплектующие изделия ПЛК. Проектирование не возможно.",
          LEVEL_ERROR);
}

void CzevAllDataOneModel::Clear()
{
    m_sName.clear();
    m_linAdr.Clear();
    m_listMdlReal.RemoveAll();
    m_listLogical.RemoveAll();
    m_listBlocks.RemoveAll();
    m_listKPOSandGO.RemoveAll();
    m_listAccessory.RemoveAll();
}

bool CzevAllDataOneModel::Load(IVX* pHost, const QString& sId, const QString&)
{
    if (!pHost || !pHost->OpenModelForRead(sId))
        return false;
    CVoltrixStream stream;
    stream.Open(pHost, true);
    Cvg2Archive archive;
    std::uint32_t nVersion = kArchiveVersion;
    if (!archive.Open(&stream, &nVersion))
        return false;
    // Read into a fresh model, so that the model changes only as a whole.
    CzevAllDataOneModel loaded;
    if (!loaded.Serialize(archive)) {
        Clear();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

bool CzevAllDataOneModel::Save(IVX* pHost)
{
    if (!pHost || !pHost->OpenModelForWrite({m_sId, m_sName, QString(), 0, 0}))
        return false;
    CVoltrixStream stream;
    stream.Open(pHost, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = kArchiveVersion;
    if (!archive.Open(&stream, &nVersion) || !Serialize(archive))
        return false;
    return archive.Close();
}

CzevDataMdlReal* CzevAllDataOneModel::GetDataMdlReal(const QString& sCode) const
{
    for (const auto& pType : m_listMdlReal)
        if (pType->m_sKTM == sCode)
            return pType.get();
    return nullptr;
}

CzevDataLogical* CzevAllDataOneModel::GetDataLogical(const QString& sCode) const
{
    for (const auto& pType : m_listLogical)
        if (pType->m_sKTM == sCode)
            return pType.get();
    return nullptr;
}

CzevDataBlocks* CzevAllDataOneModel::GetBlockForName(const QString& sText) const
{
    for (const auto& pBlock : m_listBlocks)
        if (pBlock->m_sShortName == sText)
            return pBlock.get();
    for (const auto& pBlock : m_listBlocks)
        if (pBlock->m_sFullName == sText)
            return pBlock.get();
    for (const auto& pBlock : m_listBlocks)
        if (pBlock->m_sShortName + QLatin1Char('-') + pBlock->m_sFullName == sText ||
            pBlock->m_sShortName + QStringLiteral(" - ") + pBlock->m_sFullName == sText)
            return pBlock.get();
    return nullptr;
}

CzevDataAccessory* CzevAllDataOneModel::GetAccessoryForKTM(const QString& sCode)
{
    for (const auto& pAccessory : m_listAccessory) {
        pAccessory->m_sTypeMdl = Vg2Text::TrimBlanks(pAccessory->m_sTypeMdl);
        if (pAccessory->m_sTypeMdl == sCode)
            return pAccessory.get();
    }
    return nullptr;
}

CzevDataAccessory* CzevAllDataOneModel::GetAccessoryForName(const QString& sName)
{
    for (const auto& pAccessory : m_listAccessory) {
        pAccessory->m_sName = Vg2Text::TrimBlanks(pAccessory->m_sName);
        if (pAccessory->m_sName == sName)
            return pAccessory.get();
    }
    return nullptr;
}

bool CzevAllDataOneModel::GetListGOforKPOS(const QString& sKPOS,
                                           Cvg2PtrList<CzevDataGOforKPOS>** ppOut) const
{
    *ppOut = nullptr;
    for (const auto& pBinding : m_listKPOSandGO)
        if (pBinding->m_sKPOS == sKPOS) {
            *ppOut = &pBinding->m_listGO;
            return true;
        }
    return false;
}

std::int32_t CzevAllDataOneModel::GetIdGoForKposAndNameGo(const QString& sKPOS,
                                                          const QString& sCode,
                                                          TYPE_USE_THIS_GO nUse) const
{
    Cvg2PtrList<CzevDataGOforKPOS>* pList = nullptr;
    if (!GetListGOforKPOS(sKPOS, &pList))
        return 0;
    for (const auto& pUse : *pList)
        if (pUse->m_sCodeGO == sCode && !pUse->m_sCodeGO.isEmpty() && pUse->m_nUse == nUse)
            return pUse->m_idGO;
    return 0;
}

int CzevAllDataOneModel::GetJointAdressForKposAndIdGo(const QString& sKPOS, std::int32_t idGO) const
{
    int nJoint = 0;
    for (const auto& pBinding : m_listKPOSandGO) {
        if (pBinding->m_sKPOS != sKPOS)
            continue;
        for (const auto& pUse : pBinding->m_listGO)
            if (pUse->m_idGO == idGO) {
                nJoint = pUse->m_nJointAdr;
                break;
            }
    }
    return nJoint;
}

QString CzevAllDataOneModel::GetNameMDLbyType(TYPE_REAL_MDL_ZEV nKind)
{
    switch (nKind) {
    case MDL_SYSTEM:
        return QStringLiteral("Системный");
    case MDL_INPUT:
        return QStringLiteral("Вход");
    case MDL_OUTPUT:
        return QStringLiteral("Выход");
    case MDL_INPUT_OUTPUT:
        return QStringLiteral("Вход или Выход");
    }
    return QStringLiteral("неизвестный тип модуля");
}

bool CzevAllDataOneModel::IsCorrectTypeMDL(TYPE_REAL_MDL_ZEV a, TYPE_REAL_MDL_ZEV b) const
{
    switch (a) {
    case MDL_SYSTEM:
        return b == MDL_SYSTEM;
    case MDL_INPUT:
    case MDL_OUTPUT:
        return b == a || b == MDL_INPUT_OUTPUT;
    case MDL_INPUT_OUTPUT:
        return b == MDL_INPUT || b == MDL_OUTPUT || b == MDL_INPUT_OUTPUT;
    }
    return false;
}

bool CzevAllDataOneModel::IsMdlRealbyType(TYPE_REAL_MDL_ZEV nKind) const
{
    for (const auto& pType : m_listMdlReal)
        if (IsCorrectTypeMDL(nKind, pType->m_nType))
            return true;
    return false;
}

bool CzevAllDataOneModel::IsCorrectAdressAndKTM(const QString& sCode, const QString& sAddress) const
{
    const int n = m_linAdr.GetNumberForAdress(sAddress);
    if (n < 0)
        return false;
    if (const CzevDataMdlReal* pType = GetDataMdlReal(sCode))
        return pType->m_nNumBeg <= n && n <= pType->m_nNumEnd;
    if (const CzevDataLogical* pType = GetDataLogical(sCode))
        return pType->m_nNumBeg <= n && n <= pType->m_nNumEnd;
    return false;
}

int CzevAllDataOneModel::FindBeginAdrModulForAnyAdr(int n, const CzevDataMdlReal* pType) const
{
    if (n == 0)
        return 0;
    if (!pType)
        return -1;
    for (int k = n; k >= 0; --k)
        if (CzevDataMdlReal::IsCoincidenceMask(pType->m_sMask, m_linAdr.GetAdressForNumber(k)))
            return k;
    return -1;
}

void CzevAllDataOneModel::RecoverIdAdressByName()
{
    for (const auto& pType : m_listMdlReal) {
        if (pType->m_nType == MDL_SYSTEM)
            continue;
        pType->m_nNumBeg = m_linAdr.GetNumberForAdress(pType->m_sAddrBeg);
        pType->m_nNumEnd = m_linAdr.GetNumberForAdress(pType->m_sAddrEnd);
    }
    for (const auto& pType : m_listLogical) {
        pType->m_nNumBeg = m_linAdr.GetNumberForAdress(pType->m_sAddrBeg);
        pType->m_nNumEnd = m_linAdr.GetNumberForAdress(pType->m_sAddrEnd);
    }
}

void CzevAllDataOneModel::CorrectComplianceGoKPOS(CcommAllData* pCommon)
{
    if (!pCommon)
        return;
    for (const auto& pBinding : m_listKPOSandGO) {
        auto& list = pBinding->m_listGO;
        for (auto it = list.begin(); it != list.end();) {
            if (const CGOElementPRP* pGO = pCommon->GetPtrGoById((*it)->m_idGO)) {
                (*it)->m_sNameGO = pGO->GetName();
                ++it;
            } else {
                it = list.erase(it);
            }
        }
    }
}
