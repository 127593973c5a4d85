#include "plc/process/plcdatamodule.h"

#include "libs/base/ui/basedocument.h"

CPlcDataModule::CPlcDataModule(IVX2* pHost)
    : m_pHost(pHost), m_pFrame(std::make_unique<CBaseFrame>(std::make_unique<CBaseDocument>(pHost)))
{
    m_pFrame->show();
}

CPlcDataModule::~CPlcDataModule() = default;

bool CPlcDataModule::Reset()
{
    m_common.Clear();
    m_model = CzevAllDataOneModel();
    m_bModel = false;
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Load()
{
    if (!m_pHost || !m_common.Load(m_pHost))
        return false;
    std::list<IVX::tagModel> models;
    if (m_pHost->GetModelList(models) && !models.empty()) {
        // A model entry names the model, then its identifier.
        const IVX::tagModel& entry = models.front();
        m_bModel = m_model.Load(m_pHost, entry.sText2, entry.sName);
        if (!m_bModel)
            return false;
    }
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Save()
{
    if (!m_pHost || !m_common.Save(m_pHost) || (m_bModel && !m_model.Save(m_pHost)))
        return false;
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Reload()
{
    return Load();
}

VXWin::HWnd CPlcDataModule::GetFrameWindow()
{
    return m_pFrame->GetSafeHwnd();
}
