#include "main/symgraphics/objectparser.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/colorfillobject.h"
#include "main/symgraphics/graphicstream.h"
#include "main/symgraphics/polylineobject.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"

#include <algorithm>

namespace {

// Type code and the smallest primitive record: flag, number, style, colour, hidden and two
// empty counts.
constexpr std::size_t kMinPrimitiveSize = 4 + 1 + 4 + 4 + 4 + 1 + 4 + 4;

} // namespace

CObjectParser::CObjectParser(const CObjectParser& other) : m_nNextId(other.m_nNextId)
{
    for (const auto& p : other.m_objects)
        m_objects.push_back(p->Clone());
    Reindex();
}

CObjectParser& CObjectParser::operator=(const CObjectParser& other)
{
    if (this != &other) {
        std::vector<std::unique_ptr<COneTypeObject>> objects;
        for (const auto& p : other.m_objects)
            objects.push_back(p->Clone());
        m_objects = std::move(objects);
        m_nNextId = other.m_nNextId;
        Reindex();
    }
    return *this;
}

void CObjectParser::Index(COneTypeObject* pObject)
{
    if (pObject->GetType() == GO_TEXT)
        m_texts.push_back(static_cast<CTextObject*>(pObject));
    else
        m_others.push_back(pObject);
    if (pObject->m_nFlag != 0)
        m_flagged.push_back(pObject);
    if (pObject->GetType() == GO_HATCH)
        static_cast<CHatchObject*>(pObject)->SetParser(this);
}

void CObjectParser::Reindex()
{
    m_texts.clear();
    m_others.clear();
    m_flagged.clear();
    for (const auto& p : m_objects)
        Index(p.get());
}

void CObjectParser::AddObject(std::unique_ptr<COneTypeObject> pObject)
{
    if (pObject->m_nId == 0)
        pObject->m_nId = ++m_nNextId;
    else
        m_nNextId = std::max(m_nNextId, pObject->m_nId);
    Index(pObject.get());
    m_objects.push_back(std::move(pObject));
}

COneTypeObject* CObjectParser::FindObject(std::uint32_t nId) const
{
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [nId](const auto& p) { return p->m_nId == nId; });
    return it == m_objects.end() ? nullptr : it->get();
}

void CObjectParser::RemoveDuplicateObjects()
{
    std::vector<std::unique_ptr<COneTypeObject>> kept;
    for (auto& p : m_objects) {
        // Equal primitives are of one kind, so only those of the same kind are compared.
        const bool bDuplicate = std::any_of(kept.begin(), kept.end(), [&](const auto& q) {
            return q->GetType() == p->GetType() && q->IsEqual(*p);
        });
        if (!bDuplicate)
            kept.push_back(std::move(p));
    }
    m_objects = std::move(kept);
    Reindex();
}

void CObjectParser::Clear()
{
    m_objects.clear();
    m_nNextId = 0;
    Reindex();
}

bool CObjectParser::IsEqual(const CObjectParser& other) const
{
    if (!std::equal(m_objects.begin(), m_objects.end(), other.m_objects.begin(),
                    other.m_objects.end(),
                    [](const auto& a, const auto& b) { return a->IsEqual(*b); }))
        return false;
    omemstream mine, theirs;
    WriteOwnData(mine);
    other.WriteOwnData(theirs);
    return mine.bytes() == theirs.bytes();
}

bool CObjectParser::IsCompatible(const CObjectParser&) const
{
    return true;
}

void CObjectParser::Save(omemstream& out) const
{
    WriteValue(out, VXSymGraphics::kParserVersion);
    WriteValue(out, static_cast<std::uint32_t>(m_objects.size()));
    for (const auto& p : m_objects) {
        WriteValue(out, p->GetType());
        p->Write(out);
    }
    WriteOwnData(out);
}

bool ReadGraphicObject(CObjectParser& parser, imemstream& in)
{
    std::uint32_t nVersion = 0;
    ReadValue(in, nVersion);
    if (in.fail() || nVersion == 0 || nVersion > VXSymGraphics::kParserVersion)
        return false;
    std::uint32_t nCount = 0;
    if (!VXSymGraphics::ReadCount(in, kMinPrimitiveSize, nCount))
        return false;
    parser.Reserve(nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nType = 0;
        ReadValue(in, nType);
        auto pObject = CreateGraphicObject(&parser, nType);
        if (in.fail() || !pObject || !pObject->Read(in, nVersion))
            return false;
        parser.AddObject(std::move(pObject));
    }
    return parser.ReadOwnData(in, nVersion);
}

std::unique_ptr<COneTypeObject> CreateGraphicObject(CObjectParser* pParser, std::uint32_t nType)
{
    switch (nType) {
    case GO_LINESEG:
        return std::make_unique<CLineSegObject>();
    case GO_CIRCLE:
        return std::make_unique<CCircleObject>();
    case GO_ARC:
        return std::make_unique<CArcObject>();
    case GO_TEXT:
        return std::make_unique<CTextObject>();
    case GO_POINT:
        return std::make_unique<CPointObject>();
    case GO_HATCH:
        return std::make_unique<CHatchObject>(pParser);
    case GO_BEZIER:
        return std::make_unique<CBezierObject>();
    case GO_LDIM:
        return std::make_unique<CLdimObject>();
    case GO_POLYLINE:
        return std::make_unique<CPolylineObject>();
    case GO_ELLIPSE:
        return std::make_unique<CEllipseObject>();
    case GO_NURBS:
    case GO_NURBS_BYPOINTS:
    case GO_NURBS_CLOSED:
        return std::make_unique<CNurbsObject>(nType);
    case GO_ELLIPSEARC:
        return std::make_unique<CEllipseArcObject>();
    case GO_RECTANGLE:
        return std::make_unique<CRectangleObject>();
    case GO_REGULARPOLYGON:
        return std::make_unique<CRegularpolygonObject>();
    case GO_COLORFILL:
        return std::make_unique<CColorFillObject>();
    case GO_CENTREMARKER:
        return std::make_unique<CCentreMarkerObject>();
    default:
        return nullptr;
    }
}

std::uint32_t GetObjectKind(const COneTypeObject& object)
{
    return object.GetType();
}

bool GetObjectPlacementEx(const COneTypeObject& object, double& dHeight, double& dWidth)
{
    if (object.GetType() == GO_RECTANGLE) {
        const auto& r = static_cast<const CRectangleObject&>(object);
        dHeight = r.GetHeight();
        dWidth = r.GetWidth();
        return true;
    }
    if (object.GetType() == GO_CIRCLE) {
        dHeight = dWidth = static_cast<const CCircleObject&>(object).GetRadius();
        return true;
    }
    return false;
}
