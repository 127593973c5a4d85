#include "tools/dbexport/aboutdlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("О программе \"Экспорт базы данных\""));
    auto* pLayout = new QHBoxLayout(this);
    auto* pIcon = new QLabel(this);
    pIcon->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    pLayout->addWidget(pIcon);
    auto* pText = new QVBoxLayout;
    pText->addWidget(new QLabel(QStringLiteral("Экспорт базы данных"), this));
    auto* pVersion = new QLabel(QStringLiteral("Meridan (%1)").arg(QStringLiteral("23.0.0")), this);
    pVersion->setObjectName(QStringLiteral("version"));
    pText->addWidget(pVersion);
    auto* pMaker = new QLabel(QStringLiteral("Norvel"), this);
    pMaker->setObjectName(QStringLiteral("maker"));
    pText->addWidget(pMaker);
    pLayout->addLayout(pText);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
