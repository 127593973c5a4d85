#include "main/settings/simpleprogress.h"

namespace {

FnCreateProgressWindow& Factory()
{
    static FnCreateProgressWindow factory;
    return factory;
}

} // namespace

CSimpleProgress::CSimpleProgress(VXWin::HWnd hCaller)
    : m_sCaption(QStringLiteral("Прогресс")),
      m_sText(QStringLiteral("Происходит длительная операция. Пожалуйста, подождите.")),
      m_hCaller(hCaller)
{
}

CSimpleProgress::~CSimpleProgress()
{
    Close();
}

void CSimpleProgress::SetText(const QString& sCaption, const QString& sText)
{
    m_sCaption = sCaption;
    m_sText = sText;
    if (m_pWindow)
        m_pWindow->SetTexts(m_sCaption, m_sText);
}

void CSimpleProgress::SendText(const QString& sCaption, const QString& sText)
{
    SetText(sCaption, sText);
}

void CSimpleProgress::SetRange(std::int32_t nMaximum)
{
    m_nRange = nMaximum;
}

void CSimpleProgress::SetPos(std::int32_t nPos)
{
    m_nPos = nPos;
    if (m_pWindow)
        m_pWindow->SetPos(nPos);
}

void CSimpleProgress::Show()
{
    if (!m_pWindow) {
        if (!Factory())
            return;
        m_pWindow = Factory()(m_sCaption, m_sText);
        if (!m_pWindow)
            return;
    }
    m_pWindow->SetRange(m_nRange);
}

void CSimpleProgress::Hide()
{
    if (m_pWindow)
        m_pWindow->Hide();
}

void CSimpleProgress::Unhide()
{
    if (m_pWindow)
        m_pWindow->Unhide();
}

void CSimpleProgress::Close()
{
    m_pWindow.reset();
}

void CSimpleProgress::SetWindowFactory(FnCreateProgressWindow factory)
{
    Factory() = std::move(factory);
}
