#pragma once

// The location-drawing views of an apparatus (or a terminal strip) as the component database
// stores them: up to six projection views (indices 1 to 6) and two fastening templates (7 rear,
// 8 front), with the two mounting flags and a picture of all views. A project holds the ones it
// uses in its view-description container.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/symgraphics/objectparsere7.h"
#include "main/symgraphics/pointpairrecord.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <list>

class CAE7DContainer;
namespace Draxon {
class IDocument;
}

// How a view is drawn into the host: the graphics request (with the group to make or draw into),
// whether a host view is made first, and the number of the view made.
struct CE7DrawContext
{
    CPointPairRecord request;
    bool bMakeView = false;
    std::int32_t nView = 0;
};

class CAppE7Description : public CCommonContainerItemBase<CAE7DContainer>
{
public:
    static constexpr std::uint32_t kVersion = 4;
    static constexpr std::uint32_t kRearFastening = 7;
    static constexpr std::uint32_t kFrontFastening = 8;

    CAppE7Description() = default;
    // Fresh copies of the views; the copy is in no container.
    CAppE7Description(const CAppE7Description& other);
    CAppE7Description& operator=(const CAppE7Description& other) { return Assign(other); }
    virtual ~CAppE7Description() = default;

    QUuid GetGUID() const { return m_guid; }
    // A stored description has its container re-key it first.
    virtual void SetGUID(const QUuid& guid);
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }
    const QByteArray& GetPicture() const { return m_Picture; }

    // The view of index 1 to 8; null for an absent view and any other index.
    CObjectParserE7* GetView(std::uint32_t nIndex) const;
    // A copy of the view under index 1 to 6 (main views) or 7 and 8 (fastening templates, whose
    // copy takes the index when it carries none); 0 when the index is out of range or taken.
    int AddView(const CObjectParserE7& view, std::uint32_t nIndex);
    int AddFasteningView(const CObjectParserE7& view, std::uint32_t nIndex);
    // Clears and removes the view of index 1 to 6, or 7 and 8; 0 when there is none.
    int RemoveView(std::uint32_t nIndex);
    int RemoveFasteningView(std::uint32_t nIndex);
    const std::list<CObjectParserE7>& GetMainViews() const { return m_Views; }
    const std::list<CObjectParserE7>& GetFasteningViews() const { return m_FasteningViews; }

    // 1 with the rear fastening template, plus 2 with the front one.
    int GetViewKind() const;
    // The name of main view 1 to 6, "Неопределенный вид" for any other index.
    static QString GetViewName(std::uint32_t nIndex);
    // Mode non-zero prefers the first base point, mode 0 the second; the other one when the
    // preferred is not set; (0, 0) without the view.
    CDPoint GetViewBasePoint(std::uint32_t nIndex, int nMode) const;
    // A main view that shows something: drawn by the user, or generated with a first object of
    // a non-zero size.
    bool IsViewUsable(std::uint32_t nIndex) const;
    static bool IsViewUsable(const CObjectParserE7* pView);

    // Same GUID, name and flags, the same drawn main views (generated ones are not compared) and
    // the same fastening templates.
    bool IsSame(const CAppE7Description& other) const;
    // Takes the other's GUID (re-keying), views, flags, name and picture.
    CAppE7Description& Assign(const CAppE7Description& other);
    // Takes over the other's GUID (without re-keying) and flags, and, view by view, its hidden
    // objects, the field names this view's texts carry, the base points, index, setting and flag
    // word.
    void MergeFrom(const CAppE7Description& other);
    void RemoveDuplicateObjects();

    // Versions 1 to 4. bFromDatabase: a record number of the oldest form is left to the caller.
    // A view whose index lies beyond 8 refuses the record.
    bool Load(imemstream& in, bool bFromDatabase);
    omemstream& Save(omemstream& out) const;

    // Draws the view of the index with the context: a host view first when asked (its number
    // goes to the context), then the graphics; nothing without the view.
    void DrawView(Draxon::IDocument* pDocument, CE7DrawContext& context, std::uint32_t nIndex);
    // Draws every drawn view into a temporary host document and keeps its picture; true when the
    // picture was replaced, or at once when one is held and bForce is false.
    bool BuildImage(bool bForce);
    // The same picture written to the file; false for an empty path, without a drawn view or
    // when the host cannot write it.
    bool SaveImageToFile(const QString& strPath);

    // The format version of the last record read.
    std::uint32_t m_nRecordVersion = kVersion;
    std::uint32_t m_bRailMounting = 0;
    std::uint32_t m_bPlugInMounting = 0;

private:
    using ViewList = std::list<CObjectParserE7>;

    // Enters every view under the index it carries (1 to 8), the later of two under one index.
    void RebuildTable();
    int Remove(ViewList& list, std::uint32_t nIndex);
    // Draws the drawn views into one new host view of the document; false when none was drawn.
    bool DrawAllViews(Draxon::IDocument* pDocument);

    QUuid m_guid;
    QString m_strName;
    QByteArray m_Picture;
    ViewList m_Views;
    ViewList m_FasteningViews;
    // Entry n points at the view of index n; entry 0 stays null.
    std::array<CObjectParserE7*, 9> m_Table{};
};
