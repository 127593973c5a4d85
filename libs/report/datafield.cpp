#include "libs/report/datafield.h"

namespace VX_Report {

namespace {

bool IsField(const QDomNode& node)
{
    return node.isElement() && node.nodeName() == QLatin1String("datafield");
}

[[noreturn]] void FailNesting()
{
    throw CVXError(
        eReportXmlValue,
        QStringLiteral("Поля данных вложены глубже %1 уровней").arg(CDataField::kMaxNesting));
}

} // namespace

CDataField::CDataField() : m_pDataFields(std::make_unique<CDataFields>()) {}

CDataField::CDataField(const CDataField& other)
    : CVXXML(), m_nType(other.m_nType), m_strName(other.m_strName), m_bVisible(other.m_bVisible),
      m_strDescription(other.m_strDescription), m_bValueSum(other.m_bValueSum),
      m_pDataFields(std::make_unique<CDataFields>(other.GetDataFields()))
{
}

CDataField::~CDataField() = default;

CDataFields& CDataField::GetDataFields()
{
    if (!m_pDataFields)
        m_pDataFields = std::make_unique<CDataFields>();
    return *m_pDataFields;
}

const CDataFields& CDataField::GetDataFields() const
{
    static const CDataFields empty;
    return m_pDataFields ? *m_pDataFields : empty;
}

bool CDataField::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    int nDepth = 1;
    for (QDomNode p = node.parentNode(); !p.isNull(); p = p.parentNode())
        if (IsField(p) && ++nDepth > kMaxNesting)
            FailNesting();
    const QDomElement e = node.toElement();
    m_nType = Xml::Int(e, "type", 0);
    m_strName = Xml::Text(e, "name");
    m_bVisible = Xml::Flag(e, "visible", true);
    m_strDescription = Xml::Text(e, "description");
    m_bValueSum = Xml::Flag(e, "ValueSum", false);
    const QDomElement sub = Xml::Child(node, QStringLiteral("datafields"));
    if (!sub.isNull()) {
        m_pDataFields = std::make_unique<CDataFields>();
        m_pDataFields->Load(sub);
    }
    return true;
}

void CDataField::CheckNesting(const QDomNode& node)
{
    // Walks the tree without recursion, counting the fields open on the way down.
    int nDepth = 0;
    QDomNode n = node.firstChild();
    while (!n.isNull()) {
        const bool bField = IsField(n);
        if (bField && ++nDepth > kMaxNesting)
            FailNesting();
        if (n.hasChildNodes()) {
            n = n.firstChild();
            continue;
        }
        if (bField)
            --nDepth;
        while (n.nextSibling().isNull()) {
            n = n.parentNode();
            if (n == node)
                return;
            if (IsField(n))
                --nDepth;
        }
        n = n.nextSibling();
    }
}

bool CDataField::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "type", m_nType);
    if (!m_strName.isEmpty())
        Xml::Set(e, "name", m_strName);
    Xml::SetFlag(e, "visible", m_bVisible);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    // The sum flag and the sub-fields are kept so that a saved model reads back whole.
    if (m_bValueSum)
        Xml::SetFlag(e, "ValueSum", true);
    if (m_pDataFields && !m_pDataFields->IsEmpty())
        m_pDataFields->Save(e);
    return true;
}

CDataFields::CDataFields(const CDataFields& other) : CVXXML(), TMapPtr(true)
{
    for (const auto& [nKey, field] : other)
        if (field)
            Add(std::make_unique<CDataField>(*field));
}

bool CDataFields::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datafield"))) {
        auto field = std::make_unique<CDataField>();
        field->Load(child);
        Add(std::move(field));
    }
    return true;
}

bool CDataFields::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

} // namespace VX_Report
