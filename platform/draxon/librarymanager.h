#pragma once

// The application libraries attached to the host, with their menu commands.

#include "platform/draxon/eventsinks.h"
#include "platform/draxon/iapplication.h"

#include "draxoncore_export.h"

#include <memory>

namespace Draxon {

class DRAXONCORE_EXPORT CLibrary final : public ILibrary
{
public:
    CLibrary(QString sName, QString sFileName,
             std::vector<std::pair<std::int32_t, QString>> commands,
             ILibraryManager::Runner runner);
    QString Name() const override { return m_sName; }
    QString FileName() const override { return m_sFileName; }
    std::vector<std::pair<std::int32_t, QString>> Commands() const override { return m_commands; }
    std::int32_t CommandByText(const QString& sText) const override;
    bool RunCommand(std::int32_t nCommand) override;
    void* ObjectInterface(std::int32_t nRequestKind, std::int32_t nType) override;
    // How the host program reaches the library's interface entry; without one the library's
    // objects have no run-time objects.
    using InterfaceEntry = std::function<void*(std::int32_t nRequestKind, std::int32_t nType)>;
    void SetInterfaceEntry(InterfaceEntry entry) { m_interfaceEntry = std::move(entry); }

private:
    QString m_sName;
    QString m_sFileName;
    std::vector<std::pair<std::int32_t, QString>> m_commands;
    ILibraryManager::Runner m_runner;
    InterfaceEntry m_interfaceEntry;
};

class CLibraryManager final : public ILibraryManager
{
public:
    ILibrary* AddLibrary(const QString& sName, const QString& sFileName,
                         std::vector<std::pair<std::int32_t, QString>> commands,
                         Runner runner) override;
    int Count() const override { return static_cast<int>(m_libraries.size()); }
    ILibrary* Item(int nIndex) override;
    ILibrary* ItemByName(const QString& sName) override;
    bool Remove(const QString& sName) override;
    IConnectionPoints& Events() override { return m_sinks; }

private:
    std::vector<std::unique_ptr<CLibrary>> m_libraries;
    CEventSinks m_sinks{{kLibraryManagerEventIid}};
};

} // namespace Draxon
