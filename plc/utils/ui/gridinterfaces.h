#pragma once

// The cell record and the interfaces through which the PLC grids ask their owners for data. The
// owners (pages, views, dialogs) implement them; the grid holds them without owning them.

#include <QColor>
#include <QString>

#include <cstdint>

class CGridCtrl;

// Windows colour value 0x00BBGGRR; kClrDefault leaves the grid's own colour.
using GridColour = std::uint32_t;
inline constexpr GridColour kClrDefault = 0xFF000000;

inline QColor GridColourToQColor(GridColour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// What a cell record carries (mask bits).
inline constexpr unsigned GVIF_TEXT = 0x01;
inline constexpr unsigned GVIF_STATE = 0x04;
inline constexpr unsigned GVIF_FORMAT = 0x08;
inline constexpr unsigned GVIF_BKCLR = 0x10;
inline constexpr unsigned GVIF_FGCLR = 0x20;

// Cell states.
inline constexpr unsigned GVIS_FOCUSED = 0x01;
inline constexpr unsigned GVIS_SELECTED = 0x02;
inline constexpr unsigned GVIS_READONLY = 0x08;

// Cell formats: horizontal and vertical placement of the text.
inline constexpr unsigned DT_LEFT = 0x00;
inline constexpr unsigned DT_CENTER = 0x01;
inline constexpr unsigned DT_RIGHT = 0x02;
inline constexpr unsigned DT_VCENTER = 0x04;

// One cell: the caller sets row, column and mask; the grid and its data interface fill the rest.
struct GV_ITEM
{
    int row = 0;
    int col = 0;
    unsigned mask = 0;
    unsigned nState = 0;
    unsigned nFormat = DT_LEFT | DT_VCENTER;
    GridColour crBkClr = kClrDefault;
    GridColour crFgClr = kClrDefault;
    QString strText;
};

struct CCellID
{
    int row = -1;
    int col = -1;
    bool operator==(const CCellID&) const = default;
};

// The rows of a grid in virtual mode: the owner fills what the mask asks for; false when the row
// holds no record.
class CGridUserDataInterface
{
public:
    virtual ~CGridUserDataInterface() = default;
    virtual bool GetDispInfo(const CGridCtrl* pGrid, GV_ITEM& item) = 0;
};

// The owner's permissions for the automatic empty row at the end of a grid.
class CGridAutoInsertInterface
{
public:
    virtual ~CGridAutoInsertInterface() = default;
    virtual bool IsEmptyRow(const CGridCtrl* pGrid, int nRow) = 0;
    virtual bool OnInsertEmptyRow(CGridCtrl* pGrid, int nRow) = 0;
    virtual void OnEndInsertEmptyRow(CGridCtrl* pGrid, int nRow) = 0;
    virtual bool OnDeleteEmptyRow(CGridCtrl* pGrid, int nRow) = 0;
    virtual void OnEndDeleteEmptyRow(CGridCtrl* pGrid) = 0;
};

// Cells that toggle a mark ("|") on a click or the space key. The default answers: no such
// cells, no mark, nothing stored.
class CGridParallelCellInterface
{
public:
    virtual ~CGridParallelCellInterface() = default;
    virtual bool IsParallelCell(const CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/)
    {
        return false;
    }
    virtual bool GetParallelCellValue(const CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/)
    {
        return false;
    }
    virtual void SetParallelCellValue(CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/,
                                      bool /*bValue*/)
    {
    }
};

// Cells whose editor completes the typed text with a hint. The default answers: no such cells,
// no hint.
class CGridCleverCellInterface
{
public:
    virtual ~CGridCleverCellInterface() = default;
    virtual bool IsCleverCell(const CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/)
    {
        return false;
    }
    virtual QString GetCleverCellHint(const CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/,
                                      const QString& /*sText*/)
    {
        return {};
    }
};
