#pragma once

// One folder of the symbol library as loaded: its number, name, symbols of the kind being read
// and its subfolders.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CUGOFolderNode
{
public:
    CUGOFolderNode() = default;
    CUGOFolderNode(std::int32_t nId, QString sName) : m_nId(nId), m_strName(std::move(sName)) {}
    CUGOFolderNode(const CUGOFolderNode&) = delete;
    CUGOFolderNode& operator=(const CUGOFolderNode&) = delete;

    // Deletes the whole subtree and forgets the symbols.
    void Clear()
    {
        m_Children.clear();
        m_Symbols.clear();
    }

    std::int32_t m_nId = 0;
    QString m_strName;
    std::vector<std::pair<QString, QUuid>> m_Symbols; // name, identifier
    std::vector<std::unique_ptr<CUGOFolderNode>> m_Children;
};
