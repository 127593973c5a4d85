#pragma once

// A protocol window: a caption over a list of lines, shown modally. In batch mode (and in tests)
// it shows nothing: it records what it would show and returns, as the message-box service does.

#include <QDialog>
#include <QStringList>

#include <vector>

struct SProgressProtocol
{
    QString sTitle;
    QString sCaption;
    QStringList lines;
};

class CProgressDialog : public QDialog
{
    Q_OBJECT
public:
    CProgressDialog(const QString& sTitle, const QString& sCaption, const QStringList& lines,
                    int nFlags = 0, QWidget* pParent = nullptr);

    // Shows the protocol; 1 (OK) when closed, or at once in batch mode.
    int DoModal();

    // Every protocol shown in batch mode so far, oldest first.
    static std::vector<SProgressProtocol> Shown();
    static void Clear();

private:
    SProgressProtocol m_protocol;
};
