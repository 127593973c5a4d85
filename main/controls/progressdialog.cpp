#include "main/controls/progressdialog.h"

#include "libs/shared/ui/resizedialog.h"
#include "platform/win/batchmode.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
std::vector<SProgressProtocol>& Protocols()
{
    static std::vector<SProgressProtocol> protocols;
    return protocols;
}
} // namespace

CProgressDialog::CProgressDialog(const QString& sTitle, const QString& sCaption,
                                 const QStringList& lines, int /*nFlags*/, QWidget* pParent)
    : QDialog(pParent), m_protocol{sTitle, sCaption, lines}
{
    setWindowTitle(sTitle);
    auto* pLayout = new QVBoxLayout(this);
    auto* pCaption = new QLabel(sCaption, this);
    pCaption->setObjectName(QStringLiteral("captionLabel"));
    pLayout->addWidget(pCaption);
    auto* pList = new QListWidget(this);
    pList->setObjectName(QStringLiteral("protocolList"));
    pList->addItems(lines);
    pLayout->addWidget(pList);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    pLayout->addWidget(pButtons);
}

int CProgressDialog::DoModal()
{
    if (VXWin::IsBatchMode()) {
        Protocols().push_back(m_protocol);
        return 1;
    }
    return VX_Shared::RunModal(*this);
}

std::vector<SProgressProtocol> CProgressDialog::Shown()
{
    return Protocols();
}

void CProgressDialog::Clear()
{
    Protocols().clear();
}
