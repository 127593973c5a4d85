#pragma once

// A sheet whose host document is a drawing: its life cycle in the working folder (extract,
// open, create, save, close), its bindings to the open drawing, the drawing objects to delete
// when it is next opened, its library layers, the rectangles and numbers of its layout sheets,
// its stamp, and its record in the model stream. The scheme, marking, cyclogram and PLC sheet
// kinds derive from it.

#include "main/project/layers.h"
#include "main/project/sheetbase.h"

#include <QPointF>
#include <QRectF>

#include <list>
#include <map>
#include <set>
#include <vector>

// One rectangle of a layout sheet in drawing coordinates; y grows upwards, so top > bottom.
struct CFormatRect
{
    double m_dLeft = 0;
    double m_dTop = 0;
    double m_dRight = 0;
    double m_dBottom = 0;
    bool operator==(const CFormatRect&) const = default;
};

// A model object whose drawing on the sheet must be deleted when the sheet is next open.
struct CRegisteredObject
{
    std::int32_t m_nObjectID = 0;
    std::int32_t m_nKind = 0;
    std::int32_t m_nSubKey = 0;
    bool operator==(const CRegisteredObject&) const = default;
};

class CGraphSheet : public CSheetBase
{
public:
    // Model-stream versions of the sheet's fields.
    static constexpr std::uint32_t kFormatsVersion = 240;
    static constexpr std::uint32_t kSheetNumbersVersion = 244;
    static constexpr std::uint32_t kSettingsChangedVersion = 278;
    // Below this version opening refreshes the location texts of tables and clamp symbols.
    static constexpr std::uint32_t kLocationTextsVersion = 289;
    // Host command that switches the grid.
    static constexpr std::int32_t kGridCommand = 35746;

    CGraphSheet(CProject* pProject, std::uint32_t nID, QString sName = QString(),
                bool bOpen = false);
    CGraphSheet(const CGraphSheet& other);
    ~CGraphSheet() override;

    bool OpenSheet() override;
    bool ExtractSheet() override;
    bool IsDocumentActive() const override;
    bool IsDocumentModified() const override;
    bool CloseSheet() override;
    void SaveSheet() override;
    void RemoveSheetFile() override;
    bool CreateSheet() override;
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    bool BindHostDocument() override;
    bool WriteDocumentID(std::uint32_t nReference) override;
    void ReadStamp(imemstream& in) override;
    void WriteStamp(omemstream& out) override;

    // Whether symbols of the kind (1 circuit, 2 connection diagram, 3 placement) may be placed.
    virtual bool AcceptsKind(int nKind) const;
    // Called when the drawing was opened or created; kinds stamp the sheet and do deferred work.
    virtual void OnDocumentOpened(Draxon::IDocument* pDocument);
    virtual void RefreshSheet(Draxon::IDocument* pDocument);
    virtual void RedrawSheet(Draxon::IDocument* pDocument);

    // Deleted drawings of a sheet that is not open.
    const CRegisteredObject& RegisterObject(std::int32_t nObjectID, std::int32_t nKind,
                                            std::int32_t nSubKey);
    void DeletePendingObjects();
    void DeleteRegisteredObjectsOfKind(std::int32_t nKind);
    const std::list<CRegisteredObject>& GetPendingDeletes() const { return m_pendingDeletes; }
    const std::list<CRegisteredObject>& GetRegistered() const { return m_registered; }

    CLayers& GetLayers() { return m_layers; }
    const CLayers& GetLayers() const { return m_layers; }

    bool IsSettingsChanged() const { return m_bSettingsChanged; }
    void SetSettingsChanged(bool b) { m_bSettingsChanged = b; }
    bool IsTerminalStylesChanged() const { return m_bTerminalStylesChanged; }
    void SetTerminalStylesChanged(bool b) { m_bTerminalStylesChanged = b; }

    // Layout sheets and their rectangles.
    bool UpdateFormats();
    const CFormatRect* GetFormatRect(int nIndex) const;
    const std::vector<CFormatRect>& GetFormats() const { return m_formats; }
    int FindViewAtPoint(const QPointF& point) const;
    int FindFormatByX(double dX) const;
    // The layout sheet of the bound document with that index; -1 when there is none.
    int GetLayoutSheet(int nIndex);
    // Adds a layout sheet to the bound document; its index, or -1.
    int AddLayoutSheet();
    // The free area of a layout sheet beside its main stamp; all zero on failure.
    const CFormatRect& GetDrawingArea(int nIndex);
    // Takes the layout-sheet rectangles that the document events recorded last as the sheet's
    // formats; false, the formats untouched, when the drawing is not open or its sheet numbers
    // cannot be read.
    bool AdoptEventFormats();
    std::int32_t GetFormatCount() const { return m_nFormatCount; }

    // Stamp cells and sheet numbers of the layout sheets.
    void SetStampCell(int nSheet, int nCell, QStringList lines);
    QString GetStampCellTextAt(int nCell, int nSheet);
    QString GetSheetNumberText(int nSheet);
    bool RefreshSheetNumbers();
    QString GetViewName(int nIndex) const;
    const QStringList& GetSheetNumbers() const { return m_sheetNumbers; }
    bool IsWarnNumbering() const { return m_bWarnNumbering; }
    void SetWarnNumbering(bool b) { m_bWarnNumbering = b; }

    // Entries of the sheet's text object, keyed by their Cp1251 text.
    using TextEntries = std::map<QByteArray, std::set<std::int32_t>>;
    TextEntries& GetTextEntries() { return m_textEntries; }
    void ClearTextEntries() { m_textEntries.clear(); }
    // Merges the project's note entries into the sheet's and rewrites the requirements text of
    // the active drawing: a line per entry, then the lines typed by hand (none when
    // nDropUserLines is not 0). Throws CVXError without an active drawing.
    static void RefreshTextObjects(CGraphSheet* pSheet, int nDropUserLines);

protected:
    // Writes the library's index of a drawing made before the library kept one.
    bool ConvertDocument();

private:
    // The sheet's open document, bound when needed; null when it is not open.
    Draxon::IDocument* BoundDocument();
    // Deletes the drawing object that carries the entry's attribute.
    static void DeleteDrawing(const CRegisteredObject& entry);
    // Puts the project manager's replacement file in place of the working file.
    void TakeReplacementFile();
    bool ReportOpenFailure();

    std::list<CRegisteredObject> m_pendingDeletes;
    std::list<CRegisteredObject> m_registered;
    CLayers m_layers;
    bool m_bSettingsChanged = false;
    bool m_bTerminalStylesChanged = false;
    std::vector<CFormatRect> m_formats;
    QStringList m_sheetNumbers;
    std::int32_t m_nFormatCount = 1;
    bool m_bWarnNumbering = false;
    TextEntries m_textEntries;
};

// The rectangles of the layout sheets that the host's document events recorded last.
std::vector<CFormatRect>& EventSheetRectangles();

// Makes the host's grid follow the system setting; returns 0.
int ApplyGridSetting();
// The rectangle of one paper sheet of the format (0 to 5; others give all zero).
CFormatRect FormatSize(std::int32_t nFormat, bool bVertical, std::int32_t nMultiplicity,
                       double dScale);
