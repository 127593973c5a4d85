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
    // The file in the user's private state folder by default.
    explicit CRecoveryFile(QString sPath = DefaultPath());
    CRecoveryFile(const CRecoveryFile&) = delete;
    CRecoveryFile& operator=(const CRecoveryFile&) = delete;
    virtual ~CRecoveryFile();

    // The library-wide recovery file.
    static CRecoveryFile& Instance();
    static QString DefaultPath();

    // Replaces the file by one listing the open projects; no file remains when none is open.
    // False when the new file could not be written: the previous one stays. The written file
    // stays locked by this object, so that another running instance leaves it alone.
    bool Write(const CProjectContainer& projects);
    // True when the file exists and another object (another running instance) holds its lock.
    bool IsHeldElsewhere() const;
    // Opens the file when it is a regular file, not a link.
    bool OpenForReading();
    // The trusted records of the open file; false when it is not open, a record is cut short,
    // or it holds none that is trusted.
    bool ReadAll(std::vector<CRecoveryInfo>& records);
    // A record may name only a working copy that the library makes itself: the one beside its
    // project file or one in the private state folder, and never the project file itself, so a
    // planted record cannot make recovery take or delete another file.
    static bool IsTrusted(const CRecoveryInfo& info);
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
    void ReleaseLock();

    bool m_bDeleteOnExit = false;
    int m_nLockFd = -1;
    std::set<QString> m_removedFolders;
    QFile m_file;
    QString m_sPath;
};
