#pragma once

// The window face of the library's message box: icon, wrapped text, the buttons of its set and
// "Применить ко всем". It grows to fit a long text and centres itself over its parent.

#include <QDialog>
#include <QStyle>

class QCheckBox;
class QLabel;
class QPushButton;

class CMessageDialog : public QDialog
{
    Q_OBJECT

public:
    // Clears ApplyToAllAnswer: a new question starts without an answer for all.
    CMessageDialog(const QString& sText, const QString& sCaption, const QString& sHelpTopic,
                   int nButtons, int nIcon, bool bShowApplyToAll, QWidget* pParent = nullptr);

    // 0 after "OK" ("Да"), 1 after "Отмена" ("Нет") and any other way of closing.
    int GetResult() const { return m_nResult; }
    // The system icon shown for the icon kind.
    static QStyle::StandardPixmap IconOf(int nIcon);

    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QPushButton* HelpButton() const { return m_pHelp; }
    QCheckBox* ApplyToAllCheck() const { return m_pApplyToAll; }
    QLabel* TextLabel() const { return m_pText; }
    QLabel* IconLabel() const { return m_pIcon; }

    // The client size of the dialog before it fits its text.
    static constexpr int kWidth = 330;
    static constexpr int kHeight = 120;

    // Shows the questions of ShowMessageDialog outside batch mode.
    static void Install();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void LayOut(int nButtons, bool bShowApplyToAll);
    void OpenHelp();

    QString m_sHelpTopic;
    int m_nResult = 1;
    QLabel* m_pIcon;
    QLabel* m_pText;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QPushButton* m_pHelp;
    QCheckBox* m_pApplyToAll;
};
