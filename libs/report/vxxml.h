#pragma once

// Common base of every element class of the report-form library: each class names its XML
// element, reads itself from the node of that element and writes its element under a given node.
// Reading never fails on content: absent attributes take fixed defaults, unknown attributes and
// elements are ignored.

#include "VX_Report_export.h"
#include "platform/core/vxerror.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <cstdint>

namespace VX_Report {

// Error codes of the library's file operations (CVXError::Code).
enum EReportError : int
{
    eReportFileRead = 2101,  // the file cannot be opened or read
    eReportXmlSyntax = 2102, // the file is not well-formed XML
    eReportXmlRoot = 2103,   // the root element is missing or has another name
    eReportXmlValue = 2104,  // a value that the document must hold is malformed
    eReportFileWrite = 2105, // the file cannot be written
    eReportModel = 2106,     // a form names something the data model lacks
};

class VX_REPORT_EXPORT CVXXML
{
public:
    CVXXML() = default;
    CVXXML(const CVXXML&) = default;
    CVXXML& operator=(const CVXXML&) = default;
    virtual ~CVXXML();

    virtual QString GetNode() const = 0;
    // Reads this object from the node of its own element.
    virtual bool Load(const QDomNode& node) = 0;
    // Creates this object's element as the last child of node and writes itself into it.
    virtual bool Save(QDomNode node) = 0;
    CVXXML* GetParent() const { return m_pParent; }

    void SetParent(CVXXML* pParent) { m_pParent = pParent; }

private:
    CVXXML* m_pParent = nullptr;
};

// Reading and writing of attribute values in the stored forms.
namespace Xml {

// Integer as the C library's atol reads it: leading blanks, an optional sign, decimal digits;
// a text without leading digits gives 0, a value beyond 32 bits is held at the limit.
VX_REPORT_EXPORT std::int32_t ToInt(QStringView text);
// Real number as atof reads it, independent of the locale.
VX_REPORT_EXPORT double ToReal(QStringView text);

VX_REPORT_EXPORT std::int32_t Int(const QDomElement& element, const QString& name,
                                  std::int32_t nAbsent);
// A flag that is true when the integer read is greater than 0.
VX_REPORT_EXPORT bool Flag(const QDomElement& element, const QString& name, bool bAbsent);
VX_REPORT_EXPORT double Real(const QDomElement& element, const QString& name, double dAbsent);
VX_REPORT_EXPORT QString Text(const QDomElement& element, const QString& name,
                              const QString& sAbsent = {});

// Creates an element in the document that owns parent and appends it as parent's last child;
// a null element when parent is null.
VX_REPORT_EXPORT QDomElement Append(QDomNode parent, const QString& name);
VX_REPORT_EXPORT void Set(QDomElement& element, const QString& name, const QString& value);
VX_REPORT_EXPORT void Set(QDomElement& element, const QString& name, std::int32_t nValue);
// "%.2f"
VX_REPORT_EXPORT void SetReal(QDomElement& element, const QString& name, double dValue);
VX_REPORT_EXPORT void SetFlag(QDomElement& element, const QString& name, bool bValue);

// The first child element of that name, null when there is none.
VX_REPORT_EXPORT QDomElement Child(const QDomNode& node, const QString& name);
// All child elements of that name in document order.
VX_REPORT_EXPORT QList<QDomElement> Children(const QDomNode& node, const QString& name);

// Dates are stored in one fixed form, "dd.MM.yyyy HH:mm:ss" in local time, whatever the user's
// locale: forms travel between users and machines. Reading also takes the day alone and
// hours:minutes without seconds (the Russian short form). An unreadable text gives an invalid
// date, which is written as the empty text.
VX_REPORT_EXPORT QString DateToText(const QDateTime& date);
VX_REPORT_EXPORT QDateTime TextToDate(const QString& text);
VX_REPORT_EXPORT QDateTime Now();

// An empty document without root element, ready to be given to a root class's Save.
VX_REPORT_EXPORT QDomDocument NewDocument();

// The document as stored: UTF-8 without declaration, no added white space, the attributes of
// every element in the library's fixed order.
VX_REPORT_EXPORT QByteArray Serialize(const QDomDocument& document);

// Parses a document file and checks its root element; throws CVXError naming the file and what
// was wrong.
VX_REPORT_EXPORT QDomDocument ReadDocument(const QString& path, const QString& rootName);
// Writes a document file through a temporary file that replaces the target only when complete.
VX_REPORT_EXPORT void WriteDocument(const QDomDocument& document, const QString& path);

// Writes a collection as its element holding the element of each item, in list order.
template <typename List>
bool SaveList(List& list, QDomNode node)
{
    QDomElement e = Append(node, list.GetNode());
    if (e.isNull())
        return false;
    for (auto* pItem = list.GetFirst(); pItem; pItem = list.GetNext())
        pItem->Save(e);
    return true;
}

// Runs a whole-file operation that throws CVXError; answers false and gives its text instead.
template <typename Fn>
bool AnswerError(Fn&& operation, QString* pError)
{
    try {
        operation();
        return true;
    } catch (const CVXError& error) {
        if (pError)
            *pError = error.Message();
        return false;
    }
}

} // namespace Xml

} // namespace VX_Report
