#pragma once

// The property sheet of an enclosure (mode 7) or a mounting surface (mode 8): the texts of the
// object, its catalogue choice and, for a surface, whether strips may stand on it and whether it
// is linked with a surface of another enclosure. The sheet only edits its values; the caller
// applies them to the model.

#include "libs/shared/ui/resizedialog.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class CEBox;
class CESurface;
class CProject;
class QCheckBox;
class QLineEdit;

struct CECompPropertyValues
{
    QString sName;
    QString sPLMDesignation;
    QString sDesignation;
    QString sSpecName;
    QString sFormat;
    QString sNotes;
    QUuid catalogueRecord;
    QString sCatalogueText;
    std::uint32_t nProductItemID = 0; // the chosen record; 0 none
    std::int32_t nProductKind = -1;
    bool bTerminals = false;    // surface: strips may stand on it
    bool bExternalLink = false; // surface: linked with another enclosure's surface
    bool bFirstSurface = false; // surface: the enclosure's first one
};

class CECompPropertySheet : public VX_Shared::CResizeDialog
{
public:
    static constexpr int kEnclosureMode = 7;
    static constexpr int kSurfaceMode = 8;

    CECompPropertySheet(CProject* pProject, const QString& sTitle, QWidget* pParent, int nMode);

    // The edited object (none when a new one is made); its values fill the sheet.
    void SetBox(CEBox* pBox);
    void SetSurface(CESurface* pSurface);

    bool OnInitDialog() override;
    void accept() override;

    // The pages write their widgets into the values.
    void ApplyPages();
    CECompPropertyValues& Values() noexcept { return m_values; }
    int GetMode() const noexcept { return m_nMode; }
    // Whether OK changed texts beyond the name, known after OK.
    bool IsOtherDataChanged() const noexcept { return m_bOtherChanged; }

private:
    CProject* m_pProject;
    int m_nMode;
    CECompPropertyValues m_values;
    CECompPropertyValues m_initial;
    bool m_bOtherChanged = false;
    QLineEdit* m_pName;
    QLineEdit* m_pPLMDesignation;
    QLineEdit* m_pDesignation;
    QLineEdit* m_pSpecName;
    QLineEdit* m_pFormat;
    QLineEdit* m_pNotes;
    QCheckBox* m_pTerminals = nullptr;
    QCheckBox* m_pLink = nullptr;
};
