#include "main/terminals/clampdescription.h"

#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <array>
#include <limits>

namespace {

// Stream versions: clamp descriptions from 195, GUIDs from 203, wire numbers from 297.
constexpr std::uint32_t kFirstVersion = 195;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kWireNumberVersion = 297;

// A number of a row; a NULL or a text that is no number is a database error.
double Number(const QVariant& value)
{
    bool bOk = false;
    const double d = value.toDouble(&bOk);
    if (!bOk)
        throw CVXError(-1, QStringLiteral("Значение поля не является числом."));
    return d;
}

// An integer column; a value outside the field's range is a database error, never a wrapped one.
template <class T>
T Integer(const QVariant& value)
{
    const double d = Number(value);
    if (!(d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max())))
        throw CVXError(-1, QStringLiteral("Значение поля вне диапазона."));
    return T(d);
}

QString TextOf(std::int32_t nCode, const std::array<const char16_t*, 7>& texts)
{
    return QString::fromUtf16(nCode >= 0 && nCode < 6 ? texts[std::size_t(nCode)] : texts[6]);
}

} // namespace

void CClampDescription::InitNew(const QString& strNumber)
{
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    m_strNumber = strNumber;
    m_strWireNumber.clear();
    m_fMaxSection = 0.0f;
    m_nMaxConnections = 2;
    m_nWiring = 0;
    m_fDiameter = 0.0f;
    m_nLug = 0;
}

QUuid CClampDescription::RenewGUID()
{
    SetGUID(VX_DB::CGuidUtil::CreateGUID());
    return GetGUID();
}

bool CClampDescription::IsEqual(const CClampDescription& other, std::uint32_t& nChanges) const
{
    if (GetGUID() != other.GetGUID())
        return false;
    if (m_strNumber != other.m_strNumber) {
        nChanges |= 0x40;
        return false;
    }
    return m_fMaxSection == other.m_fMaxSection && m_nMaxConnections == other.m_nMaxConnections &&
           m_nWiring == other.m_nWiring && m_fDiameter == other.m_fDiameter &&
           m_nLug == other.m_nLug;
}

bool CClampDescription::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v < kFirstVersion)
        return false;
    CClampDescription read(*this);
    QUuid guid;
    if (v >= kGuidVersion) {
        ReadValue(in, guid);
    } else {
        std::int32_t nRecord = 0;
        ReadValue(in, nRecord);
        try {
            guid = CUGODBSave::Instance().GetGUIDByID(QStringLiteral("CLAMPS"), nRecord, 1);
        } catch (const CVXError&) {
            guid = QUuid();
        }
    }
    ReadString(in, read.m_strNumber);
    ReadValue(in, read.m_fMaxSection);
    ReadValue(in, read.m_nMaxConnections);
    ReadValue(in, read.m_nWiring);
    ReadValue(in, read.m_fDiameter);
    ReadValue(in, read.m_nLug);
    if (v >= kWireNumberVersion)
        ReadString(in, read.m_strWireNumber);
    if (in.fail())
        return false;
    if (read.m_nMaxConnections == 0)
        read.m_nMaxConnections = 1;
    *this = read;
    SetGUID(guid);
    return true;
}

void CClampDescription::Save(omemstream& out) const
{
    WriteValue(out, GetGUID());
    WriteString(out, m_strNumber);
    WriteValue(out, m_fMaxSection);
    WriteValue(out, m_nMaxConnections);
    WriteValue(out, m_nWiring);
    WriteValue(out, m_fDiameter);
    WriteValue(out, m_nLug);
    WriteString(out, m_strWireNumber);
}

std::int32_t CClampDescription::LoadFromDB(const QUuid& guid)
{
    try {
        const auto pRows = CUGODBSave::Instance().Database().OpenRecordset(
            QStringLiteral("Select NUMBER_, WIRE_NUMBER, MAX_SECTION_VALUE, "
                           "MAX_CONNECTION_NUMBER, WIRING, DIAMETER, LUG From Clamps Where Id = ?"),
            {VX_DB::CGuidUtil::GuidToStr(guid)});
        if (!pRows)
            throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
        // Whether a row came decides, never the count the driver reports.
        if (pRows->IsEOF())
            return 4;
        CClampDescription read(*this);
        read.m_strNumber = pRows->GetValue(QStringLiteral("NUMBER_")).toString();
        read.m_strWireNumber = pRows->GetValue(QStringLiteral("WIRE_NUMBER")).toString();
        read.m_fMaxSection = float(Number(pRows->GetValue(QStringLiteral("MAX_SECTION_VALUE"))));
        read.m_nMaxConnections =
            Integer<std::int16_t>(pRows->GetValue(QStringLiteral("MAX_CONNECTION_NUMBER")));
        read.m_nWiring = Integer<std::int32_t>(pRows->GetValue(QStringLiteral("WIRING")));
        read.m_fDiameter = float(Number(pRows->GetValue(QStringLiteral("DIAMETER"))));
        read.m_nLug = Integer<std::int32_t>(pRows->GetValue(QStringLiteral("LUG")));
        if (read.m_nMaxConnections == 0)
            read.m_nMaxConnections = 1;
        *this = read;
        SetGUID(guid);
        return 0;
    } catch (const CVXError& error) {
        VXWin::CMessageBoxService::Show(error.Message(), QString(), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error);
        return 1;
    }
}

std::int32_t CClampDescription::SaveToDB(const QUuid& /*partGUID*/) const
{
    return 4;
}

QString CClampDescription::GetWiringText(std::int32_t nWiring)
{
    static constexpr std::array<const char16_t*, 7> kTexts = {
        u"Не определен", u"Клемма", u"Зажим", u"Штырь", u"Пайка", u"Скрутка", u"Гнездо"};
    return TextOf(nWiring, kTexts);
}

QString CClampDescription::GetLugText(std::int32_t nLug)
{
    static constexpr std::array<const char16_t*, 7> kTexts = {
        u"Не определен", u"Гильза",   u"Кольцевой", u"Вилочный",
        u"Разъемный",    u"Штыревой", u"Лужение"};
    return TextOf(nLug, kTexts);
}
