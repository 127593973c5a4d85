#pragma once

// The choice of how an apparatus is fastened, by its rear plane or by its front plane, before its
// general-view image is placed. Only a description with both fastening templates offers a choice.

#include <QDialog>

#include <cstdint>

class QRadioButton;

class CE7_BackSideDlg : public QDialog
{
public:
    enum : std::int32_t
    {
        kRear = 0,
        kFront = 1,
    };

    explicit CE7_BackSideDlg(QWidget* pParent);

    // 1 for OK, 2 for Cancel. The radios follow the fastening kind set before.
    int DoModal();
    void accept() override;

    // 1 rear template, plus 2 front template.
    void SetFasteningKind(std::int32_t nKind) { m_nFasteningKind = nKind; }
    std::int32_t GetFasteningKind() const { return m_nFasteningKind; }
    std::int32_t GetChoice() const { return m_nChoice; }
    // The choice the dialog starts with for the kind: front when only the front template exists.
    static std::int32_t InitialChoice(std::int32_t nKind);

private:
    void Prepare();

    std::int32_t m_nFasteningKind = 0;
    std::int32_t m_nChoice = kRear;
    QRadioButton* m_pRear;
    QRadioButton* m_pFront;
};
