#pragma once

// The project file: a small header, the model block (the project name and the model stream)
// and the host documents of all sheets packed behind it. While the project is open its sheets
// are edited as host files in a working folder, and every save writes a complete new image
// beside the file it replaces: the project file is never written in place.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <map>

class CProject;
class CSheetBase;
namespace VXWin {
class CNewFile;
}

class CProjectFile
{
public:
    static constexpr char kSignature[4] = {'V', 'X', 'P', 'J'};
    // Project files of the second kind are recognised and refused.
    static constexpr char kSecondKindSignature[4] = {'V', 'Q', 'P', 'J'};
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr std::uint32_t kHeaderValue3 = 3;
    // Files up to this model version were written by versions that are no longer supported.
    static constexpr std::uint32_t kLastUnsupportedVersion = 261;
    // The directory is scanned up to this sheet id.
    static constexpr std::uint32_t kMaxSheetID = 1500;

    // Results of Read.
    static constexpr int kReadOk = 0;
    static constexpr int kReadUnsupported = -2;
    static constexpr int kReadNoModelBlock = -4;
    static constexpr int kReadCannotOpen = -5;
    static constexpr int kReadOnly = -6;
    static constexpr int kReadNotProject = -7;
    static constexpr int kReadShortHeader = -8;
    static constexpr int kReadNewer = -9;

    explicit CProjectFile(CProject* pProject = nullptr);
    CProjectFile(const CProjectFile&) = delete;
    CProjectFile& operator=(const CProjectFile&) = delete;
    virtual ~CProjectFile();

    CProject* GetProject() const { return m_pProject; }
    void SetProject(CProject* pProject) { m_pProject = pProject; }

    // Prepares a new project: the working folder and an empty working copy (four zero bytes) in
    // the temporary folder. False when the working copy cannot be made (reported to the user).
    bool CreateNew(const QString& sName);
    // Opens the project file at the path set before (for recovery: the working copy set before)
    // and returns its model block. kReadOk or a negative code; on failure nothing stays open.
    int Read(QByteArray& modelBlock, bool bRecovery);
    int OpenAndCopy(const QString& sPath);
    int OpenWithCopy(const QString& sPath, const QString& sWorkingCopyPath);
    // Writes a new image from the model stream: bInterim replaces only the working copy, else
    // the project file is replaced too (with a backup of the old one unless forced).
    bool Write(const QByteArray& modelStream, bool bInterim);

    // Where the sheet's host document lives in the working folder; empty for a sheet kind that
    // has no document there.
    QString GetSheetFilePath(const CSheetBase& sheet) const;
    // Makes the sheet's document present in the working folder; its path in sPath.
    bool PrepareSheetFile(CSheetBase& sheet, QString& sPath);
    bool ExtractSheet(CSheetBase& sheet, QString& sPath);

    // True when the working copy holds an image that the project file does not.
    bool IsModified();
    // False (and, with bShow, a message) when the path lies inside the working folder.
    bool IsPathOutsideWorkingFolder(const QString& sPath, bool bShow) const;
    // Ends the project's use of its files: closes them, removes the working folder and the
    // working copy, forgets the paths.
    void Clear();

    const QString& GetPath() const { return m_sPath; }
    // Sets the project file's path and takes the name from it.
    void SetPath(const QString& sPath);
    const QString& GetWorkingCopyPath() const { return m_sWorkingCopyPath; }
    void SetWorkingCopyPath(const QString& sPath) { m_sWorkingCopyPath = sPath; }
    // The project's file-name stem.
    const QString& GetFileStem() const { return m_sName; }
    const QString& GetWorkingFolder() const { return m_sWorkingFolder; }
    const QString& GetWorkingFolderBase() const { return m_sWorkingFolderBase; }
    std::uint32_t GetVersion() const { return m_nVersion; }
    std::uint32_t GetDirectoryOffset() const { return m_nDirectoryOffset; }
    bool IsForceSave() const { return m_bForceSave; }
    void SetForceSave(bool b) { m_bForceSave = b; }
    // Takes the paths, the name and the directory position of another project's file object,
    // so that a project rebuilt from the same image goes on with the same files.
    void CopyLocationFrom(const CProjectFile& other);
    // Reopens the project file (when there is one) and the working copy for reading.
    bool ReopenFiles();

    // Holds an advisory lock on the working copy while the project is open here, so that another
    // instance sees the project as open (Linux does not lock open files). Moves to the current
    // working copy when it changed; false when another process holds it.
    bool LockWorkingCopy();
    // True when another process (or another open project file object) holds the lock of the
    // file; false when the file does not exist.
    static bool IsLockedElsewhere(const QString& sPath);
    // The working-folder base: the temporary folder of the system settings, or the user's
    // temporary folder when that setting names no absolute folder.
    static QString WorkingFolderBase();
    // The write target for a file: its path without extension, then ".vx~".
    static QString WriteTargetPath(const QString& sPath);
    static QString BackupPath(const QString& sProjectPath);
    // The working copy beside a project file: its path with "tmp" for the last three characters.
    static QString WorkingCopyBeside(const QString& sProjectPath);

private:
    using Directory = std::map<std::uint32_t, std::uint32_t>; // sheet id -> record offset

    int OpenImage(QByteArray& modelBlock);
    void CloseAll();
    bool ChooseWorkingFolder();
    Directory ReadOldDirectory(std::uint32_t nCount);
    bool WriteImage(VXWin::CNewFile& target, const QByteArray& modelStream, QString& sError);
    bool CopyOldRecord(VXWin::CNewFile& target, std::uint32_t nOffset, QString& sError);
    bool ReplaceProjectFile(QString& sError);
    void ShowSaveError(const QString& sText) const;

    char m_signature[4] = {0, 0, 0, 0};
    std::uint32_t m_nHeaderSize = kHeaderSize;
    std::uint32_t m_nVersion = 0;
    std::uint32_t m_nHeaderValue3 = 0;
    CProject* m_pProject;
    QFile m_projectFile;
    QFile m_workingCopy;
    std::uint32_t m_nDirectoryOffset = 0;
    std::uint32_t m_nPreviousDirectoryOffset = 0;
    QString m_sPath;
    QString m_sWorkingCopyPath;
    QString m_sName;
    QString m_sWorkingFolderBase;
    QString m_sWorkingFolder;
    bool m_bForceSave = false;
    int m_nLockFd = -1;
    QString m_sLockedPath;
    void ReleaseLock();
};
