#include "main/entry/fileassociation.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FileStem(const SFileAssociation& association)
{
    return association.sProgId.toLower();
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

} // namespace

QString MimePackagePath(const SFileAssociation& association)
{
    return DataFolder() + QStringLiteral("/mime/packages/") + FileStem(association) + ".xml";
}

QString DesktopEntryPath(const SFileAssociation& association)
{
    return DataFolder() + QStringLiteral("/applications/") + FileStem(association) + ".desktop";
}

bool RegisterFileAssociation(const SFileAssociation& association)
{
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
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + association.sExtension);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!WriteFile(MimePackagePath(association), mime))
        return false;

    // %f hands the file over as one argument: blanks or quotes in its name split nothing.
    const QString sEntry =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Exec=%2 %f\n"
                       "MimeType=%3;\n"
                       "NoDisplay=true\n")
            .arg(EntryValue(association.sDescription), EntryValue(association.sCommand),
                 EntryValue(association.sMimeType));
    return WriteFile(DesktopEntryPath(association), sEntry.toUtf8());
}
