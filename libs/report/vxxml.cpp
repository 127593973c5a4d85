#include "libs/report/vxxml.h"

#include "platform/core/vxerror.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace VX_Report {

CVXXML::~CVXXML() = default;

namespace Xml {

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\v' || ch == u'\f';
}

// Attribute order of every element as the library writes it; attributes that the library does
// not write follow in name order.
const QHash<QString, QStringList>& attributeOrder()
{
    static const QHash<QString, QStringList> order = {
        {"vxreportform",
         {"name", "id", "type", "name2", "reporttype", "date", "version", "description"}},
        {"sheet", {"format", "orientation", "lxqfile", "styleid", "stylename", "description"}},
        {"stampcell", {"id", "value", "description"}},
        {"tableheader", {"lnafter"}},
        {"headerrow", {"height"}},
        {"headercolumn", {"width"}},
        {"headeritem", {"name"}},
        {"itemrow", {"id"}},
        {"itemcolumn", {"id"}},
        {"cellformat", {"oneline", "vformat", "hformat", "align"}},
        {"fontformat", {"name", "height", "widthfactor", "bold", "italic", "underline", "color"}},
        {"datasection",
         {"name", "column", "height", "lnbefore", "lnafter", "lnbeforedata", "lnafterdata",
          "mergecells", "description"}},
        {"datacolumns", {"height"}},
        {"datacolumn", {"column", "main", "type", "sorttype", "enumtype", "description"}},
        {"columndataview",
         {"prefix", "postfix", "dataview", "fieldtype", "fieldtype2", "fieldtype3", "specify",
          "description", "sumfield"}},
        {"groupdataview",
         {"prefix", "postfix", "dataview", "fieldtype", "fieldtype2", "fieldtype3", "specify",
          "description", "sumfield"}},
        {"sumdataview",
         {"prefix", "postfix", "dataview", "fieldtype", "fieldtype2", "fieldtype3", "description"}},
        {"datagroup",
         {"column", "height", "lnbefore", "lnafter", "sorttype", "mergenum", "mergecells"}},
        {"dataview", {"datatype", "dataviewfrom", "required", "specify", "description"}},
        {"dataviewjoin", {"constrainttype", "description"}},
        {"datafilter", {"dataview", "fieldtype", "fieldtype2", "fieldtype3", "description"}},
        {"tablecolumn", {"name", "width"}},
        {"vxdatamodel", {"version", "date"}},
        {"datatype", {"name", "type", "parent", "description"}},
        {"datafield", {"type", "name", "visible", "description", "ValueSum"}},
        {"specify", {"name"}},
        {"dataconstraint", {"datatypefrom", "datatypeto", "type", "multiplicity", "description"}},
        {"reporttype", {"name", "type", "description"}},
        {"reportdatatype", {"type", "description"}},
        {"reportdataconstraint", {"type", "description"}},
        {"reportdatafilter", {"type", "description"}},
    };
    return order;
}

void escape(QString& out, const QString& text, bool bAttribute)
{
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += bAttribute ? QStringView(u"&quot;") : QStringView(u"\"");
            break;
        case u'\n':
            out += bAttribute ? QStringView(u"&#xa;") : QStringView(u"\n");
            break;
        case u'\r':
            out += u"&#xd;";
            break;
        case u'\t':
            out += bAttribute ? QStringView(u"&#x9;") : QStringView(u"\t");
            break;
        default:
            out += ch;
        }
    }
}

void writeNode(QString& out, const QDomNode& node)
{
    if (node.isText() || node.isCDATASection()) {
        escape(out, node.nodeValue(), false);
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement element = node.toElement();
    const QString tag = element.tagName();
    out += u'<';
    out += tag;

    auto writeAttribute = [&out, &element](const QString& name) {
        out += u' ';
        out += name;
        out += u"=\"";
        escape(out, element.attribute(name), true);
        out += u'"';
    };
    const QDomNamedNodeMap attributes = element.attributes();
    const auto known = attributeOrder().constFind(tag);
    int nWritten = 0;
    if (known != attributeOrder().constEnd())
        for (const QString& name : *known)
            if (element.hasAttribute(name)) {
                writeAttribute(name);
                ++nWritten;
            }
    if (nWritten < attributes.count()) {
        // Attributes that the library does not write follow in name order.
        QStringList others;
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            if (known == attributeOrder().constEnd() || !known->contains(name))
                others.append(name);
        }
        others.sort();
        for (const QString& name : others)
            writeAttribute(name);
    }

    if (!element.hasChildNodes()) {
        out += u"/>";
        return;
    }
    out += u'>';
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        writeNode(out, child);
    out += u"</";
    out += tag;
    out += u'>';
}

} // namespace

std::int32_t ToInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        bNegative = text[i++] == u'-';
    std::int64_t nValue = 0;
    constexpr std::int64_t nLimit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        nValue = std::min(nValue * 10 + (text[i].unicode() - u'0'), nLimit);
    if (bNegative)
        return static_cast<std::int32_t>(-nValue);
    return static_cast<std::int32_t>(std::min(nValue, nLimit - 1));
}

double ToReal(QStringView text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t\n\r\v\f]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const auto match = number.match(text.toString());
    if (!match.hasMatch())
        return 0.0;
    bool bOk = false;
    const double dValue = match.captured(1).toDouble(&bOk);
    return bOk ? dValue : 0.0;
}

std::int32_t Int(const QDomElement& element, const QString& name, std::int32_t nAbsent)
{
    return element.hasAttribute(name) ? ToInt(element.attribute(name)) : nAbsent;
}

bool Flag(const QDomElement& element, const QString& name, bool bAbsent)
{
    return element.hasAttribute(name) ? ToInt(element.attribute(name)) > 0 : bAbsent;
}

double Real(const QDomElement& element, const QString& name, double dAbsent)
{
    return element.hasAttribute(name) ? ToReal(element.attribute(name)) : dAbsent;
}

QString Text(const QDomElement& element, const QString& name, const QString& sAbsent)
{
    return element.hasAttribute(name) ? element.attribute(name) : sAbsent;
}

QDomElement Append(QDomNode parent, const QString& name)
{
    if (parent.isNull())
        return {};
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    if (document.isNull())
        return {};
    QDomElement element = document.createElement(name);
    if (parent.appendChild(element).isNull())
        return {};
    return element;
}

void Set(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

void Set(QDomElement& element, const QString& name, std::int32_t nValue)
{
    element.setAttribute(name, QString::number(nValue));
}

void SetReal(QDomElement& element, const QString& name, double dValue)
{
    element.setAttribute(name, QString::number(dValue, 'f', 2));
}

void SetFlag(QDomElement& element, const QString& name, bool bValue)
{
    element.setAttribute(name, bValue ? QStringLiteral("1") : QStringLiteral("0"));
}

QDomElement Child(const QDomNode& node, const QString& name)
{
    return node.isNull() ? QDomElement() : node.firstChildElement(name);
}

QList<QDomElement> Children(const QDomNode& node, const QString& name)
{
    QList<QDomElement> result;
    if (node.isNull())
        return result;
    for (QDomElement e = node.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        result.append(e);
    return result;
}

QString DateToText(const QDateTime& date)
{
    if (!date.isValid())
        return QString(); // read back, the empty text gives the same date again
    return date.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QDateTime TextToDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(),
                     match.captured(1).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

QDomDocument NewDocument()
{
    // A document made with a (here empty) type name exists at once; a default one is null.
    return QDomDocument(QString());
}

QByteArray Serialize(const QDomDocument& document)
{
    QString out;
    out.reserve(1 << 16);
    for (QDomNode child = document.firstChild(); !child.isNull(); child = child.nextSibling())
        writeNode(out, child);
    return out.toUtf8();
}

QDomDocument ReadDocument(const QString& path, const QString& rootName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CVXError(
            eReportFileRead,
            QStringLiteral("Не удалось открыть файл \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CVXError(
            eReportFileRead,
            QStringLiteral("Не удалось прочитать файл \"%1\": %2").arg(path, file.errorString()));
    QDomDocument document;
    QString sMessage;
    int nLine = 0, nColumn = 0;
    if (!document.setContent(bytes, &sMessage, &nLine, &nColumn))
        throw CVXError(eReportXmlSyntax,
                       QStringLiteral("Файл \"%1\" не является документом XML: строка %2, "
                                      "столбец %3: %4")
                           .arg(path)
                           .arg(nLine)
                           .arg(nColumn)
                           .arg(sMessage));
    const QDomElement root = document.documentElement();
    if (root.tagName() != rootName)
        throw CVXError(eReportXmlRoot,
                       QStringLiteral("Файл \"%1\": корневой элемент \"%2\" вместо \"%3\"")
                           .arg(path, root.tagName(), rootName));
    return document;
}

void WriteDocument(const QDomDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Serialize(document)) < 0 || !file.commit())
        throw CVXError(
            eReportFileWrite,
            QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, file.errorString()));
}

} // namespace Xml

} // namespace VX_Report
