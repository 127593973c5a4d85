#include "main/items/description/commonitemdescription.h"

#include "libs/db/guidutil.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <array>
#include <cmath>

CCommonItemDescription::~CCommonItemDescription() = default;

QUuid CCommonItemDescription::GetGUID() const
{
    return m_guid;
}

void CCommonItemDescription::SetGUID(const QUuid& guid)
{
    m_guid = guid;
}

std::int32_t CCommonItemDescription::LoadFromDB(const QUuid& guid)
{
    CUGODBSave& holder = CUGODBSave::Instance();
    VX_DB::CDatabaseMng& db = holder.Database();
    const QString strId = VX_DB::CGuidUtil::GuidToStr(guid);
    const auto open = [&](const QString& strSql) {
        auto pRows = db.OpenRecordset(strSql.arg(strId));
        if (!pRows)
            throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
        return pRows;
    };
    const auto number = [](const QVariant& value, bool bNullAllowed) {
        bool bOk = false;
        const double d = value.toDouble(&bOk);
        if (!bOk && !(bNullAllowed && value.isNull()))
            throw CVXError(-1, QStringLiteral("Значение поля не является числом."));
        return bOk ? d : 0.0;
    };
    try {
        auto pRows = open(QStringLiteral(
            "Select GROUP_, R.NAME, GOST, DOCUMENT_NAME, DOCUMENT_FORM, OKP, S.NAME As SUPPLIER, "
            "KIND, MASS, AVAILABLE, PURCHASABLE, LENGTH_, WIDTH, DIAMETER, HIGHT From Records R, "
            "Supplier S Where (R.ID = '%1') and (R.SUPPLIER_ID = S.ID)"));
        if (pRows->GetRecordCount() == 0)
            return 2;
        SetGUID(guid);
        const auto text = [&](const char* szField) {
            return pRows->GetValue(QString::fromLatin1(szField)).toString();
        };
        m_strGroup = text("GROUP_");
        m_strName = text("NAME");
        m_strGost = text("GOST");
        m_strDocumentName = text("DOCUMENT_NAME");
        m_strDocumentForm = text("DOCUMENT_FORM");
        m_strOKP = text("OKP");
        m_strSupplier = text("SUPPLIER");
        m_nKind = static_cast<std::int16_t>(number(pRows->GetValue("KIND"), false));
        m_fMass = static_cast<float>(number(pRows->GetValue("MASS"), false));
        m_bAvailable = number(pRows->GetValue("AVAILABLE"), false) != 0;
        m_bPurchasable = number(pRows->GetValue("PURCHASABLE"), false) != 0;
        m_dLength = number(pRows->GetValue("LENGTH_"), true);
        m_dWidth = number(pRows->GetValue("WIDTH"), true);
        m_dDiameter = number(pRows->GetValue("DIAMETER"), true);
        m_dHeight = number(pRows->GetValue("HIGHT"), true);

        m_Links = holder.ReadLinks(guid);

        pRows = open(
            QStringLiteral("Select TYPE_, REFERENCE_ From MODEL_REFERENCE Where RECORD_ID = '%1'"));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            m_ModelReferences.push_back({static_cast<std::int16_t>(pRows->GetValue(0).toInt()),
                                         pRows->GetValue(1).toString()});
        pRows = open(QStringLiteral(
            "Select tcn.NAME, tv.VALUE_ From techcolums tc, techcolum_names tcn, techvalues tv "
            "Where tv.RECORD_ID = '%1' and tc.ID = tv.COLUMN_ID and tc.COLUMN_NAME_ID = tcn.ID"));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            m_Characteristics.emplace(pRows->GetValue(0).toString(), pRows->GetValue(1).toString());
        pRows = open(QStringLiteral(
            "Select m.NAME, mv.VALUE_ From METALSCOLUMNS mc, METALS m, METALVALUES mv Where "
            "mv.RECORD_ID = '%1' and mc.ID = mv.COLUMN_ID and mc.METAL_NAME_ID = m.ID"));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            m_Metals.emplace_back(pRows->GetValue(0).toString(), pRows->GetValue(1).toDouble());
        pRows = open(QStringLiteral("Select ID, POS, GROUP_, NAME_, GOST_, QUANTITY, NOTES From "
                                    "COMPRISES Where RECORD_ID = '%1'"));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            m_Comprises.push_back({pRows->GetValue(0).toInt(), pRows->GetValue(1).toString(),
                                   pRows->GetValue(2).toString(), pRows->GetValue(3).toString(),
                                   pRows->GetValue(4).toString(), pRows->GetValue(5).toInt(),
                                   pRows->GetValue(6).toString()});
        return 0;
    } catch (const CVXError&) {
        return 1;
    }
}

QUuid CCommonItemDescription::InitNew()
{
    m_bAvailable = true;
    m_bPurchasable = true;
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    m_nKind = 5;
    m_fMass = 0.0f;
    m_strGroup = QStringLiteral("Группа");
    m_strName = QStringLiteral("Наименование");
    m_strGost = QStringLiteral("ГОСТ");
    m_strSupplier = QStringLiteral("Неизвестный поставщик");
    m_strDocumentName.clear();
    m_strDocumentForm.clear();
    m_strOKP.clear();
    m_strAdditional.clear();
    return GetGUID();
}

void CCommonItemDescription::CopyData(const CCommonItemDescription& other)
{
    const std::int32_t nUses = m_nUseCount;
    const QUuid guid = m_guid;
    *this = other;
    m_nUseCount = nUses;
    m_guid = guid;
}

QString CCommonItemDescription::GetFullName() const
{
    QString str = m_strGroup + u' ' + m_strName;
    if (!m_strGost.isEmpty())
        str += u' ' + m_strGost;
    else if (!m_strDocumentName.isEmpty())
        str += u' ' + m_strDocumentName;
    return str;
}

QString CCommonItemDescription::GetKindText() const
{
    static const std::array<const char16_t*, 8> kKinds = {
        u"Документация",        u"Комплексы",      u"Сборочные единицы", u"Детали",
        u"Стандартные изделия", u"Прочие изделия", u"Материалы",         u"Комплекты"};
    if (m_nKind < 0 || m_nKind >= std::int32_t(kKinds.size()))
        return {};
    return QString::fromUtf16(kKinds[std::size_t(m_nKind)]);
}

QString CCommonItemDescription::GetFieldValue(const QString& strField) const
{
    switch (CUGODBSave::Instance().FindCaption(strField)) {
    case 1:
        return m_strGroup;
    case 2:
        return m_strName;
    case 3:
        return m_strGost;
    case 4:
        return m_strDocumentName;
    case 5:
        return m_strDocumentForm;
    case 6:
        return m_strSupplier;
    case 7:
        return QString::asprintf("%f", double(m_fMass));
    case 8:
        return m_strOKP;
    default:
        break;
    }
    const auto it = m_Characteristics.find(strField);
    return it == m_Characteristics.end() ? QString() : it->second;
}

bool CCommonItemDescription::GetViewSize(int nView, double& dFirst, double& dSecond,
                                         double& dCircle) const
{
    dFirst = dSecond = dCircle = 0.0;
    switch (nView) {
    case 1:
    case 6:
        if (m_dDiameter > 0.0) {
            dCircle = m_dDiameter;
        } else {
            dFirst = m_dWidth;
            dSecond = m_dLength;
        }
        break;
    case 4:
    case 5:
        dFirst = m_dDiameter > 0.0 ? m_dDiameter : m_dWidth;
        dSecond = m_dHeight;
        break;
    case 2:
    case 3:
        dFirst = m_dHeight;
        dSecond = m_dDiameter > 0.0 ? m_dDiameter : m_dLength;
        break;
    default:
        return false;
    }
    return dFirst > 0.0 || dSecond > 0.0 || dCircle > 0.0;
}

namespace {

// Every element of a has an equal one in b, and the counts agree.
template <class T, class Eq>
bool SameElements(const std::vector<T>& a, const std::vector<T>& b, Eq eq)
{
    if (a.size() != b.size())
        return false;
    return std::all_of(a.begin(), a.end(), [&](const T& x) {
        return std::any_of(b.begin(), b.end(), [&](const T& y) { return eq(x, y); });
    });
}

bool SameLink(const CDBLinkInfo& a, const CDBLinkInfo& b)
{
    return a.id == b.id && a.toId == b.toId && a.whereTo == b.whereTo && a.quantity == b.quantity &&
           a.name == b.name && a.nClass == b.nClass;
}

} // namespace

bool CCommonItemDescription::Compare(const CCommonItemDescription& other,
                                     std::uint32_t& nChanges) const
{
    bool bEqual = true;
    const auto mark = [&](std::uint32_t nBit) {
        nChanges |= nBit;
        bEqual = false;
    };
    if (m_bAvailable != other.m_bAvailable)
        mark(other.m_bAvailable ? 0x3 : 0x1);
    if (m_strGost != other.m_strGost || m_strGroup != other.m_strGroup ||
        m_strName != other.m_strName || m_strDocumentForm != other.m_strDocumentForm ||
        m_strDocumentName != other.m_strDocumentName || m_nKind != other.m_nKind)
        mark(0x4);
    if (m_bPurchasable != other.m_bPurchasable || m_strOKP != other.m_strOKP ||
        m_strSupplier != other.m_strSupplier)
        mark(0x8);
    // A value that is not a number differs from everything, as the inequality says.
    if (!(m_dLength == other.m_dLength) || !(m_dWidth == other.m_dWidth) ||
        !(m_dDiameter == other.m_dDiameter) || !(m_dHeight == other.m_dHeight))
        mark(0x100);
    if (m_fMass != other.m_fMass || m_strAdditional != other.m_strAdditional)
        bEqual = false;
    if (!SameElements(m_ModelReferences, other.m_ModelReferences, std::equal_to<>()))
        mark(0x8000);
    if (m_Characteristics != other.m_Characteristics)
        mark(0x1000);
    if (!SameElements(m_Links, other.m_Links, SameLink))
        mark(0x2000);
    if (!SameElements(
            m_Metals, other.m_Metals,
            [](const CPreciousMetal& a, const CPreciousMetal& b) { return a.IsEqual(b); }))
        mark(0x80);
    if (!SameElements(m_Comprises, other.m_Comprises, std::equal_to<>()))
        mark(0x10000);
    return bEqual;
}

namespace {

// Old streams name records by number; the map may have to be read from the database.
QUuid GuidOfNumber(const char* pszTable, std::int32_t nNumber)
{
    try {
        return CUGODBSave::Instance().GetGUIDByID(QString::fromLatin1(pszTable), nNumber, 0);
    } catch (const CVXError&) {
        return {};
    }
}

} // namespace

bool CCommonItemDescription::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    bool bResolved = true;
    if (v >= 203) {
        QUuid guid;
        ReadValue(in, guid);
        SetGUID(guid);
        for (QString* p : {&m_strGroup, &m_strName, &m_strGost, &m_strDocumentName,
                           &m_strDocumentForm, &m_strOKP, &m_strSupplier})
            ReadString(in, *p);
        ReadValue(in, m_nKind);
        ReadValue(in, m_fMass);
        ReadValue(in, m_bAvailable);
        ReadValue(in, m_bPurchasable);
        ReadString(in, m_strAdditional);
        if (v >= 248)
            for (double* p : {&m_dLength, &m_dWidth, &m_dDiameter, &m_dHeight})
                ReadValue(in, *p);
    } else {
        std::int32_t nNumber = 0;
        ReadValue(in, nNumber);
        SetGUID(GuidOfNumber("RECORDS", nNumber));
    }

    std::uint32_t nLinks = 0;
    ReadValue(in, nLinks);
    m_Links.clear();
    // Every link takes at least a few bytes; a larger count can only be damage.
    for (std::uint32_t i = 0; i < nLinks && !in.fail() && in.remaining() > 0; ++i) {
        CDBLinkInfo link;
        std::int32_t nWhereTo = 0;
        if (v >= 203) {
            ReadValue(in, link.id);
            ReadString(in, link.toId);
            ReadValue(in, nWhereTo);
        } else {
            std::int32_t nLink = 0, nTarget = 0;
            ReadValue(in, nLink);
            ReadValue(in, nTarget);
            ReadValue(in, nWhereTo);
            link.id = GuidOfNumber("LINKS", nLink);
            if (nWhereTo != 0) {
                link.toId = QString::asprintf("%d", nTarget);
            } else {
                const QUuid target = GuidOfNumber("RECORDS", nTarget);
                if (target.isNull())
                    bResolved = false;
                link.toId = VX_DB::CGuidUtil::GuidToStr(target);
            }
        }
        link.whereTo = std::uint8_t(nWhereTo);
        ReadValue(in, link.quantity);
        ReadString(in, link.name);
        std::int32_t nClass = 0;
        if (v >= 226)
            ReadValue(in, nClass);
        link.nClass = std::uint8_t(nClass);
        m_Links.push_back(link);
    }
    if (v >= 295) {
        std::uint32_t n = 0;
        ReadValue(in, n);
        for (std::uint32_t i = 0; i < n && !in.fail() && in.remaining() > 0; ++i) {
            SModelReference ref;
            ReadValue(in, ref.nType);
            ReadString(in, ref.strReference);
            m_ModelReferences.push_back(ref);
        }
    }
    if (v >= 161) {
        std::uint32_t n = 0;
        ReadValue(in, n);
        for (std::uint32_t i = 0; i < n && !in.fail() && in.remaining() > 0; ++i) {
            QString strName, strValue;
            ReadString(in, strName);
            ReadString(in, strValue);
            m_Characteristics.emplace(strName, strValue);
        }
    }
    if (v >= 270) {
        std::uint32_t n = 0;
        ReadValue(in, n);
        for (std::uint32_t i = 0; i < n && !in.fail() && in.remaining() > 0; ++i) {
            QString strName;
            double dValue = 0.0;
            ReadString(in, strName);
            ReadValue(in, dValue);
            m_Metals.emplace_back(strName, dValue);
        }
    }
    if (v >= 303) {
        std::uint32_t n = 0;
        ReadValue(in, n);
        for (std::uint32_t i = 0; i < n && !in.fail() && in.remaining() > 0; ++i) {
            SComprisedEntry entry;
            ReadValue(in, entry.nId);
            for (QString* p : {&entry.strPos, &entry.strGroup, &entry.strName, &entry.strGost})
                ReadString(in, *p);
            ReadValue(in, entry.nQuantity);
            ReadString(in, entry.strNotes);
            m_Comprises.push_back(entry);
        }
    }
    return bResolved;
}

void CCommonItemDescription::Save(omemstream& out) const
{
    WriteValue(out, GetGUID());
    for (const QString* p : {&m_strGroup, &m_strName, &m_strGost, &m_strDocumentName,
                             &m_strDocumentForm, &m_strOKP, &m_strSupplier})
        WriteString(out, *p);
    WriteValue(out, m_nKind);
    WriteValue(out, m_fMass);
    WriteValue(out, m_bAvailable);
    WriteValue(out, m_bPurchasable);
    WriteString(out, m_strAdditional);
    for (const double d : {m_dLength, m_dWidth, m_dDiameter, m_dHeight})
        WriteValue(out, d);
    WriteValue(out, std::uint32_t(m_Links.size()));
    for (const CDBLinkInfo& link : m_Links) {
        WriteValue(out, link.id);
        WriteString(out, link.toId);
        WriteValue(out, std::int32_t(link.whereTo));
        WriteValue(out, link.quantity);
        WriteString(out, link.name);
        WriteValue(out, std::int32_t(link.nClass));
    }
    WriteValue(out, std::uint32_t(m_ModelReferences.size()));
    for (const SModelReference& ref : m_ModelReferences) {
        WriteValue(out, ref.nType);
        WriteString(out, ref.strReference);
    }
    WriteValue(out, std::uint32_t(m_Characteristics.size()));
    for (const auto& [strName, strValue] : m_Characteristics) {
        WriteString(out, strName);
        WriteString(out, strValue);
    }
    WriteValue(out, std::uint32_t(m_Metals.size()));
    for (const CPreciousMetal& metal : m_Metals) {
        WriteString(out, metal.GetName());
        WriteValue(out, metal.GetValue());
    }
    WriteValue(out, std::uint32_t(m_Comprises.size()));
    for (const SComprisedEntry& entry : m_Comprises) {
        WriteValue(out, entry.nId);
        for (const QString* p : {&entry.strPos, &entry.strGroup, &entry.strName, &entry.strGost})
            WriteString(out, *p);
        WriteValue(out, entry.nQuantity);
        WriteString(out, entry.strNotes);
    }
}
