#include "main/projmanager/ui/dialogframe.h"

#include "libs/shared/ui/loadsaveplacement.h"
#include "main/entry/vxapp.h"
#include "platform/win/process.h"
#include "platform/win/ui/dialogservice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

QString LibraryHelpFile()
{
    return CVXApp::Instance().LibraryFolder() + QStringLiteral("VX.chm");
}

void ShowHelpTopic(const QString& sTopic)
{
    VXWin::CProcess::OpenDocument(LibraryHelpFile() + sTopic);
}

void AddHelp(QDialog& dialog, QDialogButtonBox& buttons, const QString& sTopic)
{
    QPushButton* pHelp = buttons.addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    pHelp->setObjectName(QStringLiteral("help"));
    pHelp->setProperty(VXWin::kControlIdProperty, 9);
    QObject::connect(pHelp, &QPushButton::clicked, &dialog, [sTopic] { ShowHelpTopic(sTopic); });
    auto* pKey = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(pKey, &QShortcut::activated, &dialog, [sTopic] { ShowHelpTopic(sTopic); });
}

void KeepPlacement(QDialog& dialog, const QString& sName)
{
    const QString sSection = QStringLiteral("SaveSettingFor") + sName;
    VX_Shared::CLoadSavePlacement(&dialog).LoadPlacement(sSection);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog, sSection] {
        VX_Shared::CLoadSavePlacement(&dialog).SavePlacement(sSection);
    });
}
