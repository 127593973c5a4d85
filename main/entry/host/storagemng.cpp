#include "main/entry/host/storagemng.h"

namespace {

// A value counts only when present and neither empty nor null.
bool GetPresent(Draxon::IStoragePart* pPart, const QString& sName, QVariant& value)
{
    return pPart && pPart->GetValue(sName, value) && value.isValid() && !value.isNull();
}

std::uint32_t AsUnsigned(Draxon::IStoragePart* pPart, const QString& sName)
{
    QVariant value;
    return GetPresent(pPart, sName, value) ? value.toUInt() : 0;
}

} // namespace

CStorageMng::CStorageMng(Draxon::IDocument* pDocument, bool bCreate)
    : m_sPartName(QStringLiteral("VX_OBJECTS"))
{
    if (pDocument)
        Attach(pDocument, bCreate);
}

void CStorageMng::Detach()
{
    m_pDocument = nullptr;
    m_pStorages = nullptr;
    m_pStorage = nullptr;
    m_pPart = nullptr;
}

bool CStorageMng::Attach(Draxon::IDocument* pDocument, bool bCreate)
{
    Detach();
    if (!pDocument || !pDocument->IsOpen())
        return false;
    m_pDocument = pDocument;
    m_pStorages = &pDocument->Storages();
    // The document's first storage of its own; reused when attaching with create again, so
    // that a document never carries two of them.
    for (int i = 0; i < m_pStorages->Count() && !m_pStorage; ++i)
        if (m_pStorages->Item(i)->Owner() == 0)
            m_pStorage = m_pStorages->Item(i);
    if (bCreate) {
        if (!m_pStorage)
            m_pStorage = m_pStorages->Add(0);
        m_pPart = m_pStorage->AddPart(m_sPartName);
    } else if (m_pStorage) {
        m_pPart = m_pStorage->Part(m_sPartName);
    }
    return m_pPart != nullptr;
}

QString CStorageMng::EntryName(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue)
{
    // The value is written the way the index always wrote it: as a signed decimal.
    return QStringLiteral("%1-%2-%3").arg(nKey2).arg(nKey3).arg(static_cast<std::int32_t>(nValue));
}

void CStorageMng::Put(const QString& sName, const QVariant& value)
{
    if (!m_pPart->SetValue(sName, value))
        m_pPart->AddValue(sName, value);
}

bool CStorageMng::SetEntry(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3,
                           std::uint32_t nValue)
{
    if (!m_pDocument || !m_pStorages || !m_pPart || nObject == 0)
        return false;
    if (nObject == m_pDocument->Reference()) {
        Put(QStringLiteral("Key"), QVariant(static_cast<uint>(nKey2)));
        Put(QStringLiteral("Key2"), QVariant(static_cast<uint>(nKey3)));
        Put(QStringLiteral("ID"), QVariant(static_cast<uint>(nValue)));
        return true;
    }
    Draxon::IDrawingObject* pObject = m_pDocument->Object(nObject);
    if (!pObject)
        return false;
    Put(EntryName(nKey2, nKey3, nValue), QVariant::fromValue(Draxon::CObjectLink{nObject}));
    return true;
}

bool CStorageMng::GetKeys(std::uint32_t nObject, std::uint32_t& nKey2, std::uint32_t& nKey3,
                          std::uint32_t& nValue)
{
    if (!m_pDocument || !m_pStorages)
        return false;
    Draxon::IStoragePart* pPart = nullptr;
    if (nObject == m_pDocument->Reference()) {
        pPart = m_pPart;
    } else if (Draxon::IStorage* pStorage = m_pStorages->ItemForObject(nObject)) {
        pPart = pStorage->Part(m_sPartName);
    }
    if (!pPart)
        return false;
    nKey2 = AsUnsigned(pPart, QStringLiteral("Key"));
    nKey3 = AsUnsigned(pPart, QStringLiteral("Key2"));
    nValue = AsUnsigned(pPart, QStringLiteral("ID"));
    return true;
}

std::uint32_t CStorageMng::FindObject(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue)
{
    QVariant value;
    if (!m_pDocument || !GetPresent(m_pPart, EntryName(nKey2, nKey3, nValue), value) ||
        value.metaType() != QMetaType::fromType<Draxon::CObjectLink>())
        return 0;
    const std::uint32_t nObject = value.value<Draxon::CObjectLink>().nReference;
    Draxon::IDrawingObject* pObject = m_pDocument->Object(nObject);
    return pObject && pObject->Exists() ? nObject : 0;
}

bool CStorageMng::RemoveEntry(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue)
{
    return m_pPart && m_pPart->DeleteValue(EntryName(nKey2, nKey3, nValue));
}
