#include "main/placement/editors/clamptextrecord.h"

#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionbase.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symgraphics/objectparserdb.h"

namespace {

constexpr std::int32_t kClampMode = 3;

const QString& AddressFieldKind()
{
    static const QString sKind = QStringLiteral("Адресная ссылка");
    return sKind;
}

// A symbol clamp on the net that carries the text as its full name, the symbol's own clamp left
// out.
bool NamesCounterpart(CUGOE3& symbol, const ClampTextRecord& record)
{
    CPU* pNet = CUGOPoints(&symbol).GetPUAtPoint(record.nClamp, kClampMode);
    CProject* pProject = symbol.GetProject();
    if (!pNet || !pProject)
        return false;
    std::vector<CLineConnection*> ends;
    pProject->GetPContainer().CollectPUEnds(ends, pNet, true, true);
    for (CLineConnection* pEnd : ends) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
        const auto* pOther = pPoint ? dynamic_cast<const CUGOE3*>(pPoint->GetSymbol()) : nullptr;
        if (!pOther)
            continue;
        if (pOther->GetID() == symbol.GetID() &&
            std::uint32_t(pPoint->GetClampNumber()) == record.nClamp)
            continue;
        if (pOther->GetClampFullName(pPoint->GetClampNumber(), true) == record.sText)
            return true;
    }
    return false;
}

// A wire at the symbol's apparatus clamp whose core carries the text.
bool NamesWire(CUGOE3& symbol, const ClampTextRecord& record)
{
    const CPart* pPart = symbol.FindClampPart(std::int32_t(record.nClamp));
    const QStringList names = symbol.GetClampNames(std::int32_t(record.nClamp));
    const QString sClamp = names.isEmpty() ? QString() : names.front();
    CProject* pProject = symbol.GetProject();
    if (!pPart || sClamp.isEmpty() || !pProject)
        return false;
    std::vector<CRealConnectionBase*> wires;
    pProject->GetRCContainer().CollectConnectionsAtApparatusClamp(*pPart, sClamp, wires);
    for (const CRealConnectionBase* pWire : wires)
        if (pWire->GetCoreName() == record.sText)
            return true;
    return false;
}

} // namespace

const CTextFieldDef* FindAddressField(const CUGOOnSheet& symbol, std::uint32_t nClamp)
{
    const CObjectParserDB* pParser = symbol.GetTextFieldParser();
    return pParser ? pParser->FindTextField(AddressFieldKind(), nClamp) : nullptr;
}

void RememberClampTexts(CUGOOnSheet& symbol, std::uint32_t nClamp,
                        std::vector<ClampTextRecord>& records)
{
    const CTextFieldDef* pField = FindAddressField(symbol, nClamp);
    if (!pField)
        return;
    for (const std::int32_t nType : {ClampTextRecord::kAddress, ClampTextRecord::kWireName})
        if (const CTextFieldValueDB* pValue =
                symbol.GetHolder().FindValueOfKind(pField->sName, nType);
            pValue && !pValue->GetText().isEmpty())
            records.push_back({nType, pField->sName, pValue->GetText(), nClamp});
}

void RestoreClampText(CUGOE3& symbol, const ClampTextRecord& record)
{
    const CTextFieldDef* pField = FindAddressField(symbol, record.nClamp);
    if (!pField)
        return;
    bool bFound = false;
    if (record.nType == ClampTextRecord::kAddress)
        bFound = NamesCounterpart(symbol, record);
    else if (record.nType == ClampTextRecord::kWireName)
        bFound = NamesWire(symbol, record);
    if (bFound)
        symbol.GetHolder().SetValue(record.nType, pField->sName, record.sText, false);
}
