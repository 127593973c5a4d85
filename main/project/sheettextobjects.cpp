#include "main/project/graphsheet.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/items/ugoe4container.h"
#include "main/project/project.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/textlinestruct.h"
#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"

namespace {

// The item property the host keeps for items the library generated.
constexpr std::uint32_t kGeneratedItem = 1;

CTextLineStruct Snapshot(const Draxon::CRequirementLine& line)
{
    CTextLineStruct snapshot;
    snapshot.nStyle = line.nStyle;
    for (const Draxon::CRequirementItem& item : line.items) {
        CTextLineItem copy = ReadTextItem(item.text);
        copy.nType = item.nType;
        copy.nProperty = item.nProperty;
        snapshot.AddItem(copy);
    }
    return snapshot;
}

Draxon::CRequirementLine LineOf(const CTextLineStruct& snapshot)
{
    Draxon::CRequirementLine line;
    line.nStyle = snapshot.nStyle;
    for (const CTextLineItem& item : snapshot.items)
        line.items.push_back({ToHostTextItem(item), item.nType, item.nProperty});
    return line;
}

// Ends with exactly two blanks.
bool IsMarked(const QString& sText)
{
    const qsizetype n = sText.size();
    return n >= 2 && sText[n - 1] == ' ' && sText[n - 2] == ' ' && (n == 2 || sText[n - 3] != ' ');
}

// A line the library wrote: every item carries the generated property. Such a line stands
// for its entry and is written again from the map, never kept as typed by hand.
bool IsGenerated(const CTextLineStruct& snapshot)
{
    return std::ranges::all_of(
        snapshot.items, [](const CTextLineItem& item) { return item.nProperty == kGeneratedItem; });
}

CGraphSheet::TextEntries ProjectEntries(const CGraphSheet& sheet)
{
    CGraphSheet::TextEntries entries;
    CProject* pProject = sheet.GetProject();
    if (!pProject)
        return entries;
    for (const auto& [sKey, counters] : pProject->GetUGOE4Container().GetWireTypes()) {
        std::set<std::int32_t>& values = entries[VXText::toCp1251(sKey)];
        for (const auto& [bKey, nCount] : counters)
            values.insert(nCount);
    }
    return entries;
}

Draxon::IDocument* ActiveDrawing()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument || (pDocument->Kind() != Draxon::EDocKind::Sheet &&
                       pDocument->Kind() != Draxon::EDocKind::Fragment))
        throw CVXError(Draxon::errHostPointer,
                       QStringLiteral("Нет активного графического документа"));
    return pDocument;
}

} // namespace

void CGraphSheet::RefreshTextObjects(CGraphSheet* pSheet, int nDropUserLines)
{
    if (!pSheet)
        return;
    const TextEntries project = ProjectEntries(*pSheet);
    TextEntries& entries = pSheet->m_textEntries;
    for (const auto& [key, values] : project)
        entries[key] = values;

    Draxon::IDocument* pDocument = ActiveDrawing();
    const bool bHasBlock = pDocument->HasRequirements();
    std::vector<CTextLineStruct> userLines;
    if (bHasBlock) {
        for (const Draxon::CRequirementLine& line : pDocument->Requirements()) {
            const CTextLineStruct snapshot = Snapshot(line);
            const QString sText = snapshot.Text();
            if (sText.isEmpty() || IsMarked(sText) || IsGenerated(snapshot))
                continue;
            if (!entries.contains(VXText::toCp1251(UnescapeHostText(sText))) && nDropUserLines == 0)
                userLines.push_back(snapshot);
        }
    }
    std::erase_if(entries, [&](const auto& entry) {
        return !project.contains(entry.first) && entry.second.contains(0);
    });
    if (!bHasBlock)
        return;

    Draxon::CRequirementsText text;
    for (const auto& [key, values] : entries) {
        Draxon::CRequirementItem item;
        item.text.sText = EscapeHostText(VXText::fromCp1251(key), true) + QStringLiteral("   ");
        item.nProperty = kGeneratedItem;
        text.push_back({0, {item}});
    }
    for (const CTextLineStruct& snapshot : userLines)
        text.push_back(LineOf(snapshot));
    if (text != pDocument->Requirements())
        pDocument->SetRequirements(text);
}
