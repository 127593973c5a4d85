#include "main/items/container/commoncontainerpointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Two kinds of polymorphic objects, each with its own record after a kind byte.
class CShape : public CCommonContainerItemBase<CCommonContainerPointer<CShape*>>
{
public:
    explicit CShape(std::uint32_t nID) : m_nID(nID) {}
    virtual ~CShape() { s_destroyed.push_back(m_nID); }
    virtual void Save(omemstream& out) const = 0;

    static inline std::vector<std::uint32_t> s_destroyed;
    std::uint32_t m_nID;
};

class CDot : public CShape
{
public:
    using CShape::CShape;
    void Save(omemstream& out) const override
    {
        WriteValue(out, std::uint8_t(1));
        WriteValue(out, m_nID);
    }
};

class CBar : public CShape
{
public:
    CBar(std::uint32_t nID, double dLength) : CShape(nID), m_dLength(dLength) {}
    void Save(omemstream& out) const override
    {
        WriteValue(out, std::uint8_t(2));
        WriteValue(out, m_nID);
        WriteValue(out, m_dLength);
    }
    double m_dLength;
};

class CShapes : public CCommonContainerPointer<CShape*>
{
public:
    bool LoadItem(CProjectLoadStruct& ls) override
    {
        imemstream& in = ls.m_stream;
        std::uint8_t nKind = 0;
        std::uint32_t nID = 0;
        ReadValue(in, nKind);
        ReadValue(in, nID);
        double dLength = 0;
        if (nKind == 2)
            ReadValue(in, dLength);
        if (in.fail())
            return false;
        std::unique_ptr<CShape> pShape;
        if (nKind == 1)
            pShape = std::make_unique<CDot>(nID);
        else if (nKind == 2)
            pShape = std::make_unique<CBar>(nID, dLength);
        else
            return false;
        Add(std::move(pShape));
        return true;
    }
};

std::vector<std::uint32_t> idsOf(const CShapes& shapes)
{
    std::vector<std::uint32_t> ids;
    for (const auto& pShape : shapes)
        ids.push_back(pShape->m_nID);
    return ids;
}

class PointerContainer : public ::testing::Test
{
protected:
    void SetUp() override { CShape::s_destroyed.clear(); }
};

} // namespace

TEST_F(PointerContainer, OwnsItsObjects)
{
    {
        CShapes shapes;
        CShape* pDot = shapes.Add(std::make_unique<CDot>(1));
        shapes.Add(std::make_unique<CBar>(2, 1.5));
        shapes.Add(std::make_unique<CDot>(3));
        EXPECT_EQ(pDot->GetItemContainer(), &shapes);
        EXPECT_EQ(shapes.Add(nullptr), nullptr);
        EXPECT_EQ(shapes.GetCount(), 3u);

        shapes.Erase(std::next(shapes.begin()));
        EXPECT_EQ(CShape::s_destroyed, (std::vector<std::uint32_t>{2}));
        EXPECT_EQ(idsOf(shapes), (std::vector<std::uint32_t>{1, 3}));
    }
    // The rest go with the container, in list order.
    EXPECT_EQ(CShape::s_destroyed, (std::vector<std::uint32_t>{2, 1, 3}));
}

TEST_F(PointerContainer, SavesEachObjectsOwnRecordAndLoadsThemBack)
{
    CShapes shapes;
    shapes.Add(std::make_unique<CBar>(5, 2.0));
    shapes.Add(std::make_unique<CDot>(6));
    omemstream out;
    shapes.Save(out);
    EXPECT_EQ(out.bytes().toHex(), QByteArray("02000000"
                                              "02"
                                              "05000000"
                                              "0000000000000040"
                                              "01"
                                              "06000000"));

    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, nullptr);
    CShapes loaded;
    loaded.Add(std::make_unique<CDot>(1));
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(idsOf(loaded), (std::vector<std::uint32_t>{1, 5, 6}));
    const auto* pBar = dynamic_cast<const CBar*>(std::next(loaded.begin())->get());
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->m_dLength, 2.0);
}

TEST_F(PointerContainer, DamagedStreamsAreRefusedAndWhatTheyAppendedIsDestroyed)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::vector<std::uint32_t> destroyed;
    };
    const Case cases[] = {
        {"absurd count",
         QByteArray::fromHex("ffffffff"
                             "0107000000"),
         {}},
        {"second record cut",
         QByteArray::fromHex("02000000"
                             "0107000000"
                             "020800"),
         {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShape::s_destroyed.clear();
        CShapes shapes;
        shapes.Add(std::make_unique<CDot>(1));
        imemstream in(c.bytes);
        CProjectLoadStruct ls(in, 313, nullptr);
        EXPECT_FALSE(shapes.Load(ls));
        EXPECT_EQ(idsOf(shapes), (std::vector<std::uint32_t>{1}));
        EXPECT_EQ(CShape::s_destroyed, c.destroyed);
    }
}
