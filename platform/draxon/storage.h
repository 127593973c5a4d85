#pragma once

// Storages of one document: storages, their parts and the parts' named values.

#include "platform/draxon/istorage.h"

#include <map>
#include <memory>

namespace Draxon {

class CStoragePart final : public IStoragePart
{
public:
    explicit CStoragePart(QString sName) : m_sName(std::move(sName)) {}
    QString Name() const override { return m_sName; }
    bool GetValue(const QString& sName, QVariant& value) const override;
    bool SetValue(const QString& sName, const QVariant& value) override;
    bool AddValue(const QString& sName, const QVariant& value) override;
    bool DeleteValue(const QString& sName) override;
    QStringList ValueNames() const override;

    const std::map<QString, QVariant>& Values() const { return m_values; }

private:
    QString m_sName;
    std::map<QString, QVariant> m_values;
};

class CStorage final : public IStorage
{
public:
    explicit CStorage(std::uint32_t nOwner) : m_nOwner(nOwner) {}
    std::uint32_t Owner() const override { return m_nOwner; }
    IStoragePart* Part(const QString& sName) override;
    IStoragePart* AddPart(const QString& sName) override;
    bool RemovePart(const QString& sName) override;

    const std::vector<std::unique_ptr<CStoragePart>>& Parts() const { return m_parts; }

private:
    std::uint32_t m_nOwner;
    std::vector<std::unique_ptr<CStoragePart>> m_parts;
};

class CStorageCollection final : public IStorages
{
public:
    int Count() const override { return static_cast<int>(m_storages.size()); }
    IStorage* Item(int nIndex) override;
    IStorage* ItemForObject(std::uint32_t nObject) override;
    IStorage* Add(std::uint32_t nOwner = 0) override;
    bool Remove(int nIndex) override;

    // Drops the storages of a deleted drawing object.
    void RemoveOwner(std::uint32_t nOwner);
    const std::vector<std::unique_ptr<CStorage>>& All() const { return m_storages; }
    void Clear() { m_storages.clear(); }

private:
    std::vector<std::unique_ptr<CStorage>> m_storages;
};

} // namespace Draxon
