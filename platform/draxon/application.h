#pragma once

// The host application: the one document model of the process behind the three host
// libraries. Hands out references, keeps the open documents and the user's answers.

#include "platform/draxon/clipboard.h"
#include "platform/draxon/document.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/librarymanager.h"
#include "platform/draxon/linestylelibrary.h"
#include "platform/draxon/propertymanager.h"

#include "draxoncore_export.h"

#include <deque>
#include <unordered_map>

namespace Draxon {

class CPointRequest;

class DRAXONCORE_EXPORT CApplication final : public IApplication
{
public:
    // The application of this process.
    static CApplication& Instance();

    int DocumentCount() const override { return static_cast<int>(m_documents.size()); }
    IDocument* Document(int nIndex) override;
    IDocument* AddDocument(EDocKind eKind, bool bVisible = true) override;
    IDocument* OpenDocument(const QString& sPath, bool bVisible = true) override;
    IDocument* ActiveDocument() override { return m_pActive; }
    void SetActiveDocument(IDocument* pDocument) override;
    IHostObject* ObjectByReference(std::uint32_t nReference) override;
    QPointF RotatePoint(const QPointF& point, const QPointF& centre, double dAngle) const override;

    ILibraryManager& Libraries() override { return m_libraries; }
    IConnectionPoints& Events() override { return m_sinks; }
    IPropertyManager* PropertyManager() override { return &m_propertyManager; }
    // The host program is about to end (event 7); false when a listener objected.
    bool AnnounceQuit();
    // The line styles that libraries register (the 2D calls reach them).
    CLineStyleLibrary& LineStyles() { return m_lineStyles; }

    VXWin::HWnd MainWindow() const override { return m_hMainWindow; }
    void SetMainWindow(VXWin::HWnd hWnd) override { m_hMainWindow = hWnd; }
    CHostVersion Version() const override;

    VXWin::EMsgResult MessageBox(const QString& sText, const QString& sCaption,
                                 VXWin::EMsgButtons eButtons, VXWin::EMsgIcon eIcon) override;

    void SetPointSource(PointSource source) override { m_pointSource = std::move(source); }
    void QueuePointAnswer(std::optional<QPointF> answer) override;
    // A cursor move in the queue: the request that takes it next reports the move to its
    // listeners before it takes its answer.
    void QueueCursorMove(const QPointF& point);
    // The cursor moved to the sheet point while a request waits: the innermost one reports it.
    // False when no request waits.
    bool MoveCursor(const QPointF& point);
    QStringList Prompts() const override { return m_prompts; }
    // The host's text editor: given a text, the edited text, std::nullopt when cancelled. As
    // with points, the window sets a source and batch answers come from the queue; an empty
    // queue without a source cancels.
    using TextSource = std::function<std::optional<QString>(const QString&)>;
    void SetTextSource(TextSource source) { m_textSource = std::move(source); }
    void QueueTextAnswer(std::optional<QString> answer);

    bool EnableRedraw(bool bEnable) override;
    bool IsRedrawEnabled() const override { return m_bRedraw; }

    bool IsCommandEnabled(std::int32_t nCommand) const override;
    bool IsCommandOn(std::int32_t nCommand) const override;
    bool RunHostCommand(std::int32_t nCommand) override;
    void StopCommand() override { m_bCommandStopped = true; }

    void SetState(std::int32_t nState, std::int32_t nValue) override { m_states[nState] = nValue; }
    std::int32_t State(std::int32_t nState) const override;

    void StartStatusProgress(std::int32_t nMinimum, std::int32_t nMaximum, const QString& sText,
                             bool bReplaceText) override;
    void SetStatusProgress(std::int32_t nPos, const QString& sText, bool bReplaceText) override;
    void StopStatusProgress(const QString& sText, bool bReplaceText) override;
    SStatusProgress StatusProgress() const override { return m_statusProgress; }
    void SetStatusObserver(std::function<void()> observer) override
    {
        m_statusObserver = std::move(observer);
    }

    // For the model: references, the index of objects and attributes, point input.
    std::uint32_t NewReference() { return m_nNextReference++; }
    void RegisterObject(IHostObject* pObject) { m_objects[pObject->Reference()] = pObject; }
    void UnregisterObject(std::uint32_t nReference) { m_objects.erase(nReference); }
    void RegisterAttribute(std::uint32_t nAttribute, CDocument* pDocument)
    {
        m_attributeOwners[nAttribute] = pDocument;
    }
    void UnregisterAttribute(std::uint32_t nAttribute) { m_attributeOwners.erase(nAttribute); }
    // Room for a loaded document's objects and attributes in the indexes.
    void ReserveIndex(std::size_t nObjects, std::size_t nAttributes)
    {
        m_objects.reserve(m_objects.size() + nObjects);
        m_attributeOwners.reserve(m_attributeOwners.size() + nAttributes);
    }
    CDocument* DocumentOfAttribute(std::uint32_t nAttribute) const;
    bool AskPoint(const QString& sPrompt, QPointF& point);
    // The answer of one point request (null: a plain request without a process); cursor moves
    // queued before the answer go to the request first.
    std::optional<QPointF> WaitPoint(const QString& sPrompt, CPointRequest* pRequest);
    bool IsWaitingForPoint() const { return !m_waiting.empty(); }
    std::optional<QString> AskText(const QString& sText);
    // Called by CDocument::Close.
    void DocumentClosed(CDocument* pDocument);
    // The views learn here which part of a document must be drawn again (no area: all of it).
    using RedrawObserver = std::function<void(const CDocument&, const std::optional<QRectF>& area)>;
    void SetRedrawObserver(RedrawObserver observer) { m_redrawObserver = std::move(observer); }
    void ReportRedraw(const CDocument& document, const std::optional<QRectF>& area) const
    {
        if (m_redrawObserver)
            m_redrawObserver(document, area);
    }
    // The host's clipboard of drawing objects (copy, cut and paste).
    const std::vector<CClipObject>& Clipboard() const { return m_clipboard; }
    void SetClipboard(std::vector<CClipObject> objects) { m_clipboard = std::move(objects); }
    // The paste command with the offset of the pasted objects from where they were copied.
    bool Paste(const QPointF& offset);
    // Closes every document without saving and forgets prompts and point answers.
    void CloseAllDocuments();

private:
    CApplication() = default;
    CDocument* Insert(std::unique_ptr<CDocument> pDocument);
    // Makes the document active and the latest in the order of activation.
    CDocument* MakeActive(CDocument* pDocument);
    void StatusChanged(const QString& sText, bool bReplaceText);
    // The work of an enabled host command on the document; false when it did nothing.
    bool PerformCommand(std::int32_t nCommand, CDocument& document);

    std::vector<std::unique_ptr<CDocument>> m_documents;
    // Closed documents stay answerable (IsOpen() false) for pointers still held by callers.
    std::vector<std::unique_ptr<CDocument>> m_closed;
    CDocument* m_pActive = nullptr;
    // Open documents, the one activated last at the end: closing the active document activates
    // the one before it (a temporary document hands the activity back to its caller's document).
    std::vector<CDocument*> m_activations;
    std::unordered_map<std::uint32_t, IHostObject*> m_objects;
    std::unordered_map<std::uint32_t, CDocument*> m_attributeOwners;
    std::uint32_t m_nNextReference = 1;
    CLibraryManager m_libraries;
    CEventSinks m_sinks{{kApplicationEventIid}};
    CPropertyManager m_propertyManager;
    CLineStyleLibrary m_lineStyles;
    VXWin::HWnd m_hMainWindow = 0;
    PointSource m_pointSource;
    RedrawObserver m_redrawObserver;
    struct SPointAnswer
    {
        std::optional<QPointF> point;
        bool bCursorMove = false;
    };
    std::deque<SPointAnswer> m_pointAnswers;
    // The requests that wait, the innermost last (null: a plain request).
    std::vector<CPointRequest*> m_waiting;
    TextSource m_textSource;
    std::deque<std::optional<QString>> m_textAnswers;
    QStringList m_prompts;
    bool m_bRedraw = true;
    bool m_bGrid = false;
    bool m_bCommandStopped = false;
    std::vector<CClipObject> m_clipboard;
    QPointF m_pasteOffset;
    std::map<std::int32_t, std::int32_t> m_states;
    SStatusProgress m_statusProgress;
    std::function<void()> m_statusObserver;
};

} // namespace Draxon
