#include "main/symgraphics/colorfillobject.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/graphicstream.h"

#include <algorithm>

namespace {

// Kind and the two empty counts.
constexpr std::size_t kMinContourSize = 12;

} // namespace

CColorFillObject::CColorFillObject(const CColorFillObject& other) : COneTypeObject(other)
{
    for (const auto& p : other.m_contours)
        m_contours.push_back(p->Clone());
}

CColorFillObject& CColorFillObject::operator=(const CColorFillObject& other)
{
    if (this != &other) {
        CColorFillObject copy(other);
        COneTypeObject::operator=(copy);
        m_contours = std::move(copy.m_contours);
    }
    return *this;
}

std::unique_ptr<COneTypeObject> CColorFillObject::Clone() const
{
    return std::make_unique<CColorFillObject>(*this);
}

void CColorFillObject::WriteTail(omemstream& out) const
{
    WriteValue(out, static_cast<std::uint32_t>(m_contours.size()));
    for (const auto& p : m_contours) {
        WriteValue(out, p->GetKind());
        p->Write(out);
    }
}

bool CColorFillObject::ReadTail(imemstream& in, std::uint32_t)
{
    std::uint32_t nCount = 0;
    if (!VXSymGraphics::ReadCount(in, kMinContourSize, nCount))
        return false;
    m_contours.clear();
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nKind = 0;
        ReadValue(in, nKind);
        auto pContour = CreateContourObject(nKind);
        if (in.fail() || !pContour || !pContour->Read(in))
            return false;
        m_contours.push_back(std::move(pContour));
    }
    return true;
}

bool CColorFillObject::IsEqualTail(const COneTypeObject& other) const
{
    const auto& o = static_cast<const CColorFillObject&>(other);
    return std::equal(m_contours.begin(), m_contours.end(), o.m_contours.begin(),
                      o.m_contours.end(),
                      [](const auto& a, const auto& b) { return a->IsEqual(*b); });
}
