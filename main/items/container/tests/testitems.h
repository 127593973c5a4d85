#pragma once

// Small item and description kinds built on the container templates the way the real kinds are:
// an item with a text, a description with a name, and a project that owns one container of each.

#include "main/entry/streams/streamvalues.h"
#include "main/items/container/commondescriptioncontainer.h"
#include "main/items/container/commonitemcontainer.h"
#include "main/items/container/commonnonappitem.h"
#include "main/items/description/commonitemdescription.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <QString>

#include <map>
#include <vector>

class CTestDescriptions;
class CTestItems;

class CTestDescription : public CCommonItemDescription,
                         public CCommonContainerItemBase<CTestDescriptions>
{
public:
    CTestDescription() = default;
    CTestDescription(const QUuid& guid, QString sName) : m_sName(std::move(sName))
    {
        CCommonItemDescription::SetGUID(guid);
    }

    void SetGUID(const QUuid& guid) override;

    // The component database of these tests: GUID to name; an unknown GUID answers code 3.
    static std::map<QUuid, QString, CGuidLess>& Catalogue()
    {
        static std::map<QUuid, QString, CGuidLess> catalogue;
        return catalogue;
    }
    static inline int s_nDatabaseReads = 0;

    int LoadFromDB(const QUuid& guid)
    {
        ++s_nDatabaseReads;
        const auto record = Catalogue().find(guid);
        if (record == Catalogue().end())
            return 3;
        CCommonItemDescription::SetGUID(guid);
        m_sName = record->second;
        return 0;
    }

    void Save(omemstream& out) const
    {
        WriteValue(out, GetGUID());
        WriteString(out, m_sName);
    }

    bool Load(imemstream& in)
    {
        QUuid guid;
        ReadValue(in, guid);
        ReadString(in, m_sName);
        CCommonItemDescription::SetGUID(guid);
        return !in.fail();
    }

    QString m_sName;
};

class CTestDescriptions : public CCommonDescriptionContainer<CTestDescription>
{
public:
    bool LoadItem(CProjectLoadStruct& ls) override
    {
        CTestDescription description;
        if (!description.Load(ls.m_stream))
            return false;
        Add(description);
        return true;
    }

    // A description whose name starts with '!' refers to one that cannot be brought in.
    int AddWithReferences(const CTestDescription& description) override
    {
        if (description.m_sName.startsWith(u'!'))
            return 5;
        Add(description);
        return 0;
    }
};

template <>
inline CCommonDescriptionContainer<CTestDescription>*
ProjectDescriptionContainer<CTestDescription>(CProject& project);

inline void CTestDescription::SetGUID(const QUuid& guid)
{
    if (CTestDescriptions* pStore = GetItemContainer())
        pStore->ChangeKey(this, guid);
    CCommonItemDescription::SetGUID(guid);
}

class CTestItem : public CCommonNonAppItem<CTestDescription, CTestItems>
{
public:
    CTestItem(std::uint32_t nID, CTestDescription* pDescription, CTestItems* pContainer,
              QString sText = {})
        : CCommonNonAppItem(nID, pDescription, pContainer), m_sText(std::move(sText))
    {
    }

    void Save(omemstream& out) const
    {
        CCommonItemBase::Save(out);
        WriteString(out, m_sText);
    }

    bool Load(CProjectLoadStruct& ls)
    {
        if (!CCommonItemBase::Load(ls))
            return false;
        ReadString(ls.m_stream, m_sText);
        return !ls.m_stream.fail();
    }

    QString m_sText;
};

class CTestItems : public CCommonItemContainer<CTestItem>
{
public:
    static constexpr std::uint32_t kKind = 22;

    CTestItems() : CCommonItemContainer(kKind) {}

    // Records what the load showed of its progress before each item; identifier 0 names no
    // object, so such a record is read and dropped.
    bool LoadItem(CProjectLoadStruct& ls) override
    {
        m_progressSeen.push_back(GetProgressPos(ls));
        CTestItem item(0, nullptr, this);
        if (!item.Load(ls) || item.GetID() == 0)
            return false;
        Add(item);
        return true;
    }

    std::vector<std::uint32_t> m_progressSeen;
};

// Descriptions are declared before items so that items give their uses back first.
class CTestProject : public CProject
{
public:
    CTestProject()
    {
        m_descriptions.SetOwner(this);
        m_items.SetOwner(this);
    }

    CTestDescriptions m_descriptions;
    CTestItems m_items;
};

template <>
inline CCommonDescriptionContainer<CTestDescription>*
ProjectDescriptionContainer<CTestDescription>(CProject& project)
{
    return &static_cast<CTestProject&>(project).m_descriptions;
}
