#include "plc/data/commalldata.h"

#include "libs/base/ivx.h"
#include "libs/base/vg2archive.h"
#include "libs/base/voltrixstream.h"
#include "plc/data/datasettingconfig.h"

namespace {

QString Normalised(const QString& s, const CDataSettingConfig* pSettings)
{
    return pSettings ? pSettings->GetStringForWork(s) : s;
}

template <class T>
void AutoTestAll(Cvg2PtrList<T>& list, CCollectorError& errors, CcommAllData* pCommon,
                 CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    for (auto& pItem : list)
        pItem->AutoTest(errors, pCommon, pModel, pProject);
}

} // namespace

bool CcommAllData::Serialize(Cvg2Archive& ar)
{
    return m_listKPOS.Serialize(ar) && m_listShortText.Serialize(ar) &&
           m_listFuncSetting.Serialize(ar) && m_listGO.Serialize(ar);
}

void CcommAllData::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                            CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    AutoTestAll(m_listKPOS, errors, pCommon, pModel, pProject);
    AutoTestAll(m_listShortText, errors, pCommon, pModel, pProject);
    AutoTestAll(m_listFuncSetting, errors, pCommon, pModel, pProject);
    AutoTestAll(m_listGO, errors, pCommon, pModel, pProject);
}

void CcommAllData::Clear()
{
    m_listKPOS.RemoveAll();
    m_listShortText.RemoveAll();
    m_listFuncSetting.RemoveAll();
    m_listGO.RemoveAll();
}

bool CcommAllData::Load(IVX* pHost)
{
    if (!pHost || !pHost->OpenCommonDataForRead())
        return false;
    CVoltrixStream stream;
    stream.Open(pHost, true);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    if (!archive.Open(&stream, &nVersion))
        return false;
    // Read into a fresh object, so that the data change only as a whole.
    CcommAllData loaded;
    if (!loaded.Serialize(archive)) {
        Clear();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

bool CcommAllData::Save(IVX* pHost)
{
    if (!pHost || !pHost->OpenCommonDataForWrite())
        return false;
    CVoltrixStream stream;
    stream.Open(pHost, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    if (!archive.Open(&stream, &nVersion) || !Serialize(archive))
        return false;
    return archive.Close();
}

bool CcommAllData::POSSplitKPOSandOKPOS(const QString& sPos, QString& sKPOS, QString& sEnding,
                                        const CDataSettingConfig* pSettings) const
{
    sKPOS.clear();
    sEnding = sPos;
    QString sWork = Normalised(sPos, pSettings).trimmed();
    const qsizetype nDash = sWork.indexOf(QLatin1Char('-'));
    if (nDash > 0)
        sWork = Normalised(sWork.mid(nDash + 1), pSettings);
    while (!sWork.isEmpty()) {
        if (FindKPOS(sWork)) {
            sKPOS = sWork;
            sEnding = sEnding.mid(sWork.size());
            return true;
        }
        sWork.chop(1);
    }
    return false;
}

void CcommAllData::FullPosSplitNameUzlAndPOS(const QString& sFull, QString& sNode, QString& sPos,
                                             const CDataSettingConfig* pSettings) const
{
    const QString sWork = Normalised(sFull.trimmed(), pSettings);
    sNode.clear();
    sPos = sWork;
    const qsizetype nDash = sWork.indexOf(QLatin1Char('-'));
    if (nDash > 0) {
        sNode = sWork.left(nDash);
        sPos = sWork.mid(nDash + 1);
    }
}

bool CcommAllData::IsThisKPOS(const QString& sCode, const CDataSettingConfig*) const
{
    return FindKPOS(sCode) != nullptr;
}

bool CcommAllData::GetDefaultParam(const QString& sPos, QString& sKTM, QString& sKTAId,
                                   QString& sGOId, const CDataSettingConfig* pSettings) const
{
    QString sKPOS, sEnding;
    if (!POSSplitKPOSandOKPOS(sPos, sKPOS, sEnding, pSettings))
        return false;
    const CcommDataKPOS* pKPOS = FindKPOS(sKPOS);
    if (!pKPOS)
        return false;
    sKTM = pKPOS->m_sKTMDef;
    sKTAId = pKPOS->m_sKTADefId;
    sGOId = pKPOS->m_sGOIdDef;
    return true;
}

CGOElementPRP* CcommAllData::GetPtrGoById(std::int32_t nId)
{
    for (auto& pGO : m_listGO)
        if (pGO->GetID() == nId)
            return pGO.get();
    return nullptr;
}

const CcommDataKPOS* CcommAllData::FindKPOS(const QString& sCode) const
{
    for (const auto& pKPOS : m_listKPOS)
        if (pKPOS->m_sKPOS == sCode)
            return pKPOS.get();
    return nullptr;
}

bool CcommAllData::AddStrKPOS(QString sCode, QString s2, QString s3)
{
    auto pKPOS = std::make_unique<CcommDataKPOS>();
    pKPOS->m_sKPOS = sCode.trimmed();
    pKPOS->m_sComment = s2.trimmed();
    pKPOS->m_sKTMDef = s3.trimmed();
    m_listKPOS.push_back(std::move(pKPOS));
    return true;
}

bool CcommAllData::AddStrShortText(QString sText)
{
    auto pText = std::make_unique<CcommDataText>();
    pText->m_sText = sText.trimmed();
    m_listShortText.push_back(std::move(pText));
    return true;
}

bool CcommAllData::AddStrFuncSetting(QString sText)
{
    auto pText = std::make_unique<CcommDataText>();
    pText->m_sText = sText.trimmed();
    m_listFuncSetting.push_back(std::move(pText));
    return true;
}
