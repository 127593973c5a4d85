#pragma once

// Tests of the host access run against the real host in this process. Each starts and ends
// with no document open in the host.

#include "main/entry/host/cda.h"
#include "main/entry/host/tests/hosttesting.h"

#include <gtest/gtest.h>

class CHostAccessTest : public ::testing::Test
{
protected:
    void SetUp() override { CloseAll(); }
    void TearDown() override { CloseAll(); }

    static Draxon::IApplication& App() { return TestHost(); }
    static void CloseAll() { CloseTestHostDocuments(); }
    static Draxon::IDocument* NewSheet() { return App().AddDocument(Draxon::EDocKind::Sheet); }
    static Draxon::IDrawingObject* Add(Draxon::IDocument* pDoc, Draxon::EObjType eType,
                                       std::vector<QPointF> points, double dRadius = 0)
    {
        Draxon::CObjectData d;
        d.eType = eType;
        d.points = std::move(points);
        d.dRadius = dRadius;
        if (eType == Draxon::EObjType::Text) {
            d.sText = "A";
            d.dHeight = 2.5;
        }
        return pDoc->AddObject(d);
    }
};
