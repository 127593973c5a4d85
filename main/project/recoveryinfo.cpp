#include "main/project/recoveryinfo.h"

#include "platform/core/cp1251.h"

#include <cstring>

CRecoveryInfo::CRecoveryInfo(const QString& sName, const QString& sProjectPath,
                             const QString& sWorkingFolder, const QString& sWorkingCopyPath)
{
    const QString* texts[4] = {&sName, &sProjectPath, &sWorkingFolder, &sWorkingCopyPath};
    for (std::size_t i = 0; i < 4; ++i)
        m_texts[i] = VXText::toCp1251(*texts[i]).left(kTextSize - 1);
}

QString CRecoveryInfo::Text(int nField) const
{
    return VXText::fromCp1251(m_texts[std::size_t(nField)]);
}

QByteArray CRecoveryInfo::ToRecord() const
{
    QByteArray record(kRecordSize, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        std::memcpy(record.data() + kReservedSize + i * kTextSize, m_texts[i].constData(),
                    std::size_t(m_texts[i].size()));
    return record;
}

CRecoveryInfo CRecoveryInfo::FromRecord(const char* pRecord)
{
    CRecoveryInfo info;
    for (std::size_t i = 0; i < 4; ++i) {
        const char* pField = pRecord + kReservedSize + i * kTextSize;
        // A field without its zero ends at its last byte.
        info.m_texts[i] = QByteArray(pField, qsizetype(strnlen(pField, kTextSize - 1)));
    }
    return info;
}
