#pragma once

// Base of the component items other than apparatus: lugs, fasteners and other items directly,
// cables and sheaths through the bundle item. Such an item may be attached to another item or to
// a terminal strip; the stream carries the owner as kind and id, the project turns them into
// pointers once everything is read.

#include "main/entry/streams/streamvalues.h"
#include "main/items/container/commonitem.h"
#include "main/project/projectloadstruct.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class CTerminal;

// The kind code of an owner that is a terminal strip.
inline constexpr std::int32_t kTerminalOwnerKind = 26;

// The description GUID of an old record number; the zero GUID when the map has none.
QUuid RecordGUID(std::int32_t nRecord);
std::uint32_t TerminalID(const CTerminal& terminal);

template <class D, class C>
class CCommonNonAppItem : public CCommonItem<D, C>
{
public:
    using CCommonItem<D, C>::CCommonItem;

    // Owner, GUID, flag, text and terminal strip of another item; not the id or the description.
    void AssignFields(const CCommonNonAppItem& other)
    {
        m_nOwnerID = other.m_nOwnerID;
        m_nOwnerKind = other.m_nOwnerKind;
        m_nTerminalID = other.m_nTerminalID;
        m_pOwner = other.m_pOwner;
        m_guidAttach = other.m_guidAttach;
        m_bFlag = other.m_bFlag;
        m_strText = other.m_strText;
        m_pTerminal = other.m_pTerminal;
    }

    // The record up to its end; descriptionGUID receives the description it names. The caller
    // finds the description and decides whether the item is kept.
    void LoadRecord(CProjectLoadStruct& ls, QUuid& descriptionGUID)
    {
        imemstream& in = ls.m_stream;
        const std::uint32_t v = ls.m_nVersion;
        CCommonItemBase::Load(ls);
        if (v >= 203) {
            ReadValue(in, descriptionGUID);
        } else {
            std::int32_t nRecord = 0;
            ReadValue(in, nRecord);
            descriptionGUID = RecordGUID(nRecord);
        }
        ReadValue(in, m_nOwnerKind);
        ReadValue(in, m_nOwnerID);
        if (v >= 163)
            ReadValue(in, m_bFlag);
        if (v >= 271)
            ReadValue(in, m_guidAttach);
        if (v >= 272)
            ReadString(in, m_strText);
        if (v >= 310)
            ReadValue(in, m_nTerminalID);
        if (m_nTerminalID != 0)
            m_nOwnerKind = kTerminalOwnerKind;
    }

    // Only resolved links are written: an owner that was not found is dropped here.
    void Save(omemstream& out) const
    {
        CCommonItemBase::Save(out);
        WriteValue(out, this->GetDescription() ? this->GetDescription()->GetGUID() : QUuid());
        WriteValue(out, m_pOwner ? std::int32_t(m_pOwner->GetKind()) : std::int32_t(0));
        WriteValue(out, m_pOwner ? m_pOwner->GetID() : std::uint32_t(0));
        WriteValue(out, m_bFlag);
        WriteValue(out, m_guidAttach);
        WriteString(out, m_strText);
        WriteValue(out, m_pTerminal ? TerminalID(*m_pTerminal) : std::uint32_t(0));
    }

    std::uint32_t GetOwnerID() const noexcept { return m_nOwnerID; }
    std::int32_t GetOwnerKind() const noexcept { return m_nOwnerKind; }
    std::uint32_t GetTerminalID() const noexcept { return m_nTerminalID; }
    CCommonItemBase* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CCommonItemBase* pOwner) noexcept { m_pOwner = pOwner; }
    CTerminal* GetTerminal() const noexcept { return m_pTerminal; }
    void SetTerminal(CTerminal* pTerminal) noexcept { m_pTerminal = pTerminal; }
    const QUuid& GetAttachGUID() const noexcept { return m_guidAttach; }
    void SetAttachGUID(const QUuid& guid) noexcept { m_guidAttach = guid; }
    bool GetFlag() const noexcept { return m_bFlag; }
    void SetFlag(bool b) noexcept { m_bFlag = b; }
    const QString& GetText() const noexcept { return m_strText; }
    void SetText(const QString& str) { m_strText = str; }

private:
    std::uint32_t m_nOwnerID = 0;
    std::int32_t m_nOwnerKind = 0;
    std::uint32_t m_nTerminalID = 0;
    CCommonItemBase* m_pOwner = nullptr;
    QUuid m_guidAttach;
    bool m_bFlag = true;
    QString m_strText;
    CTerminal* m_pTerminal = nullptr;
};
