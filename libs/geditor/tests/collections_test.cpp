#include "libs/geditor/linkobjects.h"
#include "libs/geditor/macro.h"
#include "libs/geditor/objects.h"
#include "libs/geditor/rectangle.h"
#include "libs/geditor/selobjects.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace VX_GEditor;

namespace {

// A rectangle that records its destruction, so that the tests see who deleted what.
class CCountedShape : public CGRectangle
{
public:
    CCountedShape(std::uint32_t id, std::multiset<std::uint32_t>& deleted)
        : CGRectangle(id, CRectObject{}), m_deleted(deleted)
    {
    }
    ~CCountedShape() override { m_deleted.insert(GetID()); }

private:
    std::multiset<std::uint32_t>& m_deleted;
};

class CollectionsTest : public ::testing::Test
{
protected:
    CCountedShape* Make(std::uint32_t id) { return new CCountedShape(id, m_deleted); }

    std::multiset<std::uint32_t> m_deleted;
};

std::vector<std::uint32_t> Walk(CGSelObjects& set)
{
    std::vector<std::uint32_t> ids;
    for (CGObject* obj = set.GetFirst(); obj; obj = set.GetNext()) {
        ids.push_back(obj->GetID());
    }
    return ids;
}

} // namespace

TEST_F(CollectionsTest, ListAddsInOrderAndCountsNulls)
{
    {
        CGObjects list;
        EXPECT_EQ(list.GetFirst(), nullptr);
        EXPECT_EQ(list.GetNext(), nullptr);
        EXPECT_EQ(list.Add(Make(5)), 0u);
        EXPECT_EQ(list.Add(nullptr), 1u);
        EXPECT_EQ(list.Add(Make(3)), 2u);
        EXPECT_EQ(list.GetCount(), 3u);
        EXPECT_EQ(list.GetAt(0)->GetID(), 5u);
        EXPECT_EQ(list.GetAt(1), nullptr);
        EXPECT_EQ(list.GetAt(list.GetCount()), nullptr);
        EXPECT_FALSE(list.DelAt(list.GetCount()));
        EXPECT_EQ(list.GetCount(), 3u);
        EXPECT_TRUE(list.DelAt(0));
        EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{5}));
    }
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{3, 5}));
}

TEST_F(CollectionsTest, RemovingTheCurrentEntryEndsTheWalk)
{
    CGObjects list;
    for (std::uint32_t id = 1; id <= 4; ++id) {
        list.Add(Make(id));
    }
    std::vector<std::uint32_t> seen;
    for (CGObject* obj = list.GetFirst(); obj; obj = list.GetNext()) {
        seen.push_back(obj->GetID());
        if (obj->GetID() == 2) {
            list.Detach(obj);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{2}));

    // Removing another entry keeps the walk going.
    seen.clear();
    for (CGObject* obj = list.GetFirst(); obj; obj = list.GetNext()) {
        seen.push_back(obj->GetID());
        if (obj->GetID() == 1) {
            list.DelAt(2);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3}));

    const CGObjects& readOnly = list;
    EXPECT_EQ(readOnly.GetFirst()->GetID(), 1u);
    EXPECT_EQ(readOnly.GetNext()->GetID(), 3u);
    EXPECT_EQ(readOnly.GetNext(), nullptr);
}

TEST_F(CollectionsTest, AssignedAndCopiedListsNeverDelete)
{
    CGObjects owner;
    owner.Add(Make(1));
    owner.Add(Make(2));
    {
        CGObjects target;
        target.Add(Make(9));
        target = owner;
        EXPECT_EQ(target.GetCount(), 2u);
        EXPECT_EQ(target.GetAt(1)->GetID(), 2u);
        // The target's former shape was its own, so it is gone, not lost.
        EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{9}));
        EXPECT_TRUE(target.DelAt(0));
        EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{9}));
        const CGObjects copy(owner);
        EXPECT_EQ(copy.GetCount(), 2u);
    }
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{9}));
    EXPECT_EQ(owner.GetCount(), 2u);
    owner.Clear();
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{1, 2, 9}));
}

TEST_F(CollectionsTest, SelectionKeyedByIdentifier)
{
    CGSelObjects selection;
    selection.Add(nullptr);
    selection.Add(Make(30));
    selection.Add(Make(10));
    selection.Add(Make(20));
    EXPECT_EQ(Walk(selection), (std::vector<std::uint32_t>{10, 20, 30}));
    EXPECT_EQ(selection.GetAt(1)->GetID(), 20u);
    EXPECT_EQ(selection.Find(30)->GetID(), 30u);
    EXPECT_EQ(selection.Find(40), nullptr);

    // A second shape under a stored identifier replaces it; the owning set deletes the old one.
    CCountedShape* stored = static_cast<CCountedShape*>(selection.Find(20));
    CCountedShape* twin = Make(20);
    EXPECT_FALSE(selection.Detach(twin));
    selection.Add(twin);
    EXPECT_EQ(selection.GetCount(), 3u);
    EXPECT_EQ(selection.Find(20), twin);
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{20}));
    (void)stored;

    // The very shape already held stays intact.
    selection.Add(twin);
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{20}));
    EXPECT_EQ(selection.Find(20), twin);

    // Detach never deletes.
    EXPECT_TRUE(selection.Detach(twin));
    EXPECT_EQ(m_deleted.count(20), 1u);
    selection.Add(twin);

    // Removing the current entry ends the walk.
    std::vector<std::uint32_t> seen;
    for (CGObject* obj = selection.GetFirst(); obj; obj = selection.GetNext()) {
        seen.push_back(obj->GetID());
        if (obj->GetID() == 10) {
            EXPECT_TRUE(selection.DelAt(0));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{10}));
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{10, 20}));
    EXPECT_FALSE(selection.DelAt(5));

    selection.Clear();
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{10, 20, 20, 30}));
    EXPECT_TRUE(selection.IsEmpty());
}

TEST_F(CollectionsTest, EditorPatternDeletesEachShapeOnce)
{
    // The list owns; the selection refers to the same shapes and is emptied first.
    CGObjects all;
    CGSelObjects selection;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        CGObject* shape = Make(id);
        all.Add(shape);
        selection.Add(shape);
    }
    const CGSelObjects copy(selection);
    selection.DetachAll();
    all.Clear();
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(selection.GetCount(), 0u);
}

TEST_F(CollectionsTest, LinksKeepTheFirstHitCode)
{
    CGRectangle a(4, CRectObject{});
    CGRectangle b(2, CRectObject{});
    CGLinkObjects links;
    links.Add(nullptr, 1);
    links.Add(&a, 10);
    links.Add(&a, 11);
    links.Add(&b, 1);
    EXPECT_EQ(links.GetCount(), 2u);
    EXPECT_EQ(links.Find(4)->GetHitTest(), 10);
    links.Find(4)->SetHitTest(1);
    EXPECT_EQ(links.Find(4)->GetHitTest(), 1);
    EXPECT_EQ(links.Find(7), nullptr);

    CGLinkObject* first = links.GetFirst();
    EXPECT_EQ(&first->GetGObject(), &b);
    EXPECT_TRUE(links.Detach(first));
    EXPECT_EQ(links.GetNext(), nullptr);
    CGLinkObject stranger(b, 1);
    EXPECT_FALSE(links.Detach(&stranger));
    links.Clear();
    EXPECT_TRUE(links.IsEmpty());
}

namespace {

// The group shape stays abstract; this completes it only to hold members.
class CMacroUnderTest : public CGMacro
{
public:
    void Draw(QPainter*, const CRectObject&, long, COLORREF) override {}
    void Draw(QPainter*, long, double, COLORREF) override {}
    void DrawSelection(QPainter*, const CRectObject&) override {}
    CRect GetRectMarker(unsigned long, const CRectObject&) const override { return {}; }
    bool HitInRect(const CRectObject&, double) const override { return false; }
    CRectObject GetRect(double, const CPoint&, const CPoint&, CSize, long*) const override
    {
        return {};
    }
    const CRectObject& GetRect() const override { return m_rect; }
    CRectObject CalcRectScale(CRectObject rect, double) const override { return rect; }
    void SetRect(const CRectObject& rect) override { m_rect = rect; }
    void DrawTrackerRect(QPainter*, const CRectObject&) override {}
    CRectObject GetRectHook(unsigned long, const CRectObject&) const override { return {}; }
    bool RecalcRect(QPainter*, const QString&) override { return false; }
    CSize GetMinSizes() override { return {}; }

private:
    CRectObject m_rect;
};

} // namespace

TEST_F(CollectionsTest, GroupIsNeverHitAndOwnsItsMembers)
{
    {
        CMacroUnderTest group;
        group.Add(Make(1));
        group.Add(Make(2));
        EXPECT_EQ(group.GetKind(), GK_MACRO);
        EXPECT_EQ(group.HitTest({0, 0}, 1.0), HT_NONE);
        const CMacroUnderTest copy(group);
        EXPECT_EQ(copy.GetCount(), 2u);
    }
    EXPECT_EQ(m_deleted, (std::multiset<std::uint32_t>{1, 2}));
}
