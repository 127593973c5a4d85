#pragma once

// The host's point request of a 2D document: its process waits through the application (the
// window's clicks, the script's steps or the queue of answers) and raises the cursor events of
// the run; its phantom settings carry the phantom with the cursor.

#include "platform/draxon/eventsinks.h"
#include "platform/draxon/ipointrequest.h"

#include "draxoncore_export.h"

#include <QPointF>

namespace Draxon {

class CApplication;
class CDocument;

class DRAXONCORE_EXPORT CPointRequest final : public IPointRequest,
                                              private IPhantomSettings,
                                              private IProcess2D
{
public:
    // A document not shown in a window cannot take the user's points: its requests have no
    // interactive process.
    CPointRequest(CApplication& application, CDocument& document);
    ~CPointRequest() override;
    CPointRequest(const CPointRequest&) = delete;
    CPointRequest& operator=(const CPointRequest&) = delete;

    double X() const override { return m_point.x(); }
    double Y() const override { return m_point.y(); }
    IPhantomSettings* PhantomSettings() override { return this; }
    IProcess2D* Process() override { return m_bInteractive ? this : nullptr; }

    // The cursor moved to the sheet point while this request waits.
    void CursorMoved(const QPointF& point);

private:
    void SetKind(std::int32_t nKind) override { m_nKind = nKind; }
    std::int32_t Kind() const override { return m_nKind; }
    void SetScale(double dScale) override { m_dScale = dScale; }
    double Scale() const override { return m_dScale; }
    void SetPhantom(IDrawingObject* pObject) override;
    IDrawingObject* Phantom() override;
    bool Apply() override;

    std::uint32_t Advise(const QUuid& eventIid, IEventSink* pSink) override
    {
        return m_sinks.Advise(eventIid, pSink);
    }
    bool Unadvise(std::uint32_t nCookie) override { return m_sinks.Unadvise(nCookie); }
    void SetPrompt(const QString& sPrompt) override { m_sPrompt = sPrompt; }
    QString Prompt() const override { return m_sPrompt; }
    void SetPropertyManager(IPropertyManager* pManager) override { m_pPropertyManager = pManager; }
    IPropertyManager* PropertyManager() const override { return m_pPropertyManager; }
    bool ReadState() const override { return m_bRunSwitch; }
    bool EndState() const override { return m_bEnded; }
    void SetRunSwitch(bool bOn) override { m_bRunSwitch = bOn; }
    bool RunSwitch() const override { return m_bRunSwitch; }
    void SetSecondSwitch(bool bOn) override { m_bSecondSwitch = bOn; }
    bool SecondSwitch() const override { return m_bSecondSwitch; }
    void Run(bool bModal, std::int32_t nReserved, bool& bResult) override;
    bool IsCancelled() const override { return m_bCancelled; }

    void PlacePhantom(const QPointF& at);
    void Raise(const QPointF& at, bool bMoving);

    CApplication& m_application;
    CDocument& m_document;
    CEventSinks m_sinks{{kProcess2DEventIid}};
    QString m_sPrompt;
    IPropertyManager* m_pPropertyManager = nullptr;
    std::int32_t m_nKind = 0;
    double m_dScale = 1.0;
    std::uint32_t m_nPhantom = 0;
    QPointF m_phantomOrigin;
    QPointF m_point;
    QPointF m_cursor;
    bool m_bRunSwitch = false;
    bool m_bSecondSwitch = false;
    bool m_bEnded = false;
    bool m_bCancelled = false;
    bool m_bInteractive;
};

} // namespace Draxon
