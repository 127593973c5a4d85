#include "bracket.h"

#include <QTransform>

#include <algorithm>
#include <memory>
#include <vector>

namespace DraxonTest {

using namespace Draxon;

namespace {

CObjectData Segment(QPointF a, QPointF b)
{
    CObjectData data;
    data.eType = EObjType::Segment;
    data.points = {a, b};
    return data;
}

class CBracketHotPoints final : public ILibHPObject
{
public:
    explicit CBracketHotPoints(IDrawingObject& bracket) : m_bracket(bracket) {}

    std::int32_t QueryInterface(const QUuid& iid, void** ppObject) override
    {
        *ppObject = iid == kLibHPObjectIid ? this : nullptr;
        if (!*ppObject)
            return kENoInterface;
        AddRef();
        return kSOk;
    }
    std::uint32_t AddRef() override { return ++m_nCount; }
    std::uint32_t Release() override;
    std::int32_t BeginHotPoint(std::int32_t) override
    {
        m_bBegun = true;
        m_placement = m_bracket.Data();
        m_upright = Upright().Data();
        return 0;
    }
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override
    {
        if (!m_bBegun)
            BeginHotPoint(nIndex);
        m_bBegun = false;
        if (!nAccept) {
            m_bracket.SetData(m_placement);
            Upright().SetData(m_upright);
            m_bracket.Update();
        }
        return 0;
    }
    std::int32_t GetHotPoint(SHotPoint* pPoint, std::int32_t nIndex) override
    {
        if (!pPoint)
            return 1;
        if (nIndex == 0) {
            pPoint->x = pPoint->y = 0;
            pPoint->szHint = "0";
        } else if (nIndex == 1) {
            const QPointF end = Upright().Data().points[1];
            pPoint->x = end.x();
            pPoint->y = end.y();
            pPoint->szHint = "";
        } else {
            return 0;
        }
        return 1;
    }
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override
    {
        if (nIndex == 0) {
            CObjectData data = m_bracket.Data();
            QTransform turn;
            turn.rotate(data.dAngle);
            data.points[0] += turn.map(QPointF(pXY[0], pXY[1]));
            m_bracket.SetData(data);
        } else {
            if (pXY[0] < 0)
                return 0;
            CObjectData data = Upright().Data();
            data.points[1] = QPointF(pXY[0], pXY[1]);
            Upright().SetData(data);
        }
        m_bracket.Update();
        return 1;
    }
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override
    {
        if (nIndex != 0 && nIndex != 1)
            return 0;
        *pszHint = nIndex == 0 ? "Точка вставки" : "Конец уголка";
        return 1;
    }
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override { return 0; }
    void FlushDocumentRefresh() override {}

private:
    IDrawingObject& Upright() { return *m_bracket.Children().at(1); }

    IDrawingObject& m_bracket;
    std::uint32_t m_nCount = 0;
    bool m_bBegun = false;
    CObjectData m_placement;
    CObjectData m_upright;
};

// The objects the host holds; the last Release takes one out.
std::vector<std::unique_ptr<CBracketHotPoints>>& Live()
{
    static std::vector<std::unique_ptr<CBracketHotPoints>> objects;
    return objects;
}

std::uint32_t CBracketHotPoints::Release()
{
    const std::uint32_t nCount = --m_nCount;
    if (nCount == 0)
        std::erase_if(Live(), [this](const auto& pObject) { return pObject.get() == this; });
    return nCount;
}

} // namespace

void AddBracket(IDocument& document, const QPointF& at, const QString& sLibrary)
{
    CObjectData data;
    data.eType = EObjType::Macro;
    data.points = {at};
    data.sText = QStringLiteral("Уголок");
    data.sLibrary = sLibrary;
    data.props = {kBracketType, 1, 1, 1};
    IDrawingObject* pBracket = document.AddObject(data);
    document.AddObject(Segment({0, 0}, {20, 0}), pBracket);
    document.AddObject(Segment({20, 0}, {20, 10}), pBracket);
    pBracket->Update();
}

ILibHPObject* NewBracketHotPoints(IDocument& document)
{
    IDrawingObject* pObject = document.Object(document.CurrentObject());
    if (!pObject || pObject->Type() != EObjType::Macro || pObject->Data().props[0] != kBracketType)
        return nullptr;
    CBracketHotPoints* pHotPoints =
        Live().emplace_back(std::make_unique<CBracketHotPoints>(*pObject)).get();
    pHotPoints->AddRef();
    return pHotPoints;
}

int LiveBracketHotPoints()
{
    return static_cast<int>(Live().size());
}

} // namespace DraxonTest
