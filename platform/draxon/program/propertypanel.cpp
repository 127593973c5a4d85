#include "platform/draxon/program/propertypanel.h"

#include "platform/draxon/ipropertymanager.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

namespace Draxon {

CPropertyPanel::CPropertyPanel(IPropertyManager& manager, QWidget* pParent)
    : QDockWidget(pParent), m_manager(manager)
{
    setObjectName(QStringLiteral("propertyPanel"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // A change arrives while the library builds its page: the panel follows once it is done.
    m_manager.SetObserver([this] {
        if (!m_bRebuilding)
            QTimer::singleShot(0, this, [this] { Rebuild(); });
    });
    Rebuild();
}

CPropertyPanel::~CPropertyPanel()
{
    m_manager.SetObserver(nullptr);
}

void CPropertyPanel::Rebuild()
{
    m_bRebuilding = true;
    setWindowTitle(m_manager.Caption());
    auto* pBody = new QWidget(this);
    auto* pForm = new QFormLayout(pBody);
    for (int nPage = 0; nPage < m_manager.PageCount(); ++nPage) {
        IPropertyPage* pPage = m_manager.PageAt(nPage);
        for (int i = 0; i < pPage->ControlCount(); ++i) {
            IPropertyControl* pControl = pPage->Control(i);
            const std::int32_t nId = pControl->Id();
            auto* pRow = new QWidget(pBody);
            auto* pLayout = new QHBoxLayout(pRow);
            pLayout->setContentsMargins(0, 0, 0, 0);
            auto* pValue = new QSpinBox(pRow);
            pValue->setObjectName(QStringLiteral("control%1").arg(nId));
            pValue->setRange(0, 0xFFFF);
            pValue->setValue(int(pControl->Value().toUInt()));
            auto* pText = new QLabel(pControl->Text(2), pRow);
            pText->setObjectName(QStringLiteral("controlText%1").arg(nId));
            pLayout->addWidget(pValue);
            pLayout->addWidget(pText, 1);
            pForm->addRow(pControl->Text(0), pRow);
            connect(pValue, &QSpinBox::valueChanged, this, [this, nId](int nValue) {
                if (!m_bRebuilding)
                    m_manager.ChangeControl(nId, QVariant::fromValue(std::uint32_t(nValue)));
            });
        }
    }
    setWidget(pBody);
    setVisible(m_manager.PageCount() > 0);
    m_bRebuilding = false;
}

} // namespace Draxon
