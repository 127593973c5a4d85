#include "platform/draxon/program/librarymodule.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"
#include "platform/win/messagebox.h"

#include <QFile>
#include <QFileInfo>

namespace Draxon {

namespace {

constexpr qint64 kMaxResourceSize = 1 << 20;

template <typename Fn>
Fn Resolve(QLibrary& library, const char* szName)
{
    return reinterpret_cast<Fn>(library.resolve(szName));
}

std::optional<QByteArray> ReadResource(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kMaxResourceSize)
        throw CVXError(errHostDamaged,
                       QStringLiteral("Слишком большой ресурс библиотеки: %1").arg(sPath));
    return file.readAll();
}

} // namespace

std::unique_ptr<CLibraryModule> CLibraryModule::Load(const QString& sPath)
{
    if (!QFileInfo(sPath).isFile())
        throw CVXError(errHostFile, QStringLiteral("Файл библиотеки не найден: %1").arg(sPath));
    std::unique_ptr<CLibraryModule> pModule(
        new CLibraryModule(QFileInfo(sPath).absoluteFilePath()));
    if (!pModule->m_library.load())
        throw CVXError(errHostFile, QStringLiteral("Невозможно загрузить библиотеку %1: %2")
                                        .arg(sPath, pModule->m_library.errorString()));
    pModule->Attach();
    pModule->Bind();
    pModule->ReadResources();
    return pModule;
}

CLibraryModule::~CLibraryModule()
{
    if (m_fnDetach)
        m_fnDetach();
}

void CLibraryModule::Attach()
{
    const auto fnAttach = Resolve<FnLibraryAttach>(m_library, "LibraryAttach");
    if (fnAttach && fnAttach() == 0) {
        // The library leaves its reasons in message boxes; they go into the report.
        QString sReasons;
        for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown())
            sReasons += QStringLiteral("\n") + box.sText;
        m_library.unload();
        throw CVXError(errHostDamaged, QStringLiteral("Библиотека %1 отказалась работать%2")
                                           .arg(m_library.fileName(), sReasons));
    }
    m_fnDetach = Resolve<FnLibraryDetach>(m_library, "LibraryDetach");
}

void CLibraryModule::Bind()
{
    const auto fnName = Resolve<FnLibraryName>(m_library, "LIBRARYNAME");
    m_fnEntry = Resolve<FnLibraryEntry>(m_library, "LIBRARYENTRY");
    if (!fnName || !m_fnEntry)
        throw CVXError(
            errHostDamaged,
            QStringLiteral("%1 не библиотека приложения: нет функции %2")
                .arg(m_library.fileName(), QLatin1String(fnName ? "LIBRARYENTRY" : "LIBRARYNAME")));
    m_sName = QString::fromUtf8(fnName());
    if (m_sName.isEmpty())
        throw CVXError(errHostDamaged,
                       QStringLiteral("Библиотека %1 не назвала себя").arg(m_library.fileName()));
    const auto fnDisplayName = Resolve<FnLibraryName>(m_library, "DisplayLibraryName");
    m_sDisplayName = fnDisplayName ? QString::fromUtf8(fnDisplayName()) : m_sName;
    m_fnLibraryId = Resolve<FnLibraryId>(m_library, "LIBRARYID");
    m_fnToolBarId = Resolve<FnLibToolBarId>(m_library, "LibToolBarId");
    m_fnBmpBeginId = Resolve<FnLibraryBmpBeginId>(m_library, "LibraryBmpBeginID");
    m_fnObjInterface = Resolve<FnLibObjInterfaceEntry>(m_library, "LibObjInterfaceEntry");
    m_fnNotify = Resolve<FnLibInterfaceNotifyEntry>(m_library, "LibInterfaceNotifyEntry");
    m_fnSpecPoint = Resolve<FnGetSpecPoint>(m_library, "GetSpecPoint");
    for (const char* szName : kCursorCallbackNames)
        if (auto fn = Resolve<FnCursorCallback>(m_library, szName))
            m_cursorCallbacks[QLatin1String(szName)] = fn;
}

QString CLibraryModule::ResourcePath(const QString& sKind, std::int32_t nId,
                                     const QString& sSuffix) const
{
    return QStringLiteral(":/%1/%2/%3%4").arg(m_sName, sKind).arg(nId).arg(sSuffix);
}

void CLibraryModule::ReadResources()
{
    if (m_fnLibraryId) {
        const std::int32_t nMenu = m_fnLibraryId();
        const auto data = ReadResource(ResourcePath(QStringLiteral("menu"), nMenu, ".json"));
        if (!data)
            throw CVXError(
                errHostDamaged,
                QStringLiteral("Библиотека %1 не содержит меню %2").arg(m_sName).arg(nMenu));
        m_menu = CLibraryMenu::ParseMenu(*data);
    }
    if (m_fnToolBarId) {
        const std::int32_t nToolbar = m_fnToolBarId(1, 0);
        if (nToolbar != -1) {
            const auto data = ReadResource(ResourcePath(QStringLiteral("rcdata"), nToolbar, {}));
            if (!data)
                throw CVXError(errHostDamaged, QStringLiteral("Библиотека %1 не содержит панель %2")
                                                   .arg(m_sName)
                                                   .arg(nToolbar));
            m_toolbar = CLibraryMenu::ParseToolbar(*data);
        }
    }
}

QImage CLibraryModule::CommandImage(std::int32_t nCommand) const
{
    if (!m_fnBmpBeginId)
        return {};
    const std::int32_t nBase = m_fnBmpBeginId(0);
    if (nBase <= 0)
        return {};
    return QImage(ResourcePath(QStringLiteral("bitmap"), nBase + nCommand, ".png"));
}

void CLibraryModule::NotifyApplication(IApplication* pApplication) const
{
    if (m_fnNotify)
        m_fnNotify(pApplication);
}

FnCursorCallback CLibraryModule::CursorCallback(const char* szName) const
{
    const auto it = m_cursorCallbacks.find(QLatin1String(szName));
    return it == m_cursorCallbacks.end() ? nullptr : it->second;
}

} // namespace Draxon
