#pragma once

// The project's container of one kind of non-apparatus item. Each item record is read to its end
// before the reader decides: an item whose description the project does not hold is dropped
// with a message.

#include "main/items/container/commonitemcontainer.h"
#include "main/project/projectloadstruct.h"

template <class T>
class CNonAppItemContainer : public CCommonItemContainer<T>
{
public:
    using CCommonItemContainer<T>::CCommonItemContainer;

    bool LoadItem(CProjectLoadStruct& ls) override
    {
        using Container = typename T::Container;
        // The record is read into the stored item, as copies of items leave some state behind.
        T* pItem = this->Add(T(0, nullptr, static_cast<Container*>(this)));
        QUuid descriptionGUID;
        pItem->LoadRecord(ls, descriptionGUID);
        if (ls.m_stream.fail())
            return false;
        auto* pDescriptions = this->GetDescriptionContainer();
        if (pDescriptions && ls.m_nVersion <= 108 && !descriptionGUID.isNull())
            pDescriptions->AddFromDB(descriptionGUID);
        auto* pDescription = pDescriptions ? pDescriptions->Find(descriptionGUID) : nullptr;
        if (!pDescription) {
            ls.m_messages.push_back(QStringLiteral("Элемент %1 (вид %2) пропущен: его описание "
                                                   "отсутствует в проекте.")
                                        .arg(pItem->GetID())
                                        .arg(this->GetKind()));
            this->Erase(std::prev(this->end()));
            return false;
        }
        pItem->SetDescription(pDescription);
        return true;
    }

    // Erases the first item with the id; nothing happens when there is none.
    void RemoveByID(std::uint32_t nID)
    {
        const auto pos = this->FindPos(nID);
        if (pos != this->end())
            this->Erase(pos);
    }
};
