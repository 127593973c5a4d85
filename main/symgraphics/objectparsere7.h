#pragma once

// One view of an apparatus image (or a fastening template): its graphics, its index, its flag
// word, two base points with presence flags, a setting word, the names of its text fields and
// its zone.

#include "main/symgraphics/objectparserdb.h"
#include "main/symgraphics/polylineobject.h"

#include <QRectF>
#include <QStringList>

class CObjectParserE7 : public CObjectParserDB
{
public:
    // Bit 31: a view the system generated; bit 30: protected from removal.
    static constexpr std::uint32_t kGeneratedBit = 0x80000000u;
    static constexpr std::uint32_t kProtectedBit = 0x40000000u;

    explicit CObjectParserE7(std::uint32_t nView = 0) : m_nView(nView) {}
    CObjectParserE7(const CObjectParserE7& other);
    CObjectParserE7& operator=(const CObjectParserE7& other);

    // One clamp's image in a strip's composed view, and the clamp number its text fields are
    // tied to there.
    struct CComposedPart
    {
        const CObjectParserE7* pView = nullptr;
        std::uint32_t nNumber = 0;
    };

    // Makes the parser the strip's view of that code: the images of its clamps side by side, left
    // to right from x = 0, each centred on the x axis; the flag becomes the view's flag word.
    // False, and the parser left empty, when no image has graphics.
    static bool LoadFromApparatus(CObjectParserE7& parser, const std::vector<CComposedPart>& parts,
                                  std::uint32_t nView, std::int32_t nFlag);

    std::uint32_t GetViewKind() const { return m_nView; }
    bool IsGenerated() const { return (static_cast<std::uint32_t>(m_nFlags) & kGeneratedBit) != 0; }
    bool IsDrawn() const { return m_nFlags >= 0; }

    // Hides the primitive with the number; false when there is none.
    bool HideObject(std::uint32_t nId);
    // The first text item carrying the field name and not among the names to skip; the found
    // name joins the skip list.
    CTextItem* FindNamedTextField(const QString& sName, QStringList* pSkip = nullptr);
    // The box of every primitive except the texts; empty without one.
    QRectF GetGraphicsBox() const;
    // Gives a generated view the designation field when no text carries it yet; true when added.
    bool AddDesignationField(const QString& sFieldName);
    // Frees the zone; the host's attribute of its drawing object goes with RemoveZoneFromHost.
    void RemoveZone() { m_pZone.reset(); }

    void Clear() override;
    bool ReadOwnData(imemstream& in, std::uint32_t nVersion) override;
    void WriteOwnData(omemstream& out) const override;

    std::uint32_t m_nView;
    std::int32_t m_nFlags = 0;
    CDPoint m_base1;
    std::uint32_t m_nBase1Set = 0;
    CDPoint m_base2;
    std::uint32_t m_nBase2Set = 0;
    std::uint32_t m_nSetting = 0;
    QStringList m_names;
    std::unique_ptr<CPolylineObject> m_pZone;
};
