#include "main/projmanager/filtertreectrl.h"

#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"

#include <array>

namespace {

constexpr int kItemRole = Qt::UserRole + 1;
// The keys in the order their items are made.
constexpr std::array<int, 16> kKeyOrder = {0, 7, 1, 2, 14, 15, 8, 5, 6, 10, 11, 3, 4, 12, 13, 9};

using CItem = CFilterTreeCtrl::CItem;

CItem ItemOf(int nType, int nCheckKind, std::uint64_t nSection, std::uint64_t nTag,
             void* pObject = nullptr)
{
    CItem item;
    item.nType = nType;
    item.nCheckKind = nCheckKind;
    item.nSection = nSection;
    item.nTag = nTag;
    item.pObject = pObject;
    return item;
}

bool IsDiagramOrCyclogram(int nType)
{
    return (nType >= 0 && nType <= 4) || nType == 14;
}

} // namespace

void CFilterTreeCtrl::CFilterParam::SetKey(int nKey, bool bAdd, std::uint64_t nTag)
{
    if (bAdd)
        m_keys[nKey] = nTag;
    else
        m_keys.erase(nKey);
}

std::uint64_t CFilterTreeCtrl::CFilterParam::GetTag(int nKey) const
{
    const auto it = m_keys.find(nKey);
    return it == m_keys.end() ? 0 : it->second;
}

CFilterTreeCtrl::CFilterTreeCtrl(CProject* pProject) : m_pProject(pProject) {}

std::size_t CFilterTreeCtrl::AddParam(std::unique_ptr<CFilterParam> pParam)
{
    m_params.push_back(std::move(pParam));
    return m_params.size() - 1;
}

const CItem* CFilterTreeCtrl::Item(const QStandardItem* pItem)
{
    return pItem ? reinterpret_cast<const CItem*>(pItem->data(kItemRole).value<quintptr>())
                 : nullptr;
}

QStandardItem* CFilterTreeCtrl::Insert(QStandardItem* pParent, const QString& sText,
                                       const CItem& item, bool bSorted)
{
    m_items.push_back(std::make_unique<CItem>(item));
    auto* pItem = new QStandardItem(sText);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    pItem->setData(QVariant::fromValue(reinterpret_cast<quintptr>(m_items.back().get())),
                   kItemRole);
    if (item.nCheckKind != kPlain)
        pItem->setData(Qt::Unchecked, Qt::CheckStateRole);
    QStandardItem* pInto = pParent ? pParent : m_model.invisibleRootItem();
    int nRow = pInto->rowCount();
    if (bSorted) {
        // Members of a choice stand in alphabetical order.
        while (nRow > 0 &&
               QString::compare(pInto->child(nRow - 1)->text(), sText, Qt::CaseInsensitive) > 0)
            --nRow;
    }
    pInto->insertRow(nRow, pItem);
    return pItem;
}

QStandardItem* CFilterTreeCtrl::GroupOf(QStandardItem* pSection, int nType, const QString& sText)
{
    QStandardItem* pInto = pSection ? pSection : m_model.invisibleRootItem();
    for (int i = 0; i < pInto->rowCount(); ++i)
        if (const CItem* pItem = Item(pInto->child(i)); pItem && pItem->nType == nType)
            return pInto->child(i);
    return Insert(pSection, sText, ItemOf(nType, kRadio, 0, 0), false);
}

void CFilterTreeCtrl::FillSection(const CFilterParam& param, QStandardItem* pSection)
{
    const std::uint64_t nSection = param.m_nSection;
    const auto& documents = m_pProject->GetDocuments().GetDocuments();
    // A group of documents as check boxes under the parent.
    const auto addDocuments = [&](QStandardItem* pGroup, std::uint64_t nTag,
                                  const CDocumentBase* pExcept) {
        for (const auto& pDoc : documents)
            if (pDoc.get() != pExcept)
                Insert(pGroup, pDoc->GetName(),
                       ItemOf(kDocumentItem, kCheckBox, nSection, nTag, pDoc.get()), true);
        m_expanded.push_back(pGroup);
    };
    const auto group = [&](const char* szText, int nCheckKind) {
        return Insert(pSection, QString::fromUtf8(szText),
                      ItemOf(kGroupItem, nCheckKind, nSection, 0), false);
    };
    // A "(откуда)" or "(куда)" group under its one parent group of the section.
    const auto endGroup = [&](int nParentType, const char* szParent, const char* szText) {
        QStandardItem* pParent = GroupOf(pSection, nParentType, QString::fromUtf8(szParent));
        QStandardItem* pGroup = Insert(pParent, QString::fromUtf8(szText),
                                       ItemOf(kGroupItem, kCheckBox, nSection, 0), false);
        m_expanded.push_back(pParent);
        return pGroup;
    };
    for (const int nKey : kKeyOrder) {
        if (!param.HasKey(nKey))
            continue;
        const std::uint64_t nTag = param.GetTag(nKey);
        switch (nKey) {
        case 0:
            Insert(pSection, QStringLiteral("Весь проект"),
                   ItemOf(kProjectItem, kRadio, nSection, nTag), false);
            break;
        case 7:
            for (const auto& pDoc : documents) {
                if (pDoc->GetType() != 4)
                    continue;
                QStandardItem* pLayout =
                    Insert(pSection, pDoc->GetName() + QStringLiteral(" (включая документы):"),
                           ItemOf(kDocumentItem, kRadio, nSection, nTag, pDoc.get()), false);
                addDocuments(pLayout, nTag, pDoc.get());
            }
            break;
        case 1:
        case 8:
            for (const auto& pDoc : documents)
                if (nKey == 1 || IsDiagramOrCyclogram(pDoc->GetType()))
                    Insert(pSection, pDoc->GetName(),
                           ItemOf(kDocumentItem, kRadio, nSection, nTag, pDoc.get()), false);
            break;
        case 2:
            addDocuments(group("Выбрать документ", kRadio), nTag, nullptr);
            break;
        case 14:
        case 15:
            addDocuments(
                endGroup(kGroupDocumentItem, "Документы",
                         nKey == 14 ? "Выбрать документ (откуда)" : "Выбрать документ (куда)"),
                nTag, nullptr);
            break;
        // Enclosures, surfaces and the surfaces that wires join: the model holds none of them
        // yet, so their choices stand empty.
        case 4:
            m_expanded.push_back(group("Выбрать оболочку", kRadio));
            break;
        case 6:
        case 9:
            m_expanded.push_back(group("Выбрать поверхность", kRadio));
            break;
        case 10:
        case 11:
            m_expanded.push_back(endGroup(kGroupSurfaceItem, "Поверхности",
                                          nKey == 10 ? "Выбрать поверхность (откуда)"
                                                     : "Выбрать поверхность (куда)"));
            break;
        case 12:
        case 13:
            m_expanded.push_back(
                endGroup(kGroupBoxItem, "Оболочки",
                         nKey == 12 ? "Выбрать оболочку (откуда)" : "Выбрать оболочку (куда)"));
            break;
        default: // 3 and 5: one radio item per enclosure or surface
            break;
        }
    }
}

void CFilterTreeCtrl::Fill()
{
    m_model.clear();
    m_items.clear();
    m_expanded.clear();
    if (!m_pProject || m_params.empty())
        return;
    for (const auto& pParam : m_params) {
        QStandardItem* pSection = nullptr;
        if (m_params.size() > 1) {
            pSection = Insert(nullptr, QStringLiteral("Раздел ") + pParam->m_sName,
                              ItemOf(kGroupItem, kPlain, pParam->m_nSection, 0), false);
            m_expanded.push_back(pSection);
        }
        FillSection(*pParam, pSection);
        QStandardItem* pInto = pSection ? pSection : m_model.invisibleRootItem();
        if (pInto->rowCount() > 0)
            SetItemCheck(pInto->child(0), true);
    }
}

void CFilterTreeCtrl::SetState(QStandardItem* pItem, bool bOn)
{
    auto* pData = const_cast<CItem*>(Item(pItem));
    pData->bOn = bOn;
    if (pData->nCheckKind != kPlain)
        pItem->setData(bOn ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void CFilterTreeCtrl::TurnOffSubtree(QStandardItem* pItem)
{
    if (Item(pItem)->bOn)
        SetState(pItem, false);
    for (int i = 0; i < pItem->rowCount(); ++i)
        TurnOffSubtree(pItem->child(i));
}

void CFilterTreeCtrl::SetItemCheck(QStandardItem* pItem, bool bOn)
{
    while (pItem) {
        SetState(pItem, bOn);
        const int nCheckKind = Item(pItem)->nCheckKind;
        QStandardItem* pParent = pItem->parent();
        if (bOn && nCheckKind == kRadio) {
            QStandardItem* pSiblings = pParent ? pParent : m_model.invisibleRootItem();
            for (int i = 0; i < pSiblings->rowCount(); ++i)
                if (pSiblings->child(i) != pItem)
                    TurnOffSubtree(pSiblings->child(i));
        }
        if (!bOn) {
            if (nCheckKind != kPlain)
                for (int i = 0; i < pItem->rowCount(); ++i)
                    TurnOffSubtree(pItem->child(i));
            return;
        }
        pItem = pParent;
    }
}

bool CFilterTreeCtrl::OnUserToggle(QStandardItem* pItem)
{
    const CItem* pData = Item(pItem);
    if (!pData)
        return false;
    if (pData->nCheckKind == kCheckBox)
        SetItemCheck(pItem, !pData->bOn);
    else if (pData->nCheckKind == kRadio && !pData->bOn)
        SetItemCheck(pItem, true);
    else
        return false;
    if (m_onCheckChanged)
        m_onCheckChanged();
    return true;
}

std::vector<const CItem*> CFilterTreeCtrl::GetCheckedItems() const
{
    std::vector<const CItem*> checked;
    const std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* pParent) {
        for (int i = 0; i < pParent->rowCount(); ++i) {
            const QStandardItem* pChild = pParent->child(i);
            const CItem* pItem = Item(pChild);
            if (pItem->bOn && pItem->nCheckKind != kPlain)
                checked.push_back(pItem);
            walk(pChild);
        }
    };
    walk(m_model.invisibleRootItem());
    return checked;
}
