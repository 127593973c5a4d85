#include "main/items/description/commonitemdescription.h"

#include "libs/db/guidutil.h"
#include "platform/core/vxerror.h"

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
            m_Metals.push_back({pRows->GetValue(0).toString(), pRows->GetValue(1).toDouble()});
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
