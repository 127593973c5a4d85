#include "platform/draxon/program/hostsession.h"

#include "platform/draxon/application.h"
#include "platform/draxon/program/texteditdialog.h"

namespace Draxon {

CHostSession::CHostSession(const QString& sLibraryPath, QObject* pMainWindow)
    : m_application(CApplication::Instance()), m_pLibrary(CLibraryModule::Load(sLibraryPath)),
      m_pHotPoints(std::make_unique<CHotPointDrag>(m_application, *m_pLibrary))
{
    m_pWindows = std::make_unique<CHostWindows>(m_application, pMainWindow, m_input,
                                                [this](std::int32_t n) { RunCommand(n); });
    m_pWindows->SetKeyHandler([this](std::uint32_t nKey) { OnHostKey(nKey); });
    m_pKeyboard = std::make_unique<CKeyboard>(*m_pWindows);
    ILibrary* pLibrary = m_application.Libraries().AddLibrary(
        m_pLibrary->Name(), m_pLibrary->FileName(), CLibraryMenu::Commands(m_pLibrary->Menu()),
        [this](std::int32_t n) { RunCommand(n); });
    if (const FnLibObjInterfaceEntry fnEntry = m_pLibrary->ObjInterfaceEntry())
        static_cast<CLibrary*>(pLibrary)->SetInterfaceEntry(
            [fnEntry](std::int32_t nRequestKind, std::int32_t nType) {
                void* pObject = nullptr;
                fnEntry(nRequestKind, nType, &pObject);
                return pObject;
            });
    m_application.SetPointSource([this](const QString& sPrompt) { return m_input.Wait(sPrompt); });
    m_application.SetTextSource(&CTextEditDialog::Edit);
    m_pLibrary->NotifyApplication(&m_application);
}

CHostSession::~CHostSession()
{
    m_pHotPoints.reset();
    m_application.Libraries().Remove(m_pLibrary->Name());
    m_application.SetPointSource(nullptr);
    m_application.SetTextSource(nullptr);
}

std::int32_t CHostSession::CommandByText(const QString& sText) const
{
    const ILibrary* pLibrary = m_application.Libraries().ItemByName(m_pLibrary->Name());
    return pLibrary ? pLibrary->CommandByText(sText) : 0;
}

void CHostSession::ChooseCommand(std::int32_t nCommand) const
{
    VXWin::PostMessage(m_pWindows->MainWindow(), VXWin::kWmCommand,
                       static_cast<std::uint64_t>(nCommand), 0);
}

void CHostSession::RunCommand(std::int32_t nCommand)
{
    // The library finds the frame of the active document when its command starts. A command
    // ends the editing by handles; they are read again once it is done.
    m_pWindows->SyncFrames();
    m_pHotPoints->Drop();
    try {
        m_pLibrary->RunCommand(nCommand);
    } catch (const std::exception& error) {
        // A library must catch its failures; one that escapes still must not end the host.
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Сбой команды %1 библиотеки %2: %3")
                .arg(nCommand)
                .arg(m_pLibrary->Name(), QString::fromUtf8(error.what())),
            QStringLiteral("Draxon"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error, 0,
            m_pWindows->MainWindow());
    }
    Changed();
}

void CHostSession::OnHostKey(std::uint32_t nVirtualKey)
{
    IDocument* pDocument = m_application.ActiveDocument();
    if (nVirtualKey == kVkEscape && m_pHotPoints->IsDragging()) {
        m_pHotPoints->Cancel();
        Changed();
    } else if (nVirtualKey == kVkDelete && pDocument && !m_input.IsWaiting()) {
        if (m_application.RunHostCommand(kHostCommandDelete))
            Changed();
    } else if (m_keyObserver) {
        m_keyObserver(nVirtualKey);
    }
}

void CHostSession::Changed()
{
    m_pWindows->SyncFrames();
    // No handles while a library command waits for a point.
    if (m_input.IsWaiting())
        m_pHotPoints->Drop();
    else
        m_pHotPoints->Follow();
    if (m_changed)
        m_changed();
}

} // namespace Draxon
