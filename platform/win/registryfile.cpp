#include "platform/win/registryfile.h"

#include "platform/win/newfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace VXWin {

namespace {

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
    const auto fail = [&](const QString& sWhat, const QString& sReason) {
        if (pError)
            *pError = sWhat + QStringLiteral(": ") + sReason;
        return false;
    };
    struct stat old = {};
    const QByteArray path = QFile::encodeName(sFile);
    // A file without any write permission stays as it is, even for the superuser.
    if (::stat(path.constData(), &old) == 0 &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::access(path.constData(), W_OK) != 0))
        return fail(QStringLiteral("the file is read-only"),
                    QString::fromLocal8Bit(std::strerror(EACCES)));

    CNewFile file(sFile);
    if (!file.Open())
        return fail(QStringLiteral("cannot create a new file"), file.ErrorString());
    if (!file.Write(Format(entries)) || !file.Finish())
        return fail(QStringLiteral("cannot write"), file.ErrorString());
    if (!file.Replace())
        return fail(QStringLiteral("cannot replace the file"), file.ErrorString());
    if (!file.SyncFolder())
        return fail(QStringLiteral("cannot sync the folder"), file.ErrorString());
    return true;
}

} // namespace VXWin
