#pragma once

// The choice of a mounting surface, or of a layout sheet, and of the angle by which the
// connection-diagram symbols arranged after it are turned on the sheet.

#include <QDialog>

#include <cstdint>
#include <vector>

class CESurface;
class CSheetE7;
class QComboBox;
class QLabel;
class QListWidget;

class CSelectSurfaceDlg : public QDialog
{
public:
    CSelectSurfaceDlg(const std::vector<CESurface*>& surfaces, QWidget* pParent);
    CSelectSurfaceDlg(const std::vector<CSheetE7*>& sheets, QWidget* pParent);

    // 1 for OK, 2 for Cancel.
    int DoModal();
    void accept() override;

    // After OK: the chosen entry (of the form the dialog was made with) and the orientation code.
    CESurface* GetChosenSurface() const { return m_pSurface; }
    CSheetE7* GetChosenSheet() const { return m_pSheet; }
    std::int32_t GetRotation() const { return m_nRotation; }

private:
    explicit CSelectSurfaceDlg(QWidget* pParent);
    void Fill(const QString& sCaption, const QString& sListLabel, const QString& sAngleLabel);

    bool m_bSurfaces = true;
    std::vector<CESurface*> m_surfaces;
    std::vector<CSheetE7*> m_sheets;
    CESurface* m_pSurface = nullptr;
    CSheetE7* m_pSheet = nullptr;
    std::int32_t m_nRotation = 0;
    QListWidget* m_pList;
    QComboBox* m_pAngle;
    QLabel* m_pListLabel;
    QLabel* m_pAngleLabel;
};
