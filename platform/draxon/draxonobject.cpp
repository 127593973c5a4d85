#include "platform/draxon/draxonobject.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <utility>

namespace Draxon {

namespace {

// A snapshot of the matching attributes; attributes deleted meanwhile are passed over.
class CAttrIterator final : public IAttrIterator
{
public:
    CAttrIterator(CApplication& application, CDocument* pDocument,
                  std::vector<std::uint32_t> attributes)
        : m_application(application), m_pDocument(pDocument), m_attributes(std::move(attributes))
    {
    }

    std::uint32_t Move(const QString& sHow, std::uint32_t* pObject) override
    {
        if (sHow == QLatin1String("F"))
            m_nNext = 0;
        else if (sHow != QLatin1String("N"))
            return Answer(0, pObject);
        while (m_nNext < m_attributes.size()) {
            const std::uint32_t nAttr = m_attributes[m_nNext++];
            if (m_application.DocumentOfAttribute(nAttr) != m_pDocument)
                continue;
            const CAttribute* pAttr = m_pDocument->Attributes().Find(nAttr);
            if (pAttr)
                return Answer(nAttr, pObject, pAttr->nOwner);
        }
        return Answer(0, pObject);
    }

private:
    static std::uint32_t Answer(std::uint32_t nAttr, std::uint32_t* pObject,
                                std::uint32_t nOwner = 0)
    {
        if (pObject)
            *pObject = nOwner;
        return nAttr;
    }

    CApplication& m_application;
    CDocument* m_pDocument;
    std::vector<std::uint32_t> m_attributes;
    std::size_t m_nNext = 0;
};

} // namespace

CDraxonObject& CDraxonObject::Instance()
{
    static CDraxonObject object(CApplication::Instance());
    return object;
}

IDocument* CDraxonObject::ActiveDocument2D()
{
    IDocument* pDocument = m_application.ActiveDocument();
    if (pDocument &&
        (pDocument->Kind() == EDocKind::Sheet || pDocument->Kind() == EDocKind::Fragment))
        return pDocument;
    return nullptr;
}

VXWin::EMsgResult CDraxonObject::Message(const QString& sText)
{
    return m_application.MessageBox(sText, QStringLiteral("Draxon"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning);
}

bool CDraxonObject::EnableRedraw(std::int32_t nEnable)
{
    return m_application.EnableRedraw(nEnable != 0);
}

bool CDraxonObject::EnableInput(std::int32_t nEnable)
{
    return std::exchange(m_bInput, nEnable != 0);
}

bool CDraxonObject::IsDocumentBusy()
{
    return m_application.ActiveDocument() && m_application.IsWaitingForPoint();
}

std::int32_t CDraxonObject::ProcessEvents(const QString& /*sCaller*/)
{
    if (m_bLoopsEnded || !VXWin::IsWindow(m_application.MainWindow()))
        return 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !m_bLoopsEnded && VXWin::IsWindow(m_application.MainWindow()) ? 1 : 0;
}

CDocument* CDraxonObject::DocumentOf(std::uint32_t nObject)
{
    IHostObject* pHost = m_application.ObjectByReference(nObject);
    if (!pHost)
        return nullptr;
    if (IDocument* pDocument = pHost->AsDocument())
        return static_cast<CDocument*>(pDocument);
    return static_cast<CDrawObject*>(pHost->AsDrawingObject())->OwnerDocument();
}

std::uint32_t CDraxonObject::CreateAttribute(std::uint32_t nObject, const CAttrParams& params,
                                             double dType, const QString& sLibrary)
{
    CDocument* pDocument = DocumentOf(nObject);
    if (!pDocument || !(dType > 0) || params.values.empty())
        return 0;
    for (const QVariant& value : params.values)
        if (!IsStorableVariant(value))
            return 0;
    CAttribute attribute;
    attribute.nReference = m_application.NewReference();
    attribute.nOwner = nObject;
    attribute.dType = dType;
    attribute.keys = params.keys;
    attribute.passwordHash = HashAttributePassword(params.sPassword);
    attribute.sLibrary = sLibrary;
    attribute.values = params.values;
    attribute.visibility = params.visibility;
    const std::uint32_t nRef = attribute.nReference;
    pDocument->Attributes().Insert(std::move(attribute));
    m_application.RegisterAttribute(nRef, pDocument);
    pDocument->SetModified(true);
    return nRef;
}

bool CDraxonObject::DeleteAttribute(std::uint32_t nObject, std::uint32_t nAttribute,
                                    const QString& sPassword)
{
    CDocument* pDocument = m_application.DocumentOfAttribute(nAttribute);
    if (!pDocument)
        return false;
    const CAttribute* pAttr = pDocument->Attributes().Find(nAttribute);
    if (!pAttr || pAttr->nOwner != nObject ||
        pAttr->passwordHash != HashAttributePassword(sPassword))
        return false;
    pDocument->Attributes().Remove(nAttribute);
    m_application.UnregisterAttribute(nAttribute);
    pDocument->SetModified(true);
    return true;
}

bool CDraxonObject::ReadAttributeRow(std::uint32_t nAttribute, int nRow,
                                     std::vector<QVariant>& values)
{
    CDocument* pDocument = m_application.DocumentOfAttribute(nAttribute);
    const CAttribute* pAttr = pDocument ? pDocument->Attributes().Find(nAttribute) : nullptr;
    // An attribute holds one row.
    if (!pAttr || nRow != 0)
        return false;
    values = pAttr->values;
    return true;
}

bool CDraxonObject::ReadAttributeKeys(std::uint32_t nAttribute, std::array<std::int32_t, 4>& keys,
                                      double& dType)
{
    CDocument* pDocument = m_application.DocumentOfAttribute(nAttribute);
    const CAttribute* pAttr = pDocument ? pDocument->Attributes().Find(nAttribute) : nullptr;
    if (!pAttr)
        return false;
    keys = pAttr->keys;
    dType = pAttr->dType;
    return true;
}

std::unique_ptr<IAttrIterator> CDraxonObject::CreateAttrIterator(std::uint32_t nObject,
                                                                 std::array<std::int32_t, 4> keys,
                                                                 double dType)
{
    CDocument* pDocument = nObject != 0 ? DocumentOf(nObject)
                                        : static_cast<CDocument*>(m_application.ActiveDocument());
    std::vector<std::uint32_t> attributes;
    if (pDocument)
        attributes = pDocument->Attributes().Match(nObject, keys, dType, pDocument->Reference());
    return std::make_unique<CAttrIterator>(m_application, pDocument, std::move(attributes));
}

} // namespace Draxon
