#pragma once

// The recovery at start-up: the projects that were open when the library last ended abnormally
// are offered to the user and reopened from their working copies.

#include "main/project/recoveryinfo.h"

#include <QString>

#include <functional>
#include <vector>

class CProjectContainer;
class CRecoveryFile;

// What the recovery dialog shows and decides, without the dialog.
class CRecoveryDlgRules
{
public:
    explicit CRecoveryDlgRules(std::vector<CRecoveryInfo> records) : m_records(std::move(records))
    {
    }

    static QString Text();
    static QString Caption() { return QStringLiteral("Voltrix"); }
    // The two columns of a row: project name and project path.
    std::size_t GetRowCount() const { return m_records.size(); }
    QString GetName(std::size_t nRow) const { return m_records[nRow].GetName(); }
    QString GetPath(std::size_t nRow) const { return m_records[nRow].GetProjectPath(); }
    bool IsRecoverEnabled() const { return !m_records.empty(); }

private:
    std::vector<CRecoveryInfo> m_records;
};

// Asks whether to recover the listed projects; true for "Восстановить".
using FnAskRecovery = std::function<bool(const CRecoveryDlgRules&)>;

// Runs the recovery when no project is open and the recovery file lists projects; returns the
// number of projects reopened. The working folders of recovered projects are removed; those
// of projects the user declined are kept, and only folders directly under the working-folder
// base are ever touched.
int RecoverProjects(CRecoveryFile& file, CProjectContainer& projects, const FnAskRecovery& ask);
