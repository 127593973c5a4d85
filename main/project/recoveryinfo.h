#pragma once

// One record of the recovery file: the project's name, its project file, its working folder
// and its working copy, each a single-byte text of at most 259 bytes.

#include <QByteArray>
#include <QString>

#include <array>

class CRecoveryInfo
{
public:
    static constexpr int kTextSize = 260;
    static constexpr int kReservedSize = 8;
    static constexpr int kRecordSize = kReservedSize + 4 * kTextSize;

    CRecoveryInfo() = default;
    CRecoveryInfo(const QString& sName, const QString& sProjectPath, const QString& sWorkingFolder,
                  const QString& sWorkingCopyPath);
    virtual ~CRecoveryInfo() = default;
    CRecoveryInfo(const CRecoveryInfo&) = default;
    CRecoveryInfo& operator=(const CRecoveryInfo&) = default;

    QString GetName() const { return Text(0); }
    QString GetProjectPath() const { return Text(1); }
    QString GetWorkingFolder() const { return Text(2); }
    QString GetWorkingCopyPath() const { return Text(3); }

    // The 1048 bytes of the record (the reserved bytes zero).
    QByteArray ToRecord() const;
    static CRecoveryInfo FromRecord(const char* pRecord);

private:
    QString Text(int nField) const;

    std::array<QByteArray, 4> m_texts;
};
