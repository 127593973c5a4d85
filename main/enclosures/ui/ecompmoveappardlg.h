#pragma once

// "Перемещение аппарата на другую поверхность": the apparatus offered for a move (those chosen
// are selected in the list), the target surface among the project's others and whether the
// dialog comes back after the move ("Возврат в диалог"). The dialog only chooses; the caller
// moves.

#include "libs/shared/ui/resizedialog.h"

#include <vector>

class CApparatus;
class CEComponents;
class CESurface;
class QCheckBox;
class QComboBox;
class QListWidget;

class CECompMoveApparDlg : public VX_Shared::CResizeDialog
{
public:
    // pSource: the surface the apparatus stand on, none for unplaced apparatus; it is not
    // offered as a target.
    CECompMoveApparDlg(CEComponents& components, CESurface* pSource, QWidget* pParent = nullptr);

    // Set before DoModal: the apparatus offered, the one selected at the start and the target
    // chosen by the previous run.
    std::vector<CApparatus*> m_offered;
    CApparatus* m_pSelected = nullptr;
    CESurface* m_pLastTarget = nullptr;

    bool OnInitDialog() override;
    void accept() override;

    // After OK: the chosen apparatus in list order, the target and the return flag.
    const std::vector<CApparatus*>& GetChosen() const noexcept { return m_chosen; }
    CESurface* GetTarget() const noexcept { return m_pTarget; }
    bool IsReturnToDialog() const noexcept { return m_bReturn; }

private:
    CEComponents& m_components;
    CESurface* m_pSource;
    std::vector<CESurface*> m_targets;
    std::vector<CApparatus*> m_chosen;
    CESurface* m_pTarget = nullptr;
    bool m_bReturn = false;
    QListWidget* m_pApparatus;
    QComboBox* m_pSurface;
    QCheckBox* m_pReturn;
};
