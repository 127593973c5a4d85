#include "main/entry/host/cda.h"

#include "platform/win/messagebox.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

Draxon::IDraxonObject* s_pDraxonObject = nullptr;
Draxon::CHostVersion s_version;

void ShowLoadError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error);
}

// The host libraries stay loaded: the objects they hand out live in them.
void* ResolveHostEntry(const QString& sLibrary, const char* szEntry, bool bReport)
{
    QLibrary library(HostLibraryPath(sLibrary));
    if (!library.load()) {
        if (bReport)
            ShowLoadError(QStringLiteral("Невозможно загрузить библиотеку: dAPI5.DLL"));
        return nullptr;
    }
    void* pEntry = reinterpret_cast<void*>(library.resolve(szEntry));
    if (!pEntry && bReport)
        ShowLoadError(QStringLiteral("Невозможно найти функцию: %1").arg(QLatin1String(szEntry)));
    return pEntry;
}

void LoadDraxonObject()
{
    auto create = reinterpret_cast<Draxon::IDraxonObject* (*)()>(
        ResolveHostEntry(QStringLiteral("dAPI5"), "CreateDraxonObject", true));
    if (create)
        s_pDraxonObject = create();
}

} // namespace

Draxon::IApplication* CDA::m_pdispApplication = nullptr;
Draxon::IApplication* g_pHostApplicationObject = nullptr;

QString HostLibraryPath(const QString& sName)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + sName +
           QStringLiteral(".so");
}

void CDA::ObtainDraxonApplicationDispatchInterface()
{
    if (m_pdispApplication)
        return;
    auto create = reinterpret_cast<Draxon::IApplication* (*)()>(
        ResolveHostEntry(QStringLiteral("dAPI7"), "CreateDraxonApplication", false));
    if (create)
        m_pdispApplication = create();
}

Draxon::IApplication* CDA::GetDraxonApplication()
{
    if (!m_pdispApplication)
        ObtainDraxonApplicationDispatchInterface();
    return m_pdispApplication;
}

Draxon::IDraxonObject* GetDraxonObject()
{
    if (!s_pDraxonObject) {
        LoadDraxonObject();
        if (s_pDraxonObject)
            s_version = s_pDraxonObject->Version();
    }
    return s_pDraxonObject;
}

int GetDraxonVersion()
{
    if (!s_pDraxonObject)
        GetDraxonObject();
    return s_version.nMajor;
}

VXWin::HWnd GetDraxonMainWindow()
{
    Draxon::IDraxonObject* pObject = GetDraxonObject();
    return pObject ? pObject->MainWindow() : 0;
}
