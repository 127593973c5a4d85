#include "libs/db/guidutil.h"

namespace VX_DB {

namespace {
constexpr qsizetype kTextLength = 32;
}

void CGuidUtil::ClearGuid(QUuid& guid)
{
    guid = QUuid();
}

QUuid CGuidUtil::StrToGuid(const QString& sText)
{
    if (sText.size() != kTextLength)
        return {};
    for (QChar ch : sText) {
        const char16_t c = ch.unicode();
        const bool bHex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!bHex)
            return {};
    }
    auto hex = [&](qsizetype nFrom, qsizetype nCount) {
        return sText.mid(nFrom, nCount).toULongLong(nullptr, 16);
    };
    QUuid guid;
    guid.data1 = uint(hex(0, 8));
    guid.data2 = ushort(hex(8, 4));
    guid.data3 = ushort(hex(12, 4));
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = uchar(hex(16 + 2 * i, 2));
    return guid;
}

QString CGuidUtil::GuidToStr(const QUuid& guid)
{
    return guid.toString(QUuid::Id128).toUpper();
}

bool CGuidUtil::IsGuidNULL(const QUuid& guid)
{
    return guid.isNull();
}

QUuid CGuidUtil::CreateGUID()
{
    return QUuid::createUuid();
}

} // namespace VX_DB
