#include "plc/data/zevdatamdlreal.h"

#include "plc/data/archivefields.h"
#include "plc/data/collectorerror.h"
#include "plc/data/textforms.h"
#include "plc/data/zevalldataonemodel.h"

#include <QSet>

#include <algorithm>

namespace {

// Whether a piece of the address passes one character of the mask.
bool PassesMask(QChar chMask, const QString& sValue)
{
    const auto multipleOf = [&sValue](int n) { return CzevDataMdlReal::IsMultiple(sValue, n); };
    switch (chMask.unicode()) {
    case '*':
    case '?':
        return true;
    case '%':
        return multipleOf(16);
    case '(':
        return multipleOf(24);
    case ',':
        return multipleOf(3);
    case ':':
    case ';':
        return multipleOf(2);
    case '<':
        return multipleOf(8);
    case '>':
        return multipleOf(4);
    case '=': {
        int nValue = 0;
        return CzevDataMdlReal::StoI(sValue, nValue, 10) && nValue % 2 != 0;
    }
    default:
        return sValue.size() == 1 && sValue[0] == chMask;
    }
}

QChar LetterOfKind(std::int32_t nKind)
{
    switch (nKind) {
    case MDL_SYSTEM:
        return QLatin1Char('S');
    case MDL_INPUT:
        return QLatin1Char('I');
    case MDL_OUTPUT:
        return QLatin1Char('O');
    case MDL_INPUT_OUTPUT:
        return QLatin1Char('U');
    default:
        return QLatin1Char('X');
    }
}

} // namespace

bool CzevDataMdlReal::Serialize(Cvg2Archive& ar)
{
    const bool bOk =
        ar.Serialize(m_sId) && SerializeEnum(ar, m_nType) && ar.Serialize(m_sKTM) &&
        ar.Serialize(m_sFullName) && ar.Serialize(m_sCharacteristic) && ar.Serialize(m_sVoltage) &&
        ar.Serialize(m_sAddrBeg) && ar.Serialize(m_sAddrEnd) && ar.Serialize(m_sMask) &&
        ar.Serialize(m_nDimension) && ar.Serialize(m_sPowerZone) && m_listIsoSPVV.Serialize(ar);
    if (!bOk)
        return false;
    return !IsFieldInArchive(ar, 7) || (ar.Serialize(m_sGroup) && ar.Serialize(m_sGOST));
}

void CzevDataMdlReal::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                               CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    const auto report = [&](TYPE_LEVEL_ERROR nLevel, const QString& sText, int nStatus) {
        errors.AddError(GROUP_MODEL, nLevel, sText, CNavigationError());
        if (pModel)
            pModel->SetStatusValid(nStatus);
    };
    const auto named = [this](const char* pText) {
        return QString::fromUtf8(pText).arg(m_sFullName);
    };
    constexpr int kIncomplete = CzevAllDataOneModel::kStatusIncomplete;
    constexpr int kUnusable = CzevAllDataOneModel::kStatusUnusable;
    if (m_sFullName.isEmpty())
        report(LEVEL_ERROR, QStringLiteral("Не задано полное имя у одного из физических модулей."),
               kIncomplete);
    if (m_sKTM.isEmpty())
        report(LEVEL_ERROR, named("Не задан КТМ у физического модуля %1"), kIncomplete);
    if (m_sCharacteristic.isEmpty())
        report(LEVEL_WARNING, named("Не задана характеристика у физического модуля %1"),
               kIncomplete);
    if (m_sVoltage.isEmpty())
        report(LEVEL_WARNING, named("Не задано напряжение у физического модуля %1"), kIncomplete);
    if (m_nType == MDL_SYSTEM)
        return;

    if (m_sAddrBeg.isEmpty())
        report(LEVEL_CRITICAL, named("Не задан адрес начала у физического модуля %1"), kUnusable);
    if (m_sAddrEnd.isEmpty())
        report(LEVEL_CRITICAL, named("Не задан адрес конца у физического модуля %1"), kUnusable);
    if (m_sMask.isEmpty())
        report(LEVEL_CRITICAL, named("Не задана маска начала модуля у физического модуля %1"),
               kUnusable);
    if (m_nDimension < 1)
        report(LEVEL_CRITICAL, named("Не задана размерность у физического модуля %1"), kUnusable);
    if (m_sPowerZone.isEmpty())
        report(LEVEL_CRITICAL, named("Не задана независимость по питанию у физического модуля %1"),
               kUnusable);

    int nFields = 0;
    for (const auto& pLine : m_listIsoSPVV) {
        pLine->AutoTest(errors, pCommon, pModel, pProject);
        if (pLine->m_nType == CzevDataIsoSPVV::kTypeAddressField)
            ++nFields;
    }
    if (nFields != m_nDimension)
        report(LEVEL_WARNING,
               named("Кол-во полей для адресов в изображении модуля %1 для СПМ ПЛК не "
                     "соответствует разрядности модуля."),
               kIncomplete);
}

bool CzevDataMdlReal::IsCoincidenceMask(const QString& sMask, const QString& sAddress)
{
    QString sReversedAddress = Vg2Text::TrimBlanks(sAddress);
    std::reverse(sReversedAddress.begin(), sReversedAddress.end());
    QString sReversedMask = Vg2Text::TrimBlanks(sMask);
    std::reverse(sReversedMask.begin(), sReversedMask.end());
    if (sReversedMask.size() < sReversedAddress.size())
        sReversedMask = sReversedMask.leftJustified(sReversedAddress.size(), QLatin1Char('*'));

    QString sValue;
    bool bJoin = false;
    for (qsizetype i = 0; i < sReversedAddress.size(); ++i) {
        const QChar ch = sReversedAddress[i];
        if (bJoin) {
            sValue.prepend(ch);
            bJoin = false;
        } else {
            sValue = QString(ch);
        }
        const QChar chMask = sReversedMask[i];
        if (!PassesMask(chMask, sValue))
            return false;
        // "?" lets the mask character further left test this character and the next together.
        if (chMask == QLatin1Char('?'))
            bJoin = true;
    }
    return true;
}

int CzevDataMdlReal::GetAllPowerZone(const QString& sText, PowerZones& zones)
{
    QString sRest = sText;
    sRest.remove(QLatin1Char(' '));
    int nCount = 0;
    const auto store = [&](int nSize) {
        if (nSize == 0)
            return true;
        if (nCount == kMaxPowerZones)
            return false;
        zones[std::size_t(nCount++)] = static_cast<unsigned int>(nSize);
        return true;
    };
    for (qsizetype nPlus = sRest.indexOf(QLatin1Char('+')); nPlus > 0;
         nPlus = sRest.indexOf(QLatin1Char('+'))) {
        const int nSize = Vg2Text::LeadingInt(QStringView(sRest).first(nPlus));
        sRest.remove(0, nPlus + 1);
        if (!store(nSize))
            return 0;
    }
    if (!sRest.isEmpty() && !store(Vg2Text::LeadingInt(sRest)))
        return 0;
    return nCount;
}

QString CzevDataMdlReal::GetDefaultKTM(const Cvg2PtrList<CzevDataMdlReal>& types,
                                       const CzevDataMdlReal& type)
{
    int nSameKind = 0;
    QSet<QString> taken;
    for (const auto& pOther : types) {
        if (pOther.get() == &type)
            continue;
        taken.insert(pOther->m_sKTM);
        if (pOther->m_nType == type.m_nType)
            ++nSameKind;
    }
    const QChar chLetter = LetterOfKind(type.m_nType);
    // Ends: the candidates are distinct and only finitely many codes are taken.
    for (int n = 1;; ++n) {
        const QString sCandidate = chLetter + QString::number(n + nSameKind);
        if (!taken.contains(sCandidate))
            return sCandidate;
    }
}

bool CzevDataMdlReal::IsMultiple(const QString& sText, int n)
{
    int nValue = 0;
    if (n == 0 || !StoI(sText, nValue, 10))
        return false;
    // In 64 bits: the smallest int divided by -1 does not overflow.
    return std::int64_t(nValue) % n == 0;
}

bool CzevDataMdlReal::StoI(const QString& sText, int& nValue, int nRadix)
{
    return Vg2Text::ToInt(sText, nValue, nRadix);
}
