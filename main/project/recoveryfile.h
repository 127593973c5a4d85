#pragma once

// The recovery file: while the library runs it lists the open projects with their files, so
// that after an abnormal end the next start can reopen them from their working copies.

#include "main/project/recoveryinfo.h"

#include <QFile>
#include <QString>

#include <set>
#include <vector>

class CProjectContainer;

class CRecoveryFile
{
public:
    // The file in the user's temporary folder by default.
    explicit CRecoveryFile(QString sPath = DefaultPath());
    CRecoveryFile(const CRecoveryFile&) = delete;
    CRecoveryFile& operator=(const CRecoveryFile&) = delete;
    virtual ~CRecoveryFile();

    // The library-wide recovery file.
    static CRecoveryFile& Instance();
    static QString DefaultPath();

    // Rewrites the file from the open projects; no file remains when none is open.
    void Write(const CProjectContainer& projects);
    bool OpenForReading();
    // The records of the open file; false when it is not open, a record is cut short, or it
    // holds none.
    bool ReadAll(std::vector<CRecoveryInfo>& records);
    void Delete();

    void SetDeleteOnExit(bool b) { m_bDeleteOnExit = b; }
    bool IsDeleteOnExit() const { return m_bDeleteOnExit; }
    // Working folders removed by the recovery; none of them is chosen for a project again.
    void AddRemovedFolder(const QString& sFolder) { m_removedFolders.insert(sFolder); }
    bool IsRemovedFolder(const QString& sFolder) const
    {
        return m_removedFolders.count(sFolder) != 0;
    }
    const QString& GetPath() const { return m_sPath; }

private:
    bool m_bDeleteOnExit = false;
    std::set<QString> m_removedFolders;
    QFile m_file;
    QString m_sPath;
};
