#pragma once

// The toolkit grid of the main library and its items. Each item keeps a small map of integers;
// entry 0 gives its cell kind (256 check box, 512 button).

#include <QTableWidget>

#include <map>

// A grid item with the integer map.
class CBCGBGridItem : public QTableWidgetItem
{
public:
    explicit CBCGBGridItem(const QString& sText = {}, int nKind = 0);
    std::map<int, int>& Data() { return m_data; }
    int GetKind() const;

private:
    std::map<int, int> m_data;
};

// A value drawn, printed and edited with the grid's bold font while its mark is set.
class CBoldGridItem : public CBCGBGridItem
{
public:
    explicit CBoldGridItem(const QString& sText = {}, bool bBold = false);
    void SetBold(bool bBold);
    bool IsBold() const;
};

class CBCGBCheckItem : public CBCGBGridItem
{
public:
    explicit CBCGBCheckItem(bool bChecked = false);
    bool IsChecked() const { return checkState() == Qt::Checked; }
    void SetChecked(bool bChecked) { setCheckState(bChecked ? Qt::Checked : Qt::Unchecked); }
};

// A button with a label; it keeps a text of its own and an enabled mark.
class CBCGBBigButtonItem : public CBCGBGridItem
{
public:
    CBCGBBigButtonItem(const QString& sLabel, const QString& sStoredText, bool bEnabled = true);
    const QString& GetStoredText() const { return m_sStoredText; }
    void SetStoredText(const QString& sText) { m_sStoredText = sText; }
    bool IsButtonEnabled() const { return m_bEnabled; }
    void EnableButton(bool bEnabled);

private:
    QString m_sStoredText;
    bool m_bEnabled;
};

class CBCGBaseGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit CBCGBaseGrid(QWidget* pParent = nullptr);

signals:
    // An enabled button item was clicked.
    void buttonClicked(int nRow, int nColumn);
};
