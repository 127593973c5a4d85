#include "main/entry/fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FileStem(const SFileAssociation& association)
{
    return association.sProgId.toLower();
}

// The icon name of a MIME type, as icon themes name it.
QString MimeIconName(const SFileAssociation& association)
{
    return QString(association.sMimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
}

bool WriteFile(const QString& sPath, const QByteArray& data)
{
    if (!QDir().mkpath(QFileInfo(sPath).absolutePath()))
        return false;
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

// A desktop entry value holds no line breaks.
QString EntryValue(QString s)
{
    return s.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

bool HasControlCharacter(const QString& s)
{
    return std::any_of(s.cbegin(), s.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// One word of an Exec value: quoted when it holds a reserved character, with the quoting's own
// backslashes then doubled as every string value of a desktop entry needs.
QString ExecWord(QString sWord)
{
    static const QString kReserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    sWord.replace(QLatin1Char('%'), QStringLiteral("%%"));
    const bool bQuote = sWord.isEmpty() || std::any_of(sWord.cbegin(), sWord.cend(), [](QChar c) {
                            return kReserved.contains(c);
                        });
    if (!bQuote)
        return sWord;
    QString sQuoted = QStringLiteral("\"");
    for (const QChar c : sWord) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            sQuoted += QLatin1Char('\\');
        sQuoted += c;
    }
    sQuoted += QLatin1Char('"');
    return sQuoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

} // namespace

QString MimePackagePath(const SFileAssociation& association)
{
    return DataFolder() + QStringLiteral("/mime/packages/") + FileStem(association) + ".xml";
}

QString DesktopEntryPath(const SFileAssociation& association)
{
    return DataFolder() + QStringLiteral("/applications/") + FileStem(association) + ".desktop";
}

QString MimeIconPath(const SFileAssociation& association)
{
    return DataFolder() + QStringLiteral("/icons/hicolor/scalable/mimetypes/") +
           MimeIconName(association) + QStringLiteral(".svg");
}

QString DesktopExecValue(const QString& sProgram, const QStringList& arguments)
{
    QStringList words;
    for (const QString& sWord : QStringList{sProgram} + arguments) {
        if (HasControlCharacter(sWord))
            return {};
        words << ExecWord(sWord);
    }
    // %f hands the file over as one argument: blanks or quotes in its name split nothing.
    words << QStringLiteral("%f");
    return words.join(QLatin1Char(' '));
}

bool RegisterFileAssociation(const SFileAssociation& association)
{
    const QString sExec = DesktopExecValue(association.sProgram, association.arguments);
    if (sExec.isEmpty())
        return false;
    QByteArray icon;
    if (!association.sIconFile.isEmpty()) {
        QFile file(association.sIconFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        icon = file.readAll();
        if (!WriteFile(MimeIconPath(association), icon))
            return false;
    }

    QByteArray mime;
    QXmlStreamWriter xml(&mime);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), association.sMimeType);
    xml.writeTextElement(QStringLiteral("comment"), association.sDescription);
    if (!icon.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("icon"));
        xml.writeAttribute(QStringLiteral("name"), MimeIconName(association));
    }
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + association.sExtension);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!WriteFile(MimePackagePath(association), mime))
        return false;

    QString sEntry =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Exec=%2\n"
                       "MimeType=%3;\n"
                       "NoDisplay=true\n")
            .arg(EntryValue(association.sDescription), sExec, EntryValue(association.sMimeType));
    if (!icon.isEmpty())
        sEntry += QStringLiteral("Icon=%1\n").arg(EntryValue(MimeIconPath(association)));
    return WriteFile(DesktopEntryPath(association), sEntry.toUtf8());
}
