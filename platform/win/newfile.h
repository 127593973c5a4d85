#pragma once

// A file written beside its target and renamed over it in one step once every byte is on the
// disk, so that the target is always either the old file or the complete new one. Every write,
// the sync, the close and the rename are checked; after the first failure nothing more is
// written and the new file is removed, unless the caller keeps it.
//
// Each step can be made to fail by a test (InjectFault), process-wide: the failure is that of a
// real disk (EIO), reported through the same paths.

#include "vx_win_export.h"

#include <QByteArray>
#include <QString>

namespace VXWin {

enum class EFileStep
{
    Open,
    Write,
    Sync,
    Close,
    Rename,
    SyncFolder,
};

class VX_WIN_EXPORT CNewFile
{
public:
    // sNewPath: where the new file is written; by default a fresh name beside the target.
    explicit CNewFile(QString sTarget, QString sNewPath = QString());
    ~CNewFile();
    CNewFile(const CNewFile&) = delete;
    CNewFile& operator=(const CNewFile&) = delete;

    // The new file is readable and writable by its owner only, whatever the target's mode.
    void SetOwnerOnly() { m_bOwnerOnly = true; }
    // Creates the new file exclusively (a leftover at a given path goes first; a link there is
    // never followed); it gets the target's permissions when the target exists.
    bool Open();
    bool Write(const char* pData, qint64 nSize);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    // Overwrites bytes already written; the end stays where it is.
    bool WriteAt(qint64 nOffset, const QByteArray& data);
    // Appends the whole of another file.
    bool CopyFrom(const QString& sSource);
    // Puts the data on the disk and closes the file.
    bool Finish();
    // Renames the finished file over the target.
    bool Replace();
    bool Commit() { return Finish() && Replace(); }
    // Makes the rename itself last: syncs the target's folder.
    bool SyncFolder();
    // The new file stays on the disk whatever happened to it.
    void Keep() { m_bKeep = true; }

    qint64 Size() const { return m_nSize; }
    const QString& NewPath() const { return m_sNewPath; }
    // errno of the first failure, 0 when none.
    int Error() const { return m_nError; }
    QString ErrorString() const;

    // The nCall-th call (from 1) of the step from now on fails, in every new file of the
    // process, once. For tests.
    static void InjectFault(EFileStep eStep, int nCall);
    static void ClearFault();
    // Whether the injected failure has happened since it was armed.
    static bool FaultHappened();

private:
    bool Fail(int nError);
    bool Good() const { return m_nError == 0; }
    bool CreateAtFreshName();
    bool WriteAll(const char* pData, qint64 nSize, qint64 nOffset);

    QString m_sTarget;
    QString m_sNewPath;
    int m_fd = -1;
    int m_nError = 0;
    qint64 m_nSize = 0;
    bool m_bCreated = false;
    bool m_bReplaced = false;
    bool m_bKeep = false;
    bool m_bOwnerOnly = false;
};

} // namespace VXWin
