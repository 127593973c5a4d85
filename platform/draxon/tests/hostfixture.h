#pragma once

// Every host test starts and ends with an application without documents.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <vector>

// Records the events it hears; answers as told.
class CRecordingSink final : public Draxon::IEventSink
{
public:
    struct SEvent
    {
        std::int32_t nDispId;
        QVariantList args;
    };
    bool Invoke(std::int32_t nDispId, const QVariantList& arguments) override
    {
        events.push_back({nDispId, arguments});
        if (onEvent)
            onEvent(arguments);
        return bAnswer;
    }
    std::vector<SEvent> events;
    std::function<void(const QVariantList&)> onEvent;
    bool bAnswer = true;
};

class CHostTest : public ::testing::Test
{
protected:
    void SetUp() override { Draxon::CApplication::Instance().CloseAllDocuments(); }
    void TearDown() override { Draxon::CApplication::Instance().CloseAllDocuments(); }

    Draxon::IApplication& App() { return Draxon::CApplication::Instance(); }
    Draxon::IDocument* NewSheet() { return App().AddDocument(Draxon::EDocKind::Sheet); }
    QString TempPath(const QString& sName) const { return m_dir.filePath(sName); }

    static Draxon::CObjectData Make(Draxon::EObjType eType, std::vector<QPointF> points,
                                    double dRadius = 0, QString sText = {}, double dHeight = 0)
    {
        Draxon::CObjectData d;
        d.eType = eType;
        d.points = std::move(points);
        d.dRadius = dRadius;
        d.sText = std::move(sText);
        d.dHeight = dHeight;
        return d;
    }

    QTemporaryDir m_dir;
};
