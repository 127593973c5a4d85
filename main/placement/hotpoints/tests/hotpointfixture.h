#pragma once

// Hot-point objects handed out by the factory for objects on a sheet open in the real host, and
// driven as the host drives a drag.

#include "main/placement/creators/tests/creatorfixture.h"
#include "main/placement/hotpoints/libhpobject.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "platform/draxon/ilibhpobject.h"

#include <QString>

#include <algorithm>

class HotPointFixture : public CreatorFixture
{
protected:
    void SetUp() override
    {
        CreatorFixture::SetUp();
        RegisterSymbolHotPoints();
    }
    void TearDown() override
    {
        for (Draxon::ILibHPObject* pObject : m_Held)
            pObject->Release();
        m_Held.clear();
        CRuntimeInterfaceFactory::ForgetLastUGO();
        CreatorFixture::TearDown();
    }
    // The object the host gets for the host object of the model object; released at the end.
    Draxon::ILibHPObject* HotPoints(std::int32_t nTypeCode, const CMacroObject& object)
    {
        m_pDoc->SetCurrentObject(object.GetReference());
        auto* pObject = static_cast<Draxon::ILibHPObject*>(
            CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, nTypeCode).Create());
        if (pObject)
            m_Held.push_back(pObject);
        return pObject;
    }
    // The host lets the object go.
    void Release(Draxon::ILibHPObject* pObject)
    {
        m_Held.erase(std::remove(m_Held.begin(), m_Held.end(), pObject), m_Held.end());
        pObject->Release();
    }
    static CDPoint HotPoint(Draxon::ILibHPObject* pObject, std::int32_t nIndex)
    {
        Draxon::SHotPoint record;
        EXPECT_EQ(pObject->GetHotPoint(&record, nIndex), 1) << nIndex;
        return CDPoint(record.x, record.y);
    }
    static QString Hint(Draxon::ILibHPObject* pObject, std::int32_t nIndex)
    {
        const char* szHint = nullptr;
        if (pObject->GetHotPointHint(nIndex, &szHint) == 0 || !szHint)
            return QStringLiteral("<none>");
        return QString::fromUtf8(szHint);
    }
    // A drag of the handle through the points (the object's own coordinates), completed or
    // cancelled.
    static void Drag(Draxon::ILibHPObject* pObject, std::int32_t nIndex,
                     std::initializer_list<CDPoint> path, bool bAccept)
    {
        pObject->BeginHotPoint(nIndex);
        for (const CDPoint& to : path) {
            double xy[2] = {to.x, to.y};
            pObject->LibHotPnt_Set(xy, nIndex);
        }
        pObject->LibHotPnt_Complete(nIndex, bAccept ? 1 : 0);
    }
    static bool Near(const CDPoint& a, const CDPoint& b, double dTolerance = 1e-6)
    {
        return std::abs(a.x - b.x) < dTolerance && std::abs(a.y - b.y) < dTolerance;
    }
    static std::string Text(const CDPoint& p)
    {
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    }

    std::vector<Draxon::ILibHPObject*> m_Held;
};
