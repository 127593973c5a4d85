#pragma once

// The library's index inside a host document: the keys of the document's own library binding
// and, for every library object, the host object that carries the attribute with given keys.
// Kept in the part "VX_OBJECTS" of the document's storage.

#include "platform/draxon/idocument.h"

class CStorageMng
{
public:
    explicit CStorageMng(Draxon::IDocument* pDocument = nullptr, bool bCreate = false);
    virtual ~CStorageMng() = default;

    // Binds to a document; with bCreate the storage and part are made when missing.
    // True when the part is at hand.
    bool Attach(Draxon::IDocument* pDocument, bool bCreate);
    void Detach();

    // The document's own reference stores "Key", "Key2" and "ID"; another object is stored
    // under "key2-key3-value". False when not attached or the object is not in the document.
    bool SetEntry(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3,
                  std::uint32_t nValue);
    // The keys of the document (from the part) or of an object (from its own storage).
    bool GetKeys(std::uint32_t nObject, std::uint32_t& nKey2, std::uint32_t& nKey3,
                 std::uint32_t& nValue);
    // The reference of the object stored under the keys, 0 when none.
    std::uint32_t FindObject(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue);
    bool RemoveEntry(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue);

    Draxon::IDocument* Document() const { return m_pDocument; }

private:
    static QString EntryName(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue);
    void Put(const QString& sName, const QVariant& value);

    Draxon::IDocument* m_pDocument = nullptr;
    Draxon::IStorages* m_pStorages = nullptr;
    Draxon::IStorage* m_pStorage = nullptr;
    Draxon::IStoragePart* m_pPart = nullptr;
    QString m_sPartName;
};
