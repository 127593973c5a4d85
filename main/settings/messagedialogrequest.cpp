#include "main/settings/messagedialogrequest.h"

int ApplyToAllAnswer = 0;

namespace {

VXWin::FnMessageBoxDialog& Face()
{
    static VXWin::FnMessageBoxDialog face;
    return face;
}

VXWin::EMsgIcon IconOf(int nIcon)
{
    switch (nIcon) {
    case kMsgDlgError:
        return VXWin::EMsgIcon::Error;
    case kMsgDlgQuestion:
        return VXWin::EMsgIcon::Question;
    case kMsgDlgWarning:
        return VXWin::EMsgIcon::Warning;
    default:
        return VXWin::EMsgIcon::Information;
    }
}

} // namespace

bool MessageDialogHasHelp(int nButtons)
{
    return nButtons == kMsgDlgOkHelp || nButtons == kMsgDlgOkCancelHelp;
}

VXWin::SMessageBox MessageDialogBox(const QString& sText, const QString& sCaption,
                                    const QString& sHelpTopic, int nButtons, int nIcon,
                                    VXWin::HWnd hParent, bool bShowApplyToAll)
{
    VXWin::SMessageBox box;
    box.sText = sText;
    box.sCaption = sCaption;
    box.eIcon = IconOf(nIcon);
    box.hOwner = hParent;
    box.bOfferApplyToAll = bShowApplyToAll;
    switch (nButtons) {
    case kMsgDlgOkCancel:
    case kMsgDlgOkCancelHelp:
        box.eButtons = VXWin::EMsgButtons::OkCancel;
        break;
    case kMsgDlgYesNo:
        box.eButtons = VXWin::EMsgButtons::YesNo;
        break;
    default:
        box.eButtons = VXWin::EMsgButtons::Ok;
        break;
    }
    if (MessageDialogHasHelp(nButtons))
        box.sHelpTopic = sHelpTopic;
    return box;
}

int MessageDialogButtons(const VXWin::SMessageBox& box)
{
    const bool bHelp = !box.sHelpTopic.isEmpty();
    switch (box.eButtons) {
    case VXWin::EMsgButtons::OkCancel:
        return bHelp ? kMsgDlgOkCancelHelp : kMsgDlgOkCancel;
    case VXWin::EMsgButtons::YesNo:
        return kMsgDlgYesNo;
    default:
        return bHelp ? kMsgDlgOkHelp : kMsgDlgOk;
    }
}

int MessageDialogIcon(const VXWin::SMessageBox& box)
{
    switch (box.eIcon) {
    case VXWin::EMsgIcon::Error:
        return kMsgDlgError;
    case VXWin::EMsgIcon::Question:
        return kMsgDlgQuestion;
    case VXWin::EMsgIcon::Warning:
        return kMsgDlgWarning;
    default:
        return kMsgDlgInformation;
    }
}

int ShowMessageDialog(const QString& sText, const QString& sCaption, const QString& sHelpTopic,
                      int nButtons, int nIcon, VXWin::HWnd hParent, bool bShowApplyToAll)
{
    ApplyToAllAnswer = 0;
    const VXWin::SMessageBox answered = VXWin::CMessageBoxService::Ask(
        MessageDialogBox(sText, sCaption, sHelpTopic, nButtons, nIcon, hParent, bShowApplyToAll),
        Face());
    if (answered.bApplyToAll)
        ApplyToAllAnswer = 1;
    const bool bConfirmed =
        answered.eAnswer == VXWin::EMsgResult::Ok || answered.eAnswer == VXWin::EMsgResult::Yes;
    return bConfirmed ? 0 : 1;
}

void SetMessageDialogFace(VXWin::FnMessageBoxDialog face)
{
    Face() = std::move(face);
}
