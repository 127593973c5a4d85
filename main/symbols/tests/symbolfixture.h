#pragma once

// A schematic symbol on a sheet of a real project, drawn from a description the fixture owns:
// a segment between its two clamps, clamp-number fields over both clamps, the designation and
// a user field.

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

inline const QUuid kSymbolGuid =
    QUuid::fromString(QStringLiteral("{1c2d3e4f-0000-4000-8000-00000000e3e3}"));

// A text field of the description at a point, drawn in the font "Описание".
inline void AddDescriptionField(CUGOE3Description& description, const QString& sName,
                                const QString& sMeaning, std::uint32_t nNumber, const CDPoint& at)
{
    auto pText = std::make_unique<CTextObject>();
    pText->SetAnchor(at);
    for (CTextPlacement& p : pText->m_placements)
        p.position = at;
    pText->m_font.m_sFontName = QStringLiteral("Описание");
    pText->m_font.m_dHeight = 3.5;
    CObjectParserE3& graphics = description.m_Graphics;
    if (!sMeaning.isEmpty())
        graphics.SetFieldValue(sName, sMeaning);
    graphics.SetFieldValue(*pText, sName);
    graphics.TextFields().back().nNumber = nNumber;
    graphics.AddObject(std::move(pText));
}

// A relay: a segment between its two clamps, clamp-number fields over both clamps, the
// designation and a user field.
inline void BuildRelayDescription(CUGOE3Description& description)
{
    description.SetGUID(kSymbolGuid);
    description.SetName(QStringLiteral("Реле"));
    auto pSegment = std::make_unique<CLineSegObject>();
    pSegment->m_points = {CDPoint(0, 0), CDPoint(10, 0)};
    description.m_Graphics.AddObject(std::move(pSegment));
    AddDescriptionField(description, QStringLiteral("З1"), QStringLiteral("Номер зажима"), 1,
                        CDPoint(0, 2));
    AddDescriptionField(description, QStringLiteral("З2"), QStringLiteral("Номер зажима"), 2,
                        CDPoint(10, 2));
    AddDescriptionField(description, QStringLiteral("БЦО"), QStringLiteral("БЦО аппарата"), 0,
                        CDPoint(5, 5));
    AddDescriptionField(description, QStringLiteral("Прим"), QString(), 0, CDPoint(5, -5));
    description.AddClampPoint(0, 0, 1);
    description.AddClampPoint(10, 0, 2);
    description.AddMechanicalPoint(5, 2, 7);
}

// The description cache keeps no descriptions yet: the symbol finds the fixture's own, and its
// clamp binding is the names the test gives it.
class CTestSymbol : public CUGOE3
{
public:
    CTestSymbol(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
                CUGOE3Container* pOwner, CUGOE3Description* pKnown)
        : CUGOE3(nID, pSheet, point, pOwner), m_pKnown(pKnown)
    {
    }
    CUGOE3Description* FindDescription(const QUuid& guid) override
    {
        return m_pKnown && m_pKnown->GetGUID() == guid ? m_pKnown : nullptr;
    }
    QStringList GetClampNames(std::int32_t nClamp) const override
    {
        const auto it = m_names.find(nClamp);
        return it != m_names.end() ? it->second : QStringList();
    }

    CUGOE3Description* m_pKnown;
    std::map<std::int32_t, QStringList> m_names;
};

class SymbolFixture : public ::testing::Test
{
protected:
    SymbolFixture()
    {
        m_pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 1")));
        m_owner.SetOwner(&m_project);
        BuildRelayDescription(m_description);
    }

    void AddField(const QString& sName, const QString& sMeaning, std::uint32_t nNumber,
                  const CDPoint& at)
    {
        AddDescriptionField(m_description, sName, sMeaning, nNumber, at);
    }

    std::unique_ptr<CTestSymbol> NewSymbol(std::uint32_t nID, const CDPoint& at,
                                           bool bDescribed = true)
    {
        auto pSymbol = std::make_unique<CTestSymbol>(nID, m_pSheet, at, &m_owner, &m_description);
        if (bDescribed)
            pSymbol->SetDescription(&m_description);
        return pSymbol;
    }

    // Loads the on-sheet record (bWhole: the schematic symbol's whole record) into a fresh
    // symbol; the bytes left over in remaining.
    std::unique_ptr<CTestSymbol> Load(const QByteArray& bytes, std::uint32_t nVersion, bool& bOk,
                                      std::size_t* pRemaining = nullptr,
                                      QStringList* pMessages = nullptr, bool bWhole = false)
    {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, nVersion, &m_project);
        auto pSymbol = NewSymbol(0, CDPoint(), false);
        bOk = bWhole ? pSymbol->Load(ls) : pSymbol->CUGOOnSheet::Load(ls);
        if (pRemaining)
            *pRemaining = in.remaining();
        if (pMessages)
            *pMessages = ls.m_messages;
        return pSymbol;
    }

    CProject m_project;
    CDocumentBase* m_pDocument = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CUGOE3Container m_owner;
    CUGOE3Description m_description;
};

inline bool SameTextPoints(const CTextPointRecords& a, const CTextPointRecords& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return p.id == q.id && p.point.x == q.point.x && p.point.y == q.point.y;
    });
}

inline QByteArray Bytes(const omemstream& out)
{
    return out.bytes();
}
