#include "main/project/projectfile.h"

#include "main/project/doccontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/other3dsheet.h"
#include "main/project/project.h"
#include "main/project/recoveryfile.h"
#include "main/project/tablesheet.h"
#include "main/project/workingfolder.h"
#include "main/settings/settingstable.h"
#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"
#include "platform/core/privatefolder.h"
#include "platform/win/messagebox.h"
#include "platform/win/newfile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTemporaryFolderSetting = 7;
constexpr int kCompareBlock = 2048;

const QString kSaveErrorCaption = QStringLiteral("Ошибка при сохранении проекта");

QString systemText(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

bool readU32(QFile& file, std::uint32_t& nValue)
{
    unsigned char bytes[4];
    if (file.read(reinterpret_cast<char*>(bytes), 4) != 4)
        return false;
    nValue = VXBytes::loadLE<std::uint32_t>(bytes);
    return true;
}

QByteArray u32Bytes(std::uint32_t nValue)
{
    unsigned char bytes[4];
    VXBytes::storeLE(nValue, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The target is replaced in one step by a whole copy; a failed copy leaves the target as it was.
bool copyOver(const QString& sFrom, const QString& sTo, bool bOwnerOnly)
{
    VXWin::CNewFile copy(sTo);
    if (bOwnerOnly)
        copy.SetOwnerOnly();
    return copy.Open() && copy.CopyFrom(sFrom) && copy.Commit();
}

// The backup shares the old file's data: the old file is replaced by a rename, never rewritten.
bool makeBackup(const QString& sFrom, const QString& sTo)
{
    QFile::remove(sTo);
    return ::link(QFile::encodeName(sFrom).constData(), QFile::encodeName(sTo).constData()) == 0 ||
           (copyOver(sFrom, sTo, false) && QFile::setPermissions(sTo, QFile::permissions(sFrom)));
}

// A file name made from a model text: it names one entry in the working folder and nothing else.
QString safeFileName(const QString& sName)
{
    QString sSafe = sName;
    for (QChar& ch : sSafe)
        if (ch == '/' || ch == '\\' || ch.unicode() < 0x20)
            ch = '_';
    if (sSafe.isEmpty() || sSafe == "." || sSafe == "..")
        sSafe = QStringLiteral("_");
    return sSafe;
}

// The name of a file without its four-character extension.
QString stemOf(const QString& sPath)
{
    const QString sFile = QFileInfo(sPath).fileName();
    return sFile.size() > 4 && sFile[sFile.size() - 4] == '.' ? sFile.chopped(4) : sFile;
}

QString renameErrorText(const VXWin::CNewFile& file)
{
    return QStringLiteral("Невозможно переименовать файл проекта!\n Возможно проблема связана с "
                          "правами доступа к файлу проекта.\n id = %1\n mes = %2\n Новый файл "
                          "проекта находится в \"%3\"")
        .arg(file.Error())
        .arg(file.ErrorString(), file.NewPath());
}

// Taken by anything, a link that leads nowhere included.
bool isNameTaken(const QString& sPath)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0;
}

bool isReadOnly(const QString& sPath)
{
    return !(QFile::permissions(sPath) & QFileDevice::WriteOwner);
}

enum class EGroup
{
    Graphic,
    Table,
    Model3D,
    None,
};

EGroup groupOf(const CSheetBase& sheet)
{
    if (dynamic_cast<const CGraphSheet*>(&sheet))
        return EGroup::Graphic;
    if (dynamic_cast<const CTableSheet*>(&sheet))
        return EGroup::Table;
    if (dynamic_cast<const COther3DSheet*>(&sheet))
        return EGroup::Model3D;
    return EGroup::None;
}

} // namespace

CProjectFile::CProjectFile(CProject* pProject) : m_pProject(pProject) {}

CProjectFile::~CProjectFile()
{
    ReleaseLock();
}

bool CProjectFile::LockWorkingCopy()
{
    if (m_nLockFd >= 0 && m_sLockedPath == m_sWorkingCopyPath)
        return true;
    ReleaseLock();
    const int nFd = ::open(QFile::encodeName(m_sWorkingCopyPath).constData(), O_RDONLY | O_CLOEXEC);
    if (nFd < 0)
        return false;
    if (::flock(nFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(nFd);
        return false;
    }
    m_nLockFd = nFd;
    m_sLockedPath = m_sWorkingCopyPath;
    return true;
}

void CProjectFile::ReleaseLock()
{
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
    m_nLockFd = -1;
    m_sLockedPath.clear();
}

bool CProjectFile::IsLockedElsewhere(const QString& sPath)
{
    const int nFd = ::open(QFile::encodeName(sPath).constData(), O_RDONLY | O_CLOEXEC);
    if (nFd < 0)
        return false;
    const bool bLocked = ::flock(nFd, LOCK_EX | LOCK_NB) != 0;
    ::close(nFd);
    return bLocked;
}

void CProjectFile::SetPath(const QString& sPath)
{
    m_sPath = sPath;
    m_sName = stemOf(sPath);
}

QString CProjectFile::WorkingFolderBase()
{
    const QString sSetting = GetStringSetting(kTemporaryFolderSetting);
    if (QDir::isAbsolutePath(sSetting))
        return sSetting;
    const QString sPrivate = VXFiles::StateFolder();
    return sPrivate.isEmpty() ? QString() : sPrivate + '/';
}

QString CProjectFile::WriteTargetPath(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".vx~"));
}

QString CProjectFile::BackupPath(const QString& sProjectPath)
{
    const QFileInfo info(sProjectPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
}

QString CProjectFile::WorkingCopyBeside(const QString& sProjectPath)
{
    return sProjectPath.chopped(qMin<qsizetype>(3, sProjectPath.size())) + QStringLiteral("tmp");
}

bool CProjectFile::ChooseWorkingFolder()
{
    m_sWorkingFolderBase = WorkingFolderBase();
    const QString sFirst = m_sWorkingFolderBase + safeFileName(m_sName);
    const CRecoveryFile& recovery = CRecoveryFile::Instance();
    const auto isTaken = [&recovery](const QString& sFolder) {
        return recovery.IsRemovedFolder(sFolder) || QFileInfo::exists(sFolder);
    };
    if (m_sWorkingFolderBase.isEmpty() || !QDir().mkpath(m_sWorkingFolderBase))
        return false;
    // Made anew and for this user only: a folder that someone made in a shared base is not
    // taken over.
    QString sFolder = sFirst;
    for (int n = 2; n <= 99999; sFolder = QStringLiteral("%1 (%2)").arg(sFirst).arg(n++)) {
        if (isTaken(sFolder))
            continue;
        if (::mkdir(QFile::encodeName(sFolder).constData(), 0700) == 0) {
            m_sWorkingFolder = sFolder;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CProjectFile::CreateNew(const QString& sName)
{
    CloseAll();
    m_sPath.clear();
    m_sWorkingCopyPath.clear();
    m_sName = sName;
    m_nDirectoryOffset = 0;
    m_nPreviousDirectoryOffset = 0;
    const QString sFolder = VXFiles::StateFolder();
    const QString sTemp = sFolder + '/' + safeFileName(sName);
    QString sCopy = sTemp + QStringLiteral(".tmp");
    for (int n = 2; isNameTaken(sCopy) && n <= 99999; ++n)
        sCopy = QStringLiteral("%1 (%2).tmp").arg(sTemp).arg(n);
    // Created exclusively: nothing is written through a name that someone took meanwhile.
    QFile copy(sCopy);
    const bool bMade = !sFolder.isEmpty() &&
                       copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) &&
                       copy.write(QByteArray(4, '\0')) == 4 && copy.flush();
    if (bMade) {
        copy.close();
        m_sWorkingCopyPath = sCopy;
        m_workingCopy.setFileName(sCopy);
        if (m_workingCopy.open(QIODevice::ReadOnly) && ChooseWorkingFolder())
            return true;
    }
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Невозможно создать файл \"%1\".\n%2").arg(sCopy, copy.errorString()),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error);
    m_workingCopy.close();
    return false;
}

int CProjectFile::OpenAndCopy(const QString& sPath)
{
    SetPath(sPath);
    m_projectFile.close();
    m_projectFile.setFileName(sPath);
    if (!m_projectFile.open(QIODevice::ReadOnly)) {
        const int nError = errno;
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Open file error: file = \"%1\"\n id = %2\n mes = %3")
                .arg(sPath)
                .arg(nError)
                .arg(systemText(nError)),
            QStringLiteral("Error"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error);
        return kReadCannotOpen;
    }
    if (isReadOnly(sPath)) {
        m_projectFile.close();
        VXWin::CMessageBoxService::Show(QStringLiteral("Файл проекта разрешен только для чения."),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning);
        return kReadOnly;
    }
    m_workingCopy.close();
    if (!m_sWorkingCopyPath.isEmpty())
        QFile::remove(m_sWorkingCopyPath);
    m_sWorkingCopyPath = WorkingCopyBeside(sPath);
    if (!copyOver(sPath, m_sWorkingCopyPath, true)) {
        m_projectFile.close();
        return kReadCannotOpen;
    }
    m_workingCopy.setFileName(m_sWorkingCopyPath);
    if (!m_workingCopy.open(QIODevice::ReadOnly)) {
        m_projectFile.close();
        return kReadCannotOpen;
    }
    return kReadOk;
}

int CProjectFile::OpenWithCopy(const QString& sPath, const QString& sWorkingCopyPath)
{
    m_sPath = sPath;
    m_projectFile.close();
    if (!sPath.isEmpty()) {
        m_projectFile.setFileName(sPath);
        // A project file that is gone is no reason to refuse the recovery.
        (void)m_projectFile.open(QIODevice::ReadOnly);
    }
    m_sWorkingCopyPath = sWorkingCopyPath;
    m_sName = stemOf(sWorkingCopyPath);
    m_workingCopy.close();
    m_workingCopy.setFileName(sWorkingCopyPath);
    if (!m_workingCopy.open(QIODevice::ReadOnly))
        return kReadCannotOpen;
    if (isReadOnly(sWorkingCopyPath)) {
        m_workingCopy.close();
        return kReadOnly;
    }
    return kReadOk;
}

int CProjectFile::Read(QByteArray& modelBlock, bool bRecovery)
{
    const bool bMadeCopy = !bRecovery;
    int nResult = bRecovery ? OpenWithCopy(m_sPath, m_sWorkingCopyPath) : OpenAndCopy(m_sPath);
    if (nResult == kReadOk) {
        nResult = OpenImage(modelBlock);
        if (nResult == kReadOk && !ChooseWorkingFolder())
            nResult = kReadCannotOpen;
        if (nResult == kReadOk)
            return kReadOk;
        // Nothing of a refused file stays open or behind.
        CloseAll();
        if (bMadeCopy)
            QFile::remove(m_sWorkingCopyPath);
    }
    modelBlock.clear();
    m_nDirectoryOffset = 0;
    return nResult;
}

int CProjectFile::OpenImage(QByteArray& modelBlock)
{
    QFile& file = m_workingCopy;
    const qint64 nSize = file.size();
    file.seek(0);
    if (file.read(m_signature, 4) != 4)
        return kReadNotProject;
    const bool bFirstKind = std::memcmp(m_signature, kSignature, 4) == 0;
    const bool bSecondKind = std::memcmp(m_signature, kSecondKindSignature, 4) == 0;
    if (!bFirstKind && !bSecondKind)
        return kReadNotProject;
    if (bFirstKind) {
        if (!readU32(file, m_nHeaderSize) || m_nHeaderSize < kHeaderSize ||
            m_nHeaderSize - 4 > std::uint64_t(nSize - file.pos()) || !readU32(file, m_nVersion) ||
            !readU32(file, m_nHeaderValue3))
            return kReadShortHeader;
        // A longer header carries fields of a later writer that this one does not know.
        file.seek(file.pos() + (m_nHeaderSize - kHeaderSize));
    }
    if (bSecondKind || m_nVersion <= kLastUnsupportedVersion) {
        m_workingCopy.close();
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Невозможно открыть проект, так как он выполнен в неподдерживаемой "
                           "версии Voltrix.\nОбратитесь в Службу технической поддержки "
                           "пользователей"),
            QStringLiteral("Внимание"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Information);
        return kReadUnsupported;
    }
    if (m_nVersion > CProject::kFormatVersion)
        return kReadNewer;
    std::uint32_t nLength = 0;
    if (!readU32(file, nLength) || nLength > std::uint64_t(nSize - file.pos()))
        return kReadNoModelBlock;
    modelBlock = file.read(nLength);
    if (modelBlock.size() != qsizetype(nLength))
        return kReadNoModelBlock;
    m_nDirectoryOffset = std::uint32_t(file.pos());
    m_nPreviousDirectoryOffset = m_nDirectoryOffset;
    return kReadOk;
}

void CProjectFile::CloseAll()
{
    m_projectFile.close();
    m_workingCopy.close();
}

bool CProjectFile::ReopenFiles()
{
    CloseAll();
    if (!m_sPath.isEmpty()) {
        m_projectFile.setFileName(m_sPath);
        if (!m_projectFile.open(QIODevice::ReadOnly))
            return false;
    }
    m_workingCopy.setFileName(m_sWorkingCopyPath);
    return m_workingCopy.open(QIODevice::ReadOnly);
}

void CProjectFile::CopyLocationFrom(const CProjectFile& other)
{
    m_sPath = other.m_sPath;
    m_sWorkingCopyPath = other.m_sWorkingCopyPath;
    m_sName = other.m_sName;
    m_sWorkingFolderBase = other.m_sWorkingFolderBase;
    m_sWorkingFolder = other.m_sWorkingFolder;
    m_nDirectoryOffset = other.m_nDirectoryOffset;
    m_nPreviousDirectoryOffset = other.m_nPreviousDirectoryOffset;
    std::memcpy(m_signature, other.m_signature, 4);
    m_nVersion = other.m_nVersion;
}

CProjectFile::Directory CProjectFile::ReadOldDirectory(std::uint32_t nCount)
{
    Directory directory;
    const qint64 nSize = m_workingCopy.size();
    if (nCount == 0 || m_nPreviousDirectoryOffset == 0 ||
        !m_workingCopy.seek(m_nPreviousDirectoryOffset))
        return directory;
    // Entries beyond the end of a damaged copy are not there.
    const std::uint64_t nFit = std::uint64_t(nSize - m_nPreviousDirectoryOffset) / 8;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(nCount, nFit); ++i) {
        std::uint32_t nID = 0;
        std::uint32_t nOffset = 0;
        if (!readU32(m_workingCopy, nID) || !readU32(m_workingCopy, nOffset))
            break;
        if (nID == 0 || nID > kMaxSheetID)
            break;
        directory.emplace(nID, nOffset);
    }
    return directory;
}

bool CProjectFile::CopyOldRecord(VXWin::CNewFile& target, std::uint32_t nOffset, QString& sError)
{
    const auto damaged = [&] {
        sError = QStringLiteral("Рабочая копия проекта \"%1\" повреждена.").arg(m_sWorkingCopyPath);
        return false;
    };
    std::uint32_t nLength = 0;
    const qint64 nSize = m_workingCopy.size();
    if (nOffset > nSize - 4 || !m_workingCopy.seek(nOffset) || !readU32(m_workingCopy, nLength) ||
        nLength > std::uint64_t(nSize - m_workingCopy.pos()))
        return damaged();
    const QByteArray record = m_workingCopy.read(nLength);
    if (record.size() != qsizetype(nLength))
        return damaged();
    if (!target.Write(u32Bytes(nLength) + record)) {
        sError = target.ErrorString();
        return false;
    }
    return true;
}

bool CProjectFile::WriteImage(VXWin::CNewFile& target, const QByteArray& modelStream,
                              QString& sError)
{
    const QByteArray name = VXText::toCp1251(m_pProject ? m_pProject->GetName() : QString());
    const std::uint32_t nBlock = std::uint32_t(name.size() + 1 + modelStream.size());
    const bool bHeader = target.Write(QByteArray(kSignature, 4) + u32Bytes(kHeaderSize) +
                                      u32Bytes(CProject::kFormatVersion) + u32Bytes(kHeaderValue3) +
                                      u32Bytes(nBlock)) &&
                         target.Write(name.constData(), name.size() + 1) &&
                         target.Write(modelStream);
    std::memcpy(m_signature, kSignature, 4);
    m_nHeaderSize = kHeaderSize;
    m_nVersion = CProject::kFormatVersion;
    m_nHeaderValue3 = kHeaderValue3;
    if (!bHeader) {
        sError = target.ErrorString();
        return false;
    }

    std::vector<std::vector<CSheetBase*>> groups(3);
    std::uint32_t nPreviousCount = 0;
    if (m_pProject) {
        const CDocContainer& docs = m_pProject->GetDocuments();
        nPreviousCount = docs.GetPreviousSheetCount();
        std::vector<CSheetBase*> sheets;
        for (const auto& pDoc : docs.GetDocuments())
            pDoc->GetSheets(sheets);
        for (CSheetBase* pSheet : sheets) {
            const EGroup eGroup = groupOf(*pSheet);
            if (eGroup != EGroup::None)
                groups[std::size_t(eGroup)].push_back(pSheet);
        }
    }
    const std::size_t nSheets = groups[0].size() + groups[1].size() + groups[2].size();

    m_nDirectoryOffset = std::uint32_t(target.Size());
    const Directory old = ReadOldDirectory(nPreviousCount);
    if (!target.Write(QByteArray(qsizetype(16 * nSheets), '\0'))) {
        sError = target.ErrorString();
        return false;
    }
    QByteArray directory;
    directory.reserve(qsizetype(8 * nSheets));
    for (const auto& group : groups) {
        for (CSheetBase* pSheet : group) {
            directory += u32Bytes(pSheet->GetID()) + u32Bytes(std::uint32_t(target.Size()));
            const auto itOld = old.find(pSheet->GetID());
            if (itOld != old.end() && !pSheet->IsDocumentChanged()) {
                if (!CopyOldRecord(target, itOld->second, sError))
                    return false;
                continue;
            }
            // Always the working-folder path: a path kept by the sheet never steers this.
            const QString sPath = GetSheetFilePath(*pSheet);
            QFile sheetFile(sPath);
            const QByteArray document =
                sheetFile.open(QIODevice::ReadOnly) ? sheetFile.readAll() : QByteArray();
            if (!sheetFile.isOpen() || document.size() != sheetFile.size()) {
                sError = QStringLiteral("Невозможно открыть файл листа \"%1\".\n%2")
                             .arg(sPath, sheetFile.errorString());
                return false;
            }
            if (!target.Write(u32Bytes(std::uint32_t(document.size())) + document)) {
                sError = target.ErrorString();
                return false;
            }
        }
    }
    // The directory goes in its place only once every record behind it is written.
    if (!target.WriteAt(m_nDirectoryOffset, directory)) {
        sError = target.ErrorString();
        return false;
    }
    return true;
}

void CProjectFile::ShowSaveError(const QString& sText) const
{
    VXWin::CMessageBoxService::Show(sText, kSaveErrorCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error);
}

bool CProjectFile::Write(const QByteArray& modelStream, bool bInterim)
{
    if (!bInterim && m_sPath.isEmpty())
        return false;
    const QString sTarget = WriteTargetPath(bInterim ? m_sWorkingCopyPath : m_sPath);
    if (!m_workingCopy.isOpen()) {
        m_workingCopy.setFileName(m_sWorkingCopyPath);
        if (!m_workingCopy.open(QIODevice::ReadOnly))
            return false;
    }
    const QString sOldCopy = m_sWorkingCopyPath;
    const QString sNewCopy = bInterim ? sOldCopy : WorkingCopyBeside(m_sPath);
    VXWin::CNewFile target(sNewCopy, sTarget);
    target.SetOwnerOnly();
    if (!target.Open())
        return false;
    m_nPreviousDirectoryOffset = m_nDirectoryOffset;
    QString sError;
    if (!WriteImage(target, modelStream, sError) || !target.Finish()) {
        if (sError.isEmpty())
            sError = target.ErrorString();
        m_nDirectoryOffset = m_nPreviousDirectoryOffset;
        VXWin::CMessageBoxService::Show(sError, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error);
        return false;
    }
    if (!target.Replace()) {
        // The previous working copy is still in place and open; the new image stays where the
        // message says.
        target.Keep();
        m_nDirectoryOffset = m_nPreviousDirectoryOffset;
        ShowSaveError(renameErrorText(target));
        return false;
    }
    m_workingCopy.close();
    m_sWorkingCopyPath = sNewCopy;
    // A new project's copy in the temporary folder has been replaced by the one beside the file.
    if (sOldCopy != sNewCopy && !sOldCopy.isEmpty())
        QFile::remove(sOldCopy);
    m_workingCopy.setFileName(m_sWorkingCopyPath);
    const bool bReopened = m_workingCopy.open(QIODevice::ReadOnly);
    // The working copy now holds every sheet's document as it is in the working folder.
    if (m_pProject) {
        std::vector<CSheetBase*> sheets;
        for (const auto& pDoc : m_pProject->GetDocuments().GetDocuments())
            pDoc->GetSheets(sheets);
        for (CSheetBase* pSheet : sheets)
            pSheet->ResetChangeMarks();
    }
    if (bInterim)
        return bReopened;
    QString sReplaceError;
    const bool bReplaced = ReplaceProjectFile(sReplaceError);
    if (!bReplaced)
        ShowSaveError(sReplaceError);
    return bReopened && bReplaced;
}

bool CProjectFile::ReplaceProjectFile(QString& sError)
{
    const bool bHadFile = m_projectFile.isOpen() || QFileInfo::exists(m_sPath);
    m_projectFile.close();
    if (bHadFile && !m_bForceSave) {
        const QString sBackup = BackupPath(m_sPath);
        if (!makeBackup(m_sPath, sBackup)) {
            sError =
                QStringLiteral("Невозможно создать резервную копию проекта \"%1\".").arg(sBackup);
            m_projectFile.open(QIODevice::ReadOnly);
            return false;
        }
    }
    VXWin::CNewFile target(m_sPath, WriteTargetPath(m_sPath));
    const bool bWritten = target.Open() && target.CopyFrom(m_sWorkingCopyPath) && target.Finish();
    const bool bReplaced = bWritten && target.Replace();
    if (!bWritten)
        sError = QStringLiteral("Невозможно записать файл \"%1\".\n%2")
                     .arg(m_sPath, target.ErrorString());
    else if (!bReplaced) {
        target.Keep();
        sError = renameErrorText(target);
    }
    m_projectFile.setFileName(m_sPath);
    return m_projectFile.open(QIODevice::ReadOnly) && bReplaced;
}

QString CProjectFile::GetSheetFilePath(const CSheetBase& sheet) const
{
    QString sFile;
    switch (groupOf(sheet)) {
    case EGroup::Graphic:
        sFile = safeFileName(sheet.GetFileStem()) + QStringLiteral(".dxq");
        break;
    case EGroup::Table: {
        const CDocumentBase* pDoc = sheet.GetDocument();
        sFile = safeFileName(pDoc ? pDoc->GetName() : sheet.GetName()) + QStringLiteral(".sxq");
        break;
    }
    case EGroup::Model3D:
        sFile = safeFileName(sheet.GetFileStem()) +
                (static_cast<const COther3DSheet&>(sheet).IsPart() ? QStringLiteral(".mxq")
                                                                   : QStringLiteral(".axq"));
        break;
    case EGroup::None:
        return QString();
    }
    return m_sWorkingFolder + '/' + sFile;
}

bool CProjectFile::PrepareSheetFile(CSheetBase& sheet, QString& sPath)
{
    return ExtractSheet(sheet, sPath);
}

bool CProjectFile::ExtractSheet(CSheetBase& sheet, QString& sPath)
{
    QFile& file = m_workingCopy;
    const qint64 nSize = file.size();
    if (!file.isOpen() || m_nDirectoryOffset == 0 || !file.seek(m_nDirectoryOffset))
        return false;
    std::uint32_t nRecord = 0;
    bool bFound = false;
    while (file.pos() + 8 <= nSize) {
        std::uint32_t nID = 0;
        std::uint32_t nOffset = 0;
        if (!readU32(file, nID) || !readU32(file, nOffset) || nID == 0 || nID > kMaxSheetID)
            break;
        if (nID == sheet.GetID()) {
            nRecord = nOffset;
            bFound = true;
            break;
        }
    }
    std::uint32_t nLength = 0;
    if (!bFound || nRecord > nSize - 4 || !file.seek(nRecord) || !readU32(file, nLength) ||
        nLength > std::uint64_t(nSize - file.pos()))
        return false;
    const QString sTarget = GetSheetFilePath(sheet);
    if (sTarget.isEmpty())
        return false;
    const QByteArray document = file.read(nLength);
    QFile out(sTarget);
    if (document.size() != qsizetype(nLength) ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(document) != document.size() || !out.flush()) {
        out.close();
        QFile::remove(sTarget);
        return false;
    }
    sPath = sTarget;
    return true;
}

bool CProjectFile::IsModified()
{
    if (!m_projectFile.isOpen() || !m_workingCopy.isOpen())
        return true;
    if (m_projectFile.size() != m_workingCopy.size())
        return true;
    m_projectFile.seek(0);
    m_workingCopy.seek(0);
    while (!m_projectFile.atEnd()) {
        const QByteArray a = m_projectFile.read(kCompareBlock);
        const QByteArray b = m_workingCopy.read(kCompareBlock);
        if (a != b || a.isEmpty())
            return a != b;
    }
    return false;
}

bool CProjectFile::IsPathOutsideWorkingFolder(const QString& sPath, bool bShow) const
{
    if (m_sWorkingFolder.isEmpty() || !sPath.toUpper().contains(m_sWorkingFolder.toUpper()))
        return true;
    if (bShow)
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Невозможно сохранить файл по данному пути \"%1\".\nПуть включает в "
                           "себя временный рабочий каталог \"%2\".")
                .arg(sPath, m_sWorkingFolder),
            QStringLiteral("Неверный путь"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error);
    return false;
}

void CProjectFile::Clear()
{
    ReleaseLock();
    CloseAll();
    if (!m_sWorkingFolder.isEmpty())
        RemoveWorkingFolder(m_sWorkingFolder);
    if (!m_sWorkingCopyPath.isEmpty())
        QFile::remove(m_sWorkingCopyPath);
    m_sWorkingCopyPath.clear();
    m_sPath.clear();
    m_sWorkingFolder.clear();
    m_sName.clear();
    if (m_pProject)
        m_pProject->SetName(QString());
    m_nDirectoryOffset = 0;
}
