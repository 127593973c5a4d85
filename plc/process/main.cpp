// The PLC process: started by a host through the PLC channel, it answers the host's calls with
// the module that the host asked for and calls the host back for its data.

#include "plc/process/plcdatamodule.h"

#include "libs/base/cooperation.h"

#include "platform/win/batchmode.h"
#include "platform/win/ui/messageboxdialog.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zev"));
    // Without a screen there is nobody to answer a message box.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        VXWin::SetBatchMode(false);
        VXWin::InstallMessageBoxDialog();
    }

    unsigned int nMode = 0;
    IVX2* pHost = CCooperation::Init() ? CCooperation::GetVX(nMode) : nullptr;
    CCooperation::SetIVX2(pHost);
    int nExit = 1;
    if (pHost && (nMode == CCooperation::kModeDesign || nMode == CCooperation::kModeEditor)) {
        auto pModule = std::make_unique<CPlcDataModule>(pHost);
        // The channel owns the module from here; closing its frame ends the process.
        if (nMode == CCooperation::kModeDesign)
            CCooperation::PutZEV(std::unique_ptr<IZEV2>(pModule.release()));
        else
            CCooperation::PutZEVE(std::unique_ptr<IZEVE2>(pModule.release()));
        nExit = QApplication::exec();
    }
    CCooperation::Finish();
    return nExit;
}
