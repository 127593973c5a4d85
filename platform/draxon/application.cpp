#include "platform/draxon/application.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/documentfile.h"
#include "platform/draxon/pointrequest.h"

#include <QFileInfo>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace Draxon {

CApplication& CApplication::Instance()
{
    static CApplication application;
    return application;
}

IDocument* CApplication::Document(int nIndex)
{
    if (nIndex < 0 || nIndex >= DocumentCount())
        return nullptr;
    return m_documents[static_cast<std::size_t>(nIndex)].get();
}

CDocument* CApplication::Insert(std::unique_ptr<CDocument> pDocument)
{
    pDocument->Register();
    m_documents.push_back(std::move(pDocument));
    return MakeActive(m_documents.back().get());
}

CDocument* CApplication::MakeActive(CDocument* pDocument)
{
    std::erase(m_activations, pDocument);
    m_activations.push_back(pDocument);
    m_pActive = pDocument;
    return pDocument;
}

IDocument* CApplication::AddDocument(EDocKind eKind, bool bVisible)
{
    auto pDocument = std::make_unique<CDocument>(this, NewReference(), eKind);
    pDocument->SetVisible(bVisible);
    CDocument* pNew = Insert(std::move(pDocument));
    m_sinks.Fire(kApplicationEventIid, 1,
                 {QVariant::fromValue<IDocument*>(pNew), std::int32_t(pNew->Kind())});
    return pNew;
}

IDocument* CApplication::OpenDocument(const QString& sPath, bool bVisible)
{
    const QString sAbsolute = QFileInfo(sPath).absoluteFilePath();
    for (auto& pDocument : m_documents)
        if (pDocument->PathName() == sAbsolute)
            return MakeActive(pDocument.get());
    std::unique_ptr<CDocument> pDocument = CDocumentFile::Load(*this, sAbsolute);
    pDocument->SetVisible(bVisible);
    CDocument* pOpened = Insert(std::move(pDocument));
    m_sinks.Fire(kApplicationEventIid, 3,
                 {QVariant::fromValue<IDocument*>(pOpened), std::int32_t(pOpened->Kind())});
    return pOpened;
}

void CApplication::SetActiveDocument(IDocument* pDocument)
{
    if (!pDocument) {
        m_pActive = nullptr;
        return;
    }
    for (auto& p : m_documents)
        if (p.get() == pDocument) {
            MakeActive(p.get());
            return;
        }
    throw CVXError(errHostArgument, QStringLiteral("Документ не открыт"));
}

IHostObject* CApplication::ObjectByReference(std::uint32_t nReference)
{
    auto it = m_objects.find(nReference);
    return it == m_objects.end() ? nullptr : it->second;
}

QPointF CApplication::RotatePoint(const QPointF& point, const QPointF& centre, double dAngle) const
{
    // The view transforms turn the same way, so a point turned here lands where a view puts it.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(dAngle);
    t.translate(-centre.x(), -centre.y());
    return t.map(point);
}

CHostVersion CApplication::Version() const
{
    return CHostVersion{17, 0, 1, 1};
}

VXWin::EMsgResult CApplication::MessageBox(const QString& sText, const QString& sCaption,
                                           VXWin::EMsgButtons eButtons, VXWin::EMsgIcon eIcon)
{
    return VXWin::CMessageBoxService::Show(sText, sCaption, eButtons, eIcon, 0, m_hMainWindow);
}

void CApplication::QueuePointAnswer(std::optional<QPointF> answer)
{
    m_pointAnswers.push_back({answer, false});
}

void CApplication::QueueCursorMove(const QPointF& point)
{
    m_pointAnswers.push_back({point, true});
}

bool CApplication::MoveCursor(const QPointF& point)
{
    if (m_waiting.empty())
        return false;
    if (CPointRequest* pRequest = m_waiting.back())
        pRequest->CursorMoved(point);
    return true;
}

bool CApplication::AskPoint(const QString& sPrompt, QPointF& point)
{
    const std::optional<QPointF> answer = WaitPoint(sPrompt, nullptr);
    if (!answer)
        return false;
    point = *answer;
    return true;
}

std::optional<QPointF> CApplication::WaitPoint(const QString& sPrompt, CPointRequest* pRequest)
{
    m_prompts.append(sPrompt);
    m_waiting.push_back(pRequest);
    // The request leaves the waiting ones also when a listener of its cursor moves fails.
    struct SLeave
    {
        std::vector<CPointRequest*>& waiting;
        ~SLeave() { waiting.pop_back(); }
    } leave{m_waiting};
    while (!m_pointAnswers.empty() && m_pointAnswers.front().bCursorMove) {
        const QPointF cursor = *m_pointAnswers.front().point;
        m_pointAnswers.pop_front();
        MoveCursor(cursor);
    }
    if (!m_pointAnswers.empty()) {
        const std::optional<QPointF> answer = m_pointAnswers.front().point;
        m_pointAnswers.pop_front();
        return answer;
    }
    return m_pointSource ? m_pointSource(sPrompt) : std::nullopt;
}

void CApplication::QueueTextAnswer(std::optional<QString> answer)
{
    m_textAnswers.push_back(std::move(answer));
}

std::optional<QString> CApplication::AskText(const QString& sText)
{
    if (!m_textAnswers.empty()) {
        std::optional<QString> answer = std::move(m_textAnswers.front());
        m_textAnswers.pop_front();
        return answer;
    }
    return m_textSource ? m_textSource(sText) : std::nullopt;
}

bool CApplication::EnableRedraw(bool bEnable)
{
    const bool bPrevious = m_bRedraw;
    m_bRedraw = bEnable;
    return bPrevious;
}

std::int32_t CApplication::State(std::int32_t nState) const
{
    auto it = m_states.find(nState);
    return it == m_states.end() ? 0 : it->second;
}

CDocument* CApplication::DocumentOfAttribute(std::uint32_t nAttribute) const
{
    auto it = m_attributeOwners.find(nAttribute);
    return it == m_attributeOwners.end() ? nullptr : it->second;
}

void CApplication::DocumentClosed(CDocument* pDocument)
{
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [&](const auto& p) { return p.get() == pDocument; });
    if (it == m_documents.end())
        return;
    m_closed.push_back(std::move(*it));
    m_documents.erase(it);
    std::erase(m_activations, pDocument);
    if (m_pActive == pDocument)
        m_pActive = m_activations.empty() ? nullptr : m_activations.back();
}

bool CApplication::AnnounceQuit()
{
    return m_sinks.Fire(kApplicationEventIid, 7, {});
}

void CApplication::CloseAllDocuments()
{
    if (!m_documents.empty())
        m_sinks.Fire(kApplicationEventIid, 6, {std::int32_t(m_documents.size())});
    m_propertyManager.Clear();
    while (!m_documents.empty()) {
        // Quitting closes every document, one a command waits in too.
        m_pActive = nullptr;
        m_documents.back()->Close();
    }
    m_closed.clear();
    m_pointAnswers.clear();
    m_prompts.clear();
    m_pointSource = nullptr;
    m_textAnswers.clear();
    m_textSource = nullptr;
    m_bRedraw = true;
    m_states.clear();
    m_bCommandStopped = false;
    m_clipboard.clear();
    m_statusProgress = SStatusProgress();
}

void CApplication::StartStatusProgress(std::int32_t nMinimum, std::int32_t nMaximum,
                                       const QString& sText, bool bReplaceText)
{
    m_statusProgress.bShown = true;
    m_statusProgress.nMinimum = nMinimum;
    m_statusProgress.nMaximum = std::max(nMinimum, nMaximum);
    m_statusProgress.nPos = nMinimum;
    StatusChanged(sText, bReplaceText);
}

void CApplication::SetStatusProgress(std::int32_t nPos, const QString& sText, bool bReplaceText)
{
    if (!m_statusProgress.bShown)
        return;
    m_statusProgress.nPos = std::clamp(nPos, m_statusProgress.nMinimum, m_statusProgress.nMaximum);
    StatusChanged(sText, bReplaceText);
}

void CApplication::StopStatusProgress(const QString& sText, bool bReplaceText)
{
    m_statusProgress.bShown = false;
    StatusChanged(sText, bReplaceText);
}

void CApplication::StatusChanged(const QString& sText, bool bReplaceText)
{
    if (bReplaceText || !sText.isEmpty())
        m_statusProgress.sText = sText;
    if (m_statusObserver)
        m_statusObserver();
}

namespace {

constexpr std::int32_t kGridCommand = 35746;

} // namespace

bool CApplication::IsCommandEnabled(std::int32_t nCommand) const
{
    if (!m_pActive)
        return false;
    const bool bGraphic =
        m_pActive->Kind() == EDocKind::Sheet || m_pActive->Kind() == EDocKind::Fragment;
    switch (nCommand) {
    case kGridCommand: // the grid belongs to the windows of 2D documents
        return bGraphic;
    case kHostCommandClose:
        return true;
    case kHostCommandSave:
        return !m_pActive->PathName().isEmpty();
    case kHostCommandDelete:
    case kHostCommandCopy:
    case kHostCommandCut:
        return bGraphic && !m_pActive->Selection().empty();
    case kHostCommandPaste:
        return bGraphic && !m_clipboard.empty();
    default:
        return false;
    }
}

bool CApplication::IsCommandOn(std::int32_t nCommand) const
{
    return nCommand == kGridCommand && m_bGrid;
}

bool CApplication::RunHostCommand(std::int32_t nCommand)
{
    if (!IsCommandEnabled(nCommand))
        return false;
    CDocument* pDocument = m_pActive;
    m_bCommandStopped = false;
    pDocument->FireDocumentEvent(9, {nCommand});
    const bool bDone =
        !std::exchange(m_bCommandStopped, false) && PerformCommand(nCommand, *pDocument);
    // A closed document has no listeners left to tell.
    if (pDocument->IsOpen())
        pDocument->FireDocumentEvent(10, {nCommand});
    return bDone;
}

bool CApplication::Paste(const QPointF& offset)
{
    m_pasteOffset = offset;
    const bool bPasted = RunHostCommand(kHostCommandPaste);
    m_pasteOffset = QPointF();
    return bPasted;
}

bool CApplication::PerformCommand(std::int32_t nCommand, CDocument& document)
{
    switch (nCommand) {
    case kGridCommand:
        m_bGrid = !m_bGrid;
        return true;
    case kHostCommandClose:
        return document.RequestClose();
    case kHostCommandSave:
        document.Save();
        return true;
    case kHostCommandDelete:
        return document.DeleteSelected() > 0;
    case kHostCommandCopy:
        return document.CopySelected() > 0;
    case kHostCommandCut:
        return document.CopySelected() > 0 && document.DeleteSelected() > 0;
    case kHostCommandPaste:
        return document.PasteClipboard(m_pasteOffset) > 0;
    default:
        return false;
    }
}

} // namespace Draxon
