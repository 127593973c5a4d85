#include "platform/draxon/program/script.h"

#include "platform/core/printable.h"
#include "platform/core/vxerror.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>

#include <cmath>
#include <map>

namespace Draxon {

namespace {

constexpr qint64 kMaxScriptSize = 16 << 20;

const std::map<QString, EStep>& StepNames()
{
    static const std::map<QString, EStep> names{
        {"command", EStep::Command},   {"point", EStep::Point},         {"escape", EStep::Escape},
        {"answer", EStep::Answer},     {"dialog", EStep::Dialog},       {"new", EStep::New},
        {"open", EStep::Open},         {"save", EStep::Save},           {"close", EStep::Close},
        {"render", EStep::Render},     {"click", EStep::Click},         {"select", EStep::Select},
        {"key", EStep::Key},           {"window", EStep::Window},       {"cursor", EStep::Cursor},
        {"property", EStep::Property}, {"specpoint", EStep::SpecPoint}, {"drag", EStep::Drag},
        {"release", EStep::Release},   {"stamp", EStep::Stamp},         {"layout", EStep::Layout},
        {"polyline", EStep::Polyline}, {"rectangle", EStep::Rectangle},
        {"move", EStep::Move},         {"mirror", EStep::Mirror},       {"copy", EStep::Copy},
        {"cut", EStep::Cut},           {"paste", EStep::Paste},
    };
    return names;
}

const std::map<QString, VXWin::EMsgResult>& AnswerNames()
{
    using VXWin::EMsgResult;
    static const std::map<QString, EMsgResult> names{
        {"ok", EMsgResult::Ok},       {"cancel", EMsgResult::Cancel}, {"abort", EMsgResult::Abort},
        {"retry", EMsgResult::Retry}, {"ignore", EMsgResult::Ignore}, {"yes", EMsgResult::Yes},
        {"no", EMsgResult::No},
    };
    return names;
}

const std::map<QString, EDocKind>& KindNames()
{
    static const std::map<QString, EDocKind> names{
        {"sheet", EDocKind::Sheet},
        {"fragment", EDocKind::Fragment},
        {"specification", EDocKind::Specification},
    };
    return names;
}

class CLineReader
{
public:
    CLineReader(const QString& sFile, int nLine, QStringList words)
        : m_sFile(sFile), m_nLine(nLine), m_words(std::move(words))
    {
    }

    [[noreturn]] void Fail(const QString& sWhat) const
    {
        // The words quoted come from the script as they stand.
        throw CVXError(
            errHostArgument,
            VXText::Printable(QStringLiteral("%1:%2: %3").arg(m_sFile).arg(m_nLine).arg(sWhat)));
    }
    void Count(qsizetype nMin, qsizetype nMax) const
    {
        const qsizetype n = m_words.size() - 1;
        if (n < nMin || n > nMax)
            Fail(QStringLiteral("неверное число аргументов шага «%1»").arg(m_words[0]));
    }
    const QString& Word(qsizetype i) const { return m_words[i]; }
    qsizetype Arguments() const { return m_words.size() - 1; }
    double Number(qsizetype i) const
    {
        bool bOk = false;
        const double d = m_words[i].toDouble(&bOk);
        if (!bOk || !std::isfinite(d))
            Fail(QStringLiteral("«%1» не число").arg(m_words[i]));
        return d;
    }
    template <typename T>
    T Named(qsizetype i, const std::map<QString, T>& names) const
    {
        const auto it = names.find(m_words[i].toLower());
        if (it == names.end())
            Fail(QStringLiteral("неизвестное значение «%1»").arg(m_words[i]));
        return it->second;
    }

private:
    QString m_sFile;
    int m_nLine;
    QStringList m_words;
};

// dialog "Caption" name=value "Label text"="value" ... ok|cancel|"button text"
VXWin::SDialogAnswer ParseDialog(const CLineReader& line, bool bWindow = false)
{
    if (line.Arguments() < 2)
        line.Fail(QStringLiteral("шагу «dialog» нужны заголовок и кнопка"));
    VXWin::SDialogAnswer answer{line.Word(1), {}, {}};
    for (qsizetype i = 2; i <= line.Arguments(); ++i) {
        const QString& sWord = line.Word(i);
        const qsizetype nEqual = sWord.indexOf(QLatin1Char('='));
        if (nEqual < 0) {
            const QString sKey = sWord.toLower();
            answer.buttons.push_back(sKey == "ok" || sKey == "cancel" ? sKey : sWord);
        } else if (!answer.buttons.empty() || nEqual == 0) {
            line.Fail(QStringLiteral("«%1»: значения идут до кнопок, имя перед «=»").arg(sWord));
        } else {
            answer.values.emplace_back(sWord.left(nEqual), sWord.mid(nEqual + 1));
        }
    }
    if (answer.buttons.empty() && !bWindow)
        line.Fail(QStringLiteral("шагу «dialog» нужна кнопка, которая закроет диалог"));
    if (bWindow && answer.buttons.empty() && answer.values.empty())
        line.Fail(QStringLiteral("шагу «window» нужны значения или кнопки"));
    return answer;
}

// One key with its modifiers by Qt's names: "Ctrl+Shift+Z", "Delete", "F5".
QKeyCombination ParseKey(const CLineReader& line)
{
    const QKeySequence sequence =
        QKeySequence::fromString(line.Word(1), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        line.Fail(QStringLiteral("«%1» не клавиша").arg(line.Word(1)));
    return sequence[0];
}

int WholeNumber(const CLineReader& line, qsizetype i, int nMin, int nMax)
{
    const double d = line.Number(i);
    if (d != std::floor(d) || d < nMin || d > nMax)
        line.Fail(QStringLiteral("«%1» вне %2..%3").arg(line.Word(i)).arg(nMin).arg(nMax));
    return int(d);
}

// layout add FORMAT [vertical] | layout format SHEET FORMAT [vertical] | layout numbering FIRST|off
void ParseLayout(const CLineReader& line, SStep& step)
{
    static const std::map<QString, ELayoutChange> changes{{"add", ELayoutChange::Add},
                                                          {"format", ELayoutChange::Format},
                                                          {"numbering", ELayoutChange::Numbering}};
    line.Count(2, 4);
    step.eLayout = line.Named(1, changes);
    if (step.eLayout == ELayoutChange::Numbering) {
        line.Count(2, 2);
        step.numbering.bAutomatic = line.Word(2).toLower() != QLatin1String("off");
        if (step.numbering.bAutomatic)
            step.numbering.nFirst = WholeNumber(line, 2, 1, 9999);
        return;
    }
    qsizetype i = 2;
    if (step.eLayout == ELayoutChange::Format)
        step.nSheet = WholeNumber(line, i++, 0, 9999);
    if (i > line.Arguments())
        line.Fail(QStringLiteral("шагу «layout» нужен формат листа"));
    step.format.nFormat = WholeNumber(line, i++, 0, kUserFormat - 1);
    if (i <= line.Arguments()) {
        if (line.Word(i).toLower() != QLatin1String("vertical") || i < line.Arguments())
            line.Fail(QStringLiteral("после формата допускается только «vertical»"));
        step.format.bVertical = true;
    }
}

// polyline X1 Y1 X2 Y2 ... [closed]
void ParsePolyline(const CLineReader& line, SStep& step)
{
    qsizetype nNumbers = line.Arguments();
    step.bClosed = nNumbers > 0 && line.Word(nNumbers).toLower() == QLatin1String("closed");
    if (step.bClosed)
        --nNumbers;
    if (nNumbers < 4 || nNumbers % 2 != 0)
        line.Fail(QStringLiteral("шагу «polyline» нужны пары координат, не меньше двух"));
    for (qsizetype i = 1; i < nNumbers; i += 2)
        step.vertices.emplace_back(line.Number(i), line.Number(i + 1));
}

SStep ParseStep(const CLineReader& line, int nLine)
{
    SStep step;
    step.nLine = nLine;
    step.eKind = line.Named(0, StepNames());
    switch (step.eKind) {
    case EStep::Command: {
        line.Count(1, 1);
        bool bNumber = false;
        const int nCommand = line.Word(1).toInt(&bNumber);
        if (bNumber && (nCommand < 1 || nCommand > 0xFFFF))
            line.Fail(QStringLiteral("номер команды вне 1..65535"));
        step.nCommand = bNumber ? nCommand : 0;
        step.sText = bNumber ? QString() : line.Word(1);
        break;
    }
    case EStep::Point:
    case EStep::Cursor:
    case EStep::Move:
    case EStep::Paste:
        line.Count(2, 2);
        step.point = QPointF(line.Number(1), line.Number(2));
        break;
    case EStep::Property: {
        line.Count(2, 2);
        bool bNumber = false;
        step.nControl = line.Word(1).toInt(&bNumber);
        if (!bNumber)
            line.Fail(QStringLiteral("номер элемента панели не число"));
        step.point = QPointF(line.Number(2), 0);
        break;
    }
    case EStep::SpecPoint:
        line.Count(4, 5);
        for (int i = 0; i < 4; ++i) {
            bool bNumber = false;
            step.specPoint[std::size_t(i)] = line.Word(i + 1).toInt(&bNumber);
            if (!bNumber)
                line.Fail(QStringLiteral("особая точка задаётся числами"));
        }
        step.sText = line.Arguments() == 5 ? line.Word(5) : QString();
        break;
    case EStep::Answer:
        line.Count(1, 2);
        step.eAnswer = line.Named(1, AnswerNames());
        step.bApplyToAll = line.Arguments() == 2;
        if (step.bApplyToAll && line.Word(2).toLower() != QLatin1String("all"))
            line.Fail(QStringLiteral("после ответа допускается только «all»"));
        break;
    case EStep::Dialog:
        step.dialog = ParseDialog(line);
        break;
    case EStep::Window:
        step.dialog = ParseDialog(line, true);
        break;
    case EStep::New:
        line.Count(1, 1);
        step.eDocKind = line.Named(1, KindNames());
        break;
    case EStep::Open:
        line.Count(1, 1);
        step.sText = line.Word(1);
        break;
    case EStep::Save:
        line.Count(0, 1);
        step.sText = line.Arguments() == 1 ? line.Word(1) : QString();
        break;
    case EStep::Render: {
        line.Count(1, 1);
        step.sText = line.Word(1);
        const QString sSuffix = QFileInfo(step.sText).suffix().toLower();
        if (sSuffix != "svg" && sSuffix != "png" && sSuffix != "pdf")
            line.Fail(QStringLiteral("рисунок бывает только SVG, PNG или PDF"));
        break;
    }
    case EStep::Click:
        line.Count(2, 2);
        step.point = QPointF(line.Number(1), line.Number(2));
        break;
    case EStep::Select:
    case EStep::Mirror:
        line.Count(4, 4);
        step.point = QPointF(line.Number(1), line.Number(2));
        step.point2 = QPointF(line.Number(3), line.Number(4));
        break;
    case EStep::Key:
        line.Count(1, 1);
        step.key = ParseKey(line);
        break;
    case EStep::Drag: {
        line.Count(3, 3);
        bool bNumber = false;
        step.nHandle = line.Word(1).toInt(&bNumber);
        if (!bNumber || step.nHandle < 0)
            line.Fail(QStringLiteral("номер точки объекта не число"));
        step.point = QPointF(line.Number(2), line.Number(3));
        break;
    }
    case EStep::Stamp:
        line.Count(2, 2);
        step.nControl = WholeNumber(line, 1, 1, 0xFFFF);
        step.sText = line.Word(2);
        break;
    case EStep::Layout:
        ParseLayout(line, step);
        break;
    case EStep::Polyline:
        ParsePolyline(line, step);
        break;
    case EStep::Rectangle:
        line.Count(4, 4);
        step.point = QPointF(line.Number(1), line.Number(2));
        step.point2 = QPointF(line.Number(3), line.Number(4));
        break;
    case EStep::Escape:
    case EStep::Close:
    case EStep::Release:
    case EStep::Copy:
    case EStep::Cut:
        line.Count(0, 0);
        break;
    }
    return step;
}

} // namespace

std::vector<SStep> CScript::Parse(const QString& sText, const QString& sFileName)
{
    std::vector<SStep> steps;
    const QStringList lines = sText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString sLine = lines[i].trimmed();
        if (sLine.isEmpty() || sLine.startsWith(QLatin1Char('#')))
            continue;
        const int nLine = static_cast<int>(i + 1);
        const QStringList words = QProcess::splitCommand(sLine);
        const CLineReader line(sFileName, nLine, words.isEmpty() ? QStringList{sLine} : words);
        if (!StepNames().contains(line.Word(0).toLower()))
            line.Fail(QStringLiteral("неизвестный шаг «%1»").arg(line.Word(0)));
        steps.push_back(ParseStep(line, nLine));
    }
    return steps;
}

std::vector<SStep> CScript::Load(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        throw CVXError(errHostFile,
                       VXText::Printable(QStringLiteral("Невозможно открыть сценарий %1: %2")
                                             .arg(sPath, file.errorString())));
    if (file.size() > kMaxScriptSize)
        throw CVXError(errHostFile,
                       VXText::Printable(QStringLiteral("Слишком большой сценарий %1").arg(sPath)));
    return Parse(QString::fromUtf8(file.readAll()), QFileInfo(sPath).fileName());
}

} // namespace Draxon
