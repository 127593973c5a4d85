#include "main/symgraphics/objectparsere7.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/symgraphics/graphicstream.h"
#include "main/symgraphics/primitives.h"

#include <algorithm>

CObjectParserE7::CObjectParserE7(const CObjectParserE7& other)
    : CObjectParserDB(other), m_nView(other.m_nView), m_nFlags(other.m_nFlags),
      m_base1(other.m_base1), m_nBase1Set(other.m_nBase1Set), m_base2(other.m_base2),
      m_nBase2Set(other.m_nBase2Set), m_nSetting(other.m_nSetting), m_names(other.m_names),
      m_pZone(other.m_pZone ? std::make_unique<CPolylineObject>(*other.m_pZone) : nullptr)
{
}

CObjectParserE7& CObjectParserE7::operator=(const CObjectParserE7& other)
{
    if (this != &other) {
        CObjectParserE7 copy(other);
        CObjectParserDB::operator=(other);
        m_nView = copy.m_nView;
        m_nFlags = copy.m_nFlags;
        m_base1 = copy.m_base1;
        m_nBase1Set = copy.m_nBase1Set;
        m_base2 = copy.m_base2;
        m_nBase2Set = copy.m_nBase2Set;
        m_nSetting = copy.m_nSetting;
        m_names = copy.m_names;
        m_pZone = std::move(copy.m_pZone);
    }
    return *this;
}

bool CObjectParserE7::HideObject(std::uint32_t nId)
{
    COneTypeObject* p = FindObject(nId);
    if (p)
        MarkHidden(*p);
    return p != nullptr;
}

CTextItem* CObjectParserE7::FindNamedTextField(const QString& sName, QStringList* pSkip)
{
    if (pSkip && pSkip->contains(sName))
        return nullptr;
    for (CTextObject* pText : Texts())
        for (CTextLine& line : pText->m_lines)
            for (CTextItem& item : line)
                if (item.sFieldName == sName) {
                    if (pSkip)
                        pSkip->append(sName);
                    return &item;
                }
    return nullptr;
}

QRectF CObjectParserE7::GetGraphicsBox() const
{
    bool bAny = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto take = [&](const CDPoint& p) {
        x0 = bAny ? std::min(x0, p.x) : p.x;
        y0 = bAny ? std::min(y0, p.y) : p.y;
        x1 = bAny ? std::max(x1, p.x) : p.x;
        y1 = bAny ? std::max(y1, p.y) : p.y;
        bAny = true;
    };
    for (const COneTypeObject* p : Others()) {
        // Round kinds reach their radius around the centre.
        if ((p->GetType() == GO_CIRCLE || p->GetType() == GO_ARC) && !p->m_values.empty()) {
            const double r = p->m_values[0];
            take(p->m_points[0] - CDPoint(r, r));
            take(p->m_points[0] + CDPoint(r, r));
        } else if (const auto* pRect = dynamic_cast<const CRectangleObject*>(p)) {
            // A rectangle keeps one corner; its size is in its values.
            for (const CDPoint& pt : pRect->Corners())
                take(pt);
        } else {
            for (const CDPoint& pt : p->m_points)
                take(pt);
        }
    }
    return bAny ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
}

bool CObjectParserE7::AddDesignationField(const QString& sFieldName)
{
    if (!IsGenerated() || FindNamedTextField(sFieldName))
        return false;
    const QRectF box = GetGraphicsBox();
    auto pText = std::make_unique<CTextObject>();
    pText->SetAnchor(CDPoint(box.center().x(), box.bottom()));
    pText->m_lines = {{CTextItem{sFieldName, sFieldName}}};
    for (CTextPlacement& p : pText->m_placements) {
        p.position = pText->GetAnchor();
        p.nAlign = 1;
    }
    AddObject(std::move(pText));
    m_names.append(sFieldName);
    return true;
}

void CObjectParserE7::Clear()
{
    CObjectParserDB::Clear();
    m_names.clear();
    m_pZone.reset();
}

bool CObjectParserE7::ReadOwnData(imemstream& in, std::uint32_t nVersion)
{
    if (!CObjectParserDB::ReadOwnData(in, nVersion))
        return false;
    std::uint32_t nView = 0, nSet1 = 0, nSet2 = 0, nSetting = 0;
    std::int32_t nFlags = 0;
    CDPoint base1, base2;
    ReadValue(in, nView);
    if (nVersion >= VXSymGraphics::kE7FlagsVersion)
        ReadValue(in, nFlags);
    ReadCDPoint(in, base1);
    ReadValue(in, nSet1);
    ReadCDPoint(in, base2);
    ReadValue(in, nSet2);
    ReadValue(in, nSetting);
    std::uint32_t nNames = 0;
    if (!VXSymGraphics::ReadCount(in, 1, nNames))
        return false;
    QStringList names;
    for (std::uint32_t i = 0; i < nNames; ++i) {
        QString s;
        if (!VXSymGraphics::ReadText(in, s))
            return false;
        names.append(s);
    }
    std::uint8_t nHasZone = 0;
    ReadValue(in, nHasZone);
    if (in.fail() || nHasZone > 1)
        return false;
    std::unique_ptr<CPolylineObject> pZone;
    if (nHasZone) {
        pZone = std::make_unique<CPolylineObject>();
        if (!pZone->Read(in, nVersion))
            return false;
    }
    m_nView = nView;
    m_nFlags = nFlags;
    m_base1 = base1;
    m_nBase1Set = nSet1;
    m_base2 = base2;
    m_nBase2Set = nSet2;
    m_nSetting = nSetting;
    m_names = std::move(names);
    m_pZone = std::move(pZone);
    return true;
}

void CObjectParserE7::WriteOwnData(omemstream& out) const
{
    CObjectParserDB::WriteOwnData(out);
    WriteValue(out, m_nView);
    WriteValue(out, m_nFlags);
    WriteCDPoint(out, m_base1);
    WriteValue(out, m_nBase1Set);
    WriteCDPoint(out, m_base2);
    WriteValue(out, m_nBase2Set);
    WriteValue(out, m_nSetting);
    WriteValue(out, static_cast<std::uint32_t>(m_names.size()));
    for (const QString& s : m_names)
        WriteString(out, s);
    WriteValue(out, static_cast<std::uint8_t>(m_pZone ? 1 : 0));
    if (m_pZone)
        m_pZone->Write(out);
}
