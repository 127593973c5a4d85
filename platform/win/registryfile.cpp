#include "platform/win/registryfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VXWin {

namespace {

std::atomic<int> g_nFailingStep = -1;

// False, with errno set as an I/O error sets it, when a test made this step fail.
bool StepAllowed(ERegWriteStep eStep)
{
    if (g_nFailingStep.load() != static_cast<int>(eStep))
        return true;
    errno = EIO;
    return false;
}

QString ErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool IsPlainKeyChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

// A key segment as the INI reader takes it back: '/' becomes '\', other characters outside
// [A-Za-z0-9_.-] %XX or %UXXXX.
void AppendKey(QByteArray& out, QStringView sKey)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const QChar ch : sKey) {
        const char16_t c = ch.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (IsPlainKeyChar(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += "%U";
            for (int nShift = 12; nShift >= 0; nShift -= 4)
                out += kHex[(c >> nShift) & 0xF];
        }
    }
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A text value as the INI reader takes it back whole: a leading '@' doubled, control
// characters, quotes and backslashes escaped, quoted when it holds a separator or edge blanks.
void AppendValue(QByteArray& out, const QString& sValue)
{
    const QString s = sValue.startsWith(u'@') ? u'@' + sValue : sValue;
    QByteArray text;
    bool bQuote = false;
    bool bHexBefore = false; // a digit after \xNN would extend the escape
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        bQuote = bQuote || c == u';' || c == u',' || c == u'=';
        if (bHexBefore && IsHexDigit(c)) {
            text += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        bHexBefore = false;
        switch (c) {
        case u'\a':
            text += "\\a";
            break;
        case u'\b':
            text += "\\b";
            break;
        case u'\f':
            text += "\\f";
            break;
        case u'\n':
            text += "\\n";
            break;
        case u'\r':
            text += "\\r";
            break;
        case u'\t':
            text += "\\t";
            break;
        case u'\v':
            text += "\\v";
            break;
        case u'"':
        case u'\\':
            text += '\\';
            text += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                text += "\\x" + QByteArray::number(c, 16);
                bHexBefore = true;
            } else if (c < 0x80) {
                text += static_cast<char>(c);
            } else {
                // A surrogate pair is encoded as one character.
                const qsizetype n = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
                text += QStringView(s).mid(i, n).toUtf8();
                i += n - 1;
            }
        }
    }
    if (bQuote || text.startsWith(' ') || text.endsWith(' '))
        out += '"' + text + '"';
    else
        out += text;
}

bool WriteAll(int nFd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype nLeft = data.size();
    while (nLeft > 0) {
        if (!StepAllowed(ERegWriteStep::Write))
            return false;
        const ssize_t n = ::write(nFd, p, static_cast<size_t>(nLeft));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        nLeft -= n;
    }
    return true;
}

} // namespace

std::optional<RegEntries> CRegFile::Read(const QString& sFile, QString* pError)
{
    // Made even for a missing file: the hive relies on the reader being set up by the first read.
    QSettings settings(sFile, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    const QStringList keys = settings.allKeys();
    const QFileInfo info(sFile);
    if (settings.status() == QSettings::AccessError || (info.exists() && !info.isFile())) {
        if (pError)
            *pError = QStringLiteral("the file cannot be read");
        return std::nullopt;
    }
    RegEntries entries;
    for (const QString& sKey : keys) {
        const QVariant value = settings.value(sKey);
        // A hand-written machine hive may hold an unquoted text with commas.
        entries.insert(sKey, value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(QLatin1String(", "))
                                 : value.toString());
    }
    return entries;
}

QByteArray CRegFile::Format(const RegEntries& entries)
{
    QByteArray general;
    QByteArray sections;
    QStringView sSection;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QStringView sKey = it.key();
        const qsizetype nSlash = sKey.indexOf(u'/');
        QByteArray& out = nSlash < 0 ? general : sections;
        if (nSlash >= 0) {
            const QStringView sGroup = sKey.left(nSlash);
            if (sGroup != sSection || sSection.isNull()) {
                sSection = sGroup;
                out += out.isEmpty() ? "[" : "\n[";
                // The reader takes [General] for keys without a group.
                if (sGroup.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                    out += '%';
                AppendKey(out, sGroup);
                out += "]\n";
            }
        }
        AppendKey(out, nSlash < 0 ? sKey : sKey.mid(nSlash + 1));
        out += '=';
        AppendValue(out, it.value());
        out += '\n';
    }
    if (general.isEmpty())
        return sections;
    return "[General]\n" + general + (sections.isEmpty() ? QByteArray() : "\n" + sections);
}

bool CRegFile::Write(const QString& sFile, const RegEntries& entries, QString* pError)
{
    const auto fail = [&](const QString& sWhat) {
        if (pError)
            *pError = sWhat + QStringLiteral(": ") + ErrnoText();
        return false;
    };
    const QString sFolder = QFileInfo(sFile).absolutePath();
    struct stat old = {};
    const bool bExists = ::stat(QFile::encodeName(sFile).constData(), &old) == 0;
    // A file without any write permission stays as it is, even for the superuser.
    if (bExists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                    ::access(QFile::encodeName(sFile).constData(), W_OK) != 0)) {
        errno = EACCES;
        return fail(QStringLiteral("the file is read-only"));
    }

    QByteArray tempName = QFile::encodeName(sFile) + ".XXXXXX";
    const int nFd = StepAllowed(ERegWriteStep::Open) ? ::mkostemp(tempName.data(), O_CLOEXEC) : -1;
    if (nFd < 0)
        return fail(QStringLiteral("cannot create a new file"));
    const auto discard = [&](const QString& sWhat) {
        const int nErrno = errno;
        ::unlink(tempName.constData());
        errno = nErrno;
        return fail(sWhat);
    };
    if (bExists)
        ::fchmod(nFd, old.st_mode & 07777);
    if (!WriteAll(nFd, Format(entries))) {
        const int nErrno = errno;
        ::close(nFd);
        errno = nErrno;
        return discard(QStringLiteral("cannot write"));
    }
    if (!StepAllowed(ERegWriteStep::Sync) || ::fsync(nFd) != 0) {
        const int nErrno = errno;
        ::close(nFd);
        errno = nErrno;
        return discard(QStringLiteral("cannot sync"));
    }
    // A delayed write error may come only with the close.
    if (!StepAllowed(ERegWriteStep::Close) || ::close(nFd) != 0)
        return discard(QStringLiteral("cannot close"));
    if (!StepAllowed(ERegWriteStep::Rename) ||
        ::rename(tempName.constData(), QFile::encodeName(sFile).constData()) != 0)
        return discard(QStringLiteral("cannot replace the file"));
    // The rename itself lasts only once the folder is synced.
    const int nFolder =
        ::open(QFile::encodeName(sFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFolder < 0)
        return fail(QStringLiteral("cannot open the folder"));
    const bool bSynced = StepAllowed(ERegWriteStep::SyncFolder) && ::fsync(nFolder) == 0;
    const int nErrno = errno;
    ::close(nFolder);
    errno = nErrno;
    return bSynced || fail(QStringLiteral("cannot sync the folder"));
}

void CRegFile::FailStepForTesting(std::optional<ERegWriteStep> eStep)
{
    g_nFailingStep = eStep ? static_cast<int>(*eStep) : -1;
}

} // namespace VXWin
