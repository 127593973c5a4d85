#include "platform/draxon/librarymanager.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <algorithm>

namespace Draxon {

CLibrary::CLibrary(QString sName, QString sFileName,
                   std::vector<std::pair<std::int32_t, QString>> commands,
                   ILibraryManager::Runner runner)
    : m_sName(std::move(sName)), m_sFileName(std::move(sFileName)), m_commands(std::move(commands)),
      m_runner(std::move(runner))
{
}

std::int32_t CLibrary::CommandByText(const QString& sText) const
{
    for (const auto& [nCommand, sMenuText] : m_commands)
        if (sMenuText == sText)
            return nCommand;
    return 0;
}

bool CLibrary::RunCommand(std::int32_t nCommand)
{
    if (!m_runner)
        return false;
    m_runner(nCommand);
    return true;
}

void* CLibrary::ObjectInterface(std::int32_t nRequestKind, std::int32_t nType)
{
    return m_interfaceEntry ? m_interfaceEntry(nRequestKind, nType) : nullptr;
}

ILibrary* CLibraryManager::AddLibrary(const QString& sName, const QString& sFileName,
                                      std::vector<std::pair<std::int32_t, QString>> commands,
                                      Runner runner)
{
    if (sName.isEmpty() || ItemByName(sName))
        throw CVXError(
            errHostArgument,
            QStringLiteral("Библиотека %1 уже подключена или не имеет имени").arg(sName));
    m_libraries.push_back(
        std::make_unique<CLibrary>(sName, sFileName, std::move(commands), std::move(runner)));
    ILibrary* pLibrary = m_libraries.back().get();
    m_sinks.Fire(kLibraryManagerEventIid, 2, {QVariant::fromValue(pLibrary)});
    return pLibrary;
}

ILibrary* CLibraryManager::Item(int nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return nullptr;
    return m_libraries[static_cast<std::size_t>(nIndex)].get();
}

ILibrary* CLibraryManager::ItemByName(const QString& sName)
{
    for (auto& pLibrary : m_libraries)
        if (pLibrary->Name().compare(sName, Qt::CaseInsensitive) == 0)
            return pLibrary.get();
    return nullptr;
}

bool CLibraryManager::Remove(const QString& sName)
{
    auto it = std::find_if(m_libraries.begin(), m_libraries.end(), [&](const auto& pLibrary) {
        return pLibrary->Name().compare(sName, Qt::CaseInsensitive) == 0;
    });
    if (it == m_libraries.end())
        return false;
    ILibrary* pLibrary = it->get();
    if (!m_sinks.Fire(kLibraryManagerEventIid, 3, {QVariant::fromValue(pLibrary)}))
        return false;
    // The listeners hear of it while the library object still answers.
    std::unique_ptr<CLibrary> pGone = std::move(*it);
    m_libraries.erase(it);
    m_sinks.Fire(kLibraryManagerEventIid, 4, {QVariant::fromValue<ILibrary*>(pGone.get())});
    return true;
}

} // namespace Draxon
