// Designations of schematic symbols: unique position codes, the numbers that tell apart symbols
// with equal designation texts, and the cross-reference texts of the groups of one designation.

#include "main/entry/host/documentrefresh.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/symbols/symboltextredraw.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/tables/clampfieldkinds.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace {

using Group = std::vector<CUGOE3*>;

const QString& DesignationKind()
{
    static const QString sKind = ClampFieldKinds()[4].sName;
    return sKind;
}

const QString& CrossReferenceKind()
{
    static const QString sKind = ClampFieldKinds()[7].sName;
    return sKind;
}

const CTextFieldDef* FindField(const CUGOE3& symbol, const QString& sKind)
{
    const CObjectParserDB* pParser = symbol.GetTextFieldParser();
    return pParser ? pParser->FindTextField(sKind, 0) : nullptr;
}

bool HasGroupOf(const std::vector<Group>& groups, const CBCO& designation)
{
    return std::ranges::any_of(
        groups, [&](const Group& g) { return g.front()->GetDesignation().IsEqual(designation); });
}

bool NumberUsed(const Group& symbols, std::int32_t nNumber)
{
    return std::ranges::any_of(symbols, [&](const CUGOE3* p) {
        return p->GetDesignation().GetOrdinalNumber() == nNumber;
    });
}

void GiveDesignation(const Group& group, const CBCO& designation)
{
    for (CUGOE3* pSymbol : group)
        pSymbol->SetNamedFieldValue(designation);
}

void Redraw(const Group& symbols)
{
    RedrawSymbolTextsOnActiveSheet(std::vector<CUGOOnSheet*>(symbols.begin(), symbols.end()));
}

// The sheet's number text read as the leading number it starts with, 0 without one.
int SheetNumber(const CUGOE3& symbol)
{
    const CGraphSheet* pSheet = symbol.GetSheet();
    return pSheet ? std::atoi(pSheet->GetNumberText().toLatin1().constData()) : 0;
}

QString DocumentDesignation(const CUGOE3& symbol)
{
    const CGraphSheet* pSheet = symbol.GetSheet();
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pDocument ? pDocument->GetText(CDocumentBase::kDesignation) : QString();
}

// Where the group of g stands, as c's settings show it: document, sheet view and zone.
QString ReferenceTo(const CUGOE3& c, const QString& sOwnDocument, const CUGOE3& g)
{
    QString sText;
    bool bPart = false;
    const auto append = [&](const QString& sPiece) {
        if (bPart)
            sText += QLatin1Char(',');
        sText += sPiece;
        bPart = true;
    };
    const QString sDocument = DocumentDesignation(g);
    if (c.m_bShowDocumentDesignation && !sDocument.isEmpty() && sDocument != sOwnDocument)
        append(sDocument);
    if (c.m_bShowSheetNumber && !g.GetViewName().isEmpty())
        append(g.GetViewName());
    if (c.m_bShowZoneNumber && !g.GetZone().isEmpty())
        append(g.GetZone());
    return sText;
}

// The cross-reference text of the group whose first symbol is c, over the sorted groups.
QString CrossReferenceText(const CUGOE3& c, const std::vector<Group>& groups)
{
    const QString sOwnDocument = DocumentDesignation(c);
    const std::int32_t nPerLine = c.m_nReferencesPerLine;
    QString sText;
    std::int32_t i = 0;
    for (const Group& h : groups) {
        const CUGOE3& g = *h.front();
        if (g.GetDesignation().GetIndexedText() == c.GetDesignation().GetIndexedText())
            continue;
        if (c.m_nReferenceType == 1 && g.m_nReferenceType != 0)
            continue;
        if (nPerLine > 0 && ++i > nPerLine) {
            sText += QStringLiteral(",\n");
            i = 1;
        } else if (!sText.isEmpty()) {
            sText += QStringLiteral(", ");
        }
        sText += ReferenceTo(c, sOwnDocument, g);
    }
    return sText.isEmpty() ? sText : QLatin1Char('(') + sText + QLatin1Char(')');
}

} // namespace

QString CUGOE3Container::CreateUniqueDesignationCode(const QString& sText)
{
    QSet<QString> codes;
    for (const CUGOE3& symbol : *this)
        codes.insert(symbol.GetDesignation().GetCode());
    QString sResult = sText.isEmpty() ? QStringLiteral("1") : sText;
    for (int nNext = sText.isEmpty() ? 2 : 1; codes.contains(sResult); ++nNext)
        sResult = sText + QString::number(nNext);
    return sResult;
}

void CUGOE3Container::SetDesignation(CUGOE3& symbol, const CBCO& designation, bool bSkipRenumbering)
{
    CBCO copy = designation;
    const Group group = GetSymbolsByIndexedText(symbol.GetDesignation().GetIndexedText(), &symbol);
    if (!bSkipRenumbering)
        RenumberOnDesignationChange(symbol, &copy, false);
    GiveDesignation(group, copy);
}

void CUGOE3Container::RenumberOnDesignationChange(CUGOE3& symbol, CBCO* pNew, bool bRedrawOld)
{
    const CBCO& own = symbol.GetDesignation();
    const QString sOld = own.GetFullText();
    const QString sNew = pNew ? pNew->GetFullText() : QString();
    if (sOld == sNew)
        return;
    std::vector<Group> oldGroups, newGroups;
    Group oldSymbols, newSymbols;
    // A symbol that goes joins nothing: the symbols without a designation stay as they are.
    const auto collect = [&](CUGOE3& other, const QString& sText, std::vector<Group>& groups,
                             Group& symbols) {
        const CBCO& designation = other.GetDesignation();
        if (designation.GetFullText() != sText || HasGroupOf(groups, designation))
            return;
        Group group = GetSymbolsByIndexedText(designation.GetIndexedText(), &other);
        if (group.empty())
            return;
        symbols.insert(symbols.end(), group.begin(), group.end());
        groups.push_back(std::move(group));
    };
    for (CUGOE3& other : *this) {
        if (other.GetDesignation().IsEqual(own))
            continue;
        collect(other, sOld, oldGroups, oldSymbols);
        if (pNew)
            collect(other, sNew, newGroups, newSymbols);
    }
    if (oldGroups.size() == 1)
        GiveDesignation(oldGroups.front(), CBCO(oldGroups.front().back()->GetDesignation()));
    if (newGroups.size() == 1) {
        CBCO designation = newGroups.front().back()->GetDesignation();
        if (designation.GetOrdinalNumber() == 0)
            designation.SetOrdinalNumber(1);
        GiveDesignation(newGroups.front(), designation);
    }
    if (pNew && newGroups.empty()) {
        pNew->SetOrdinalNumber(0);
    } else if (pNew && (pNew->GetOrdinalNumber() == 0 ||
                        NumberUsed(newSymbols, pNew->GetOrdinalNumber()))) {
        std::int32_t nFree = 1;
        while (NumberUsed(newSymbols, nFree))
            ++nFree;
        pNew->SetOrdinalNumber(nFree);
    }
    Redraw(newSymbols);
    if (bRedrawOld)
        Redraw(oldSymbols);
}

void CUGOE3Container::RefreshDesignationTexts()
{
    Group written;
    for (CUGOE3& symbol : *this) {
        if (symbol.GetDesignation().GetOrdinalNumber() == 0)
            continue;
        if (const CTextFieldDef* pField = FindField(symbol, DesignationKind())) {
            symbol.GetHolder().SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS, pField->sName,
                                        symbol.GetDesignation().GetText(), false);
            written.push_back(&symbol);
        }
    }
    Redraw(written);
    RequestDocumentRefresh();
}

std::vector<CUGOE3*> CUGOE3Container::GetUGOsByMark(const QString& sText)
{
    std::vector<Group> groups;
    Group found;
    for (CUGOE3& symbol : *this) {
        const CBCO& designation = symbol.GetDesignation();
        if (designation.GetFullText() != sText || HasGroupOf(groups, designation))
            continue;
        Group group = GetSymbolsByIndexedText(designation.GetIndexedText(), &symbol);
        if (group.empty())
            continue;
        found.insert(found.end(), group.begin(), group.end());
        groups.push_back(std::move(group));
    }
    // By sheet number, then zone; groups that tie keep the order in which they were found.
    std::ranges::stable_sort(groups, [](const Group& p, const Group& q) {
        const int nP = SheetNumber(*p.front()), nQ = SheetNumber(*q.front());
        return nP != nQ ? nP < nQ : p.front()->GetZone() < q.front()->GetZone();
    });
    for (const Group& group : groups) {
        const CTextFieldDef* pField = FindField(*group.front(), CrossReferenceKind());
        if (!pField)
            continue;
        const QString sReferences = CrossReferenceText(*group.front(), groups);
        for (CUGOE3* pSymbol : group)
            pSymbol->GetHolder().SetValueWithVisibility(pField->sName, sReferences,
                                                        CTextFieldValueDB::KIND_CHANNEL_ADDRESS,
                                                        pSymbol->m_bShowCrossReference);
    }
    return found;
}
