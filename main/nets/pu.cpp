#include "main/nets/pu.h"

#include "main/compdb/dbconnectionsettings.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clampcontainer.h"
#include "platform/core/cp1251.h"
#include "platform/win/messagebox.h"

namespace {

const std::array<QString, CPU::kNameSlots> kDefaultNames = {
    QStringLiteral("Устройство"),
    QStringLiteral("Функциональная группа"),
    QStringLiteral("Конструктивное обозначение"),
    QStringLiteral("№ жгута"),
    QStringLiteral("№ кабеля"),
    QStringLiteral("Обозначение фазы"),
    QStringLiteral("Вспомогательное значение")};

bool IsNoCircuit(const QString& s)
{
    return s.isEmpty() || s == ProjectSettings::kBlankCircuit;
}

// Texts are ordered by their cp1251 bytes; QString's UTF-16 order differs for Cyrillic against
// the few cp1251 symbols above 0x7F, so compare the stored form.
int CompareOrdinal(const QString& a, const QString& b)
{
    return VXText::toCp1251(a).compare(VXText::toCp1251(b));
}

// A marking put together from parts; an empty value leaves out its prefix and suffix too. A
// single bare value is shared, not copied: most nets show just their number.
class CMarkingText
{
public:
    void Add(const QString& sPrefix, const QString& sValue, const QString& sSuffix)
    {
        if (sValue.isEmpty())
            return;
        for (const QString* p : {&sPrefix, &sValue, &sSuffix})
            if (!p->isEmpty() && m_nCount < m_pieces.size())
                m_pieces[m_nCount++] = p;
    }
    QString Join() const
    {
        if (m_nCount == 1)
            return *m_pieces[0];
        qsizetype nSize = 0;
        for (std::size_t i = 0; i < m_nCount; ++i)
            nSize += m_pieces[i]->size();
        QString s;
        s.reserve(nSize);
        for (std::size_t i = 0; i < m_nCount; ++i)
            s += *m_pieces[i];
        return s;
    }

private:
    std::array<const QString*, 3 * CPU::kAttributeCount> m_pieces{};
    std::size_t m_nCount = 0;
};

} // namespace

int GetMarkingAttributeCode(const QString& sName)
{
    for (int i = 0; i < 5; ++i)
        if (sName == kDefaultNames[std::size_t(i)])
            return i + 1;
    return 0;
}

CPU::CPU(CPUContainer* pOwner, std::uint32_t nID)
    : m_pOwner(pOwner), m_nID(nID), m_arrNames(kDefaultNames)
{
    ResetShowFlags();
}

CPU& CPU::operator=(const CPU& other)
{
    if (this == &other)
        return *this;
    m_arrNames = other.m_arrNames;
    CopyAttributes(other);
    m_sBusName = other.m_sBusName;
    m_traceSurfaces = other.m_traceSurfaces;
    return *this;
}

std::unique_ptr<CPU> CPU::Clone() const
{
    auto pClone = std::make_unique<CPU>(m_pOwner, m_nID);
    *pClone = *this;
    return pClone;
}

CProject* CPU::GetProject() const
{
    return m_pOwner ? m_pOwner->GetOwner() : nullptr;
}

void CPU::CopyAttributes(const CPU& other)
{
    CopyMarkingAttributes(other);
    m_sFunctionalCircuit = other.m_sFunctionalCircuit;
}

void CPU::CopyMarkingAttributes(const CPU& other)
{
    m_arrValues = other.m_arrValues;
    m_arrPrefixes = other.m_arrPrefixes;
    m_arrSuffixes = other.m_arrSuffixes;
    m_arrShow = other.m_arrShow;
}

void CPU::ResetShowFlags()
{
    m_arrShow.fill(0);
    m_arrShow[kMarking] = 1;
}

void CPU::ClearAttributes()
{
    for (int i = 0; i < kAttributeCount; ++i) {
        m_arrValues[std::size_t(i)].clear();
        m_arrPrefixes[std::size_t(i)].clear();
        m_arrSuffixes[std::size_t(i)].clear();
    }
    m_sBusName.clear();
    ResetShowFlags();
}

bool CPU::IsMarkingEmpty() const
{
    const auto blankOrEmpty = [](const QString& s) {
        return s.isEmpty() || s == QLatin1String(" ");
    };
    if (!blankOrEmpty(m_arrValues[kMarking]) || !blankOrEmpty(m_sFunctionalCircuit))
        return false;
    for (int i = 0; i < kAttributeCount; ++i) {
        if (i != kMarking && !m_arrValues[std::size_t(i)].isEmpty())
            return false;
        if (!m_arrPrefixes[std::size_t(i)].isEmpty() || !m_arrSuffixes[std::size_t(i)].isEmpty())
            return false;
    }
    CPU defaults(nullptr, 0);
    return m_sBusName.isEmpty() && m_arrShow == defaults.m_arrShow;
}

bool CPU::DiffersInMarking(const CPU& other) const
{
    bool bAnyValue = false;
    for (int i = 0; i < kAttributeCount; ++i) {
        const QString& s = m_arrValues[std::size_t(i)];
        if (s != other.m_arrValues[std::size_t(i)])
            return true;
        bAnyValue = bAnyValue || !s.isEmpty();
    }
    return !bAnyValue;
}

QString CPU::GetPart(EAttribute a) const
{
    const QString& sValue = m_arrValues[a];
    return sValue.isEmpty() ? QString() : m_arrPrefixes[a] + sValue + m_arrSuffixes[a];
}

QString CPU::GetDesignationParts(bool bHonourFlags) const
{
    // Most nets carry no designation part: the slot names need not be read then.
    if (m_arrValues[kDevice].isEmpty() && m_arrValues[kFunctionalGroup].isEmpty() &&
        m_arrValues[kConstructive].isEmpty())
        return {};
    CMarkingText text;
    for (int nSlot = 1; nSlot <= 3; ++nSlot) {
        const int nCode = GetMarkingAttributeCode(GetAttributeName(nSlot));
        if (nCode < 1 || nCode > 3)
            continue;
        const auto a = EAttribute(nCode - 1);
        if (!bHonourFlags || m_arrShow[a] != 0)
            text.Add(m_arrPrefixes[a], m_arrValues[a], m_arrSuffixes[a]);
    }
    return text.Join();
}

QString CPU::GetDesignationMarking() const
{
    return GetDesignationParts(true);
}

QString CPU::GetNetMarking() const
{
    CMarkingText text;
    for (EAttribute a : {kPhase, kMarking, kAuxiliary})
        if (m_arrShow[a] != 0)
            text.Add(m_arrPrefixes[a], m_arrValues[a], m_arrSuffixes[a]);
    return text.Join();
}

QString CPU::GetMarking() const
{
    QString s = GetDesignationParts(true);
    if (s.isEmpty())
        return GetNetMarking();
    s += GetNetMarking();
    return s;
}

QString CPU::GetFullMarking() const
{
    return GetDesignationParts(false) + GetPart(kPhase) + GetPart(kMarking) + GetPart(kAuxiliary);
}

void CPU::SetFunctionalCircuit(const QString& sName)
{
    if (sName == m_sFunctionalCircuit && !sName.isEmpty())
        return;
    CProject* pProject = GetProject();
    if (!sName.isEmpty() && pProject) {
        ProjectSettings& settings = pProject->GetSettings();
        const CFunctionalCircuit* pOld = settings.FindPotentialNodeSettings(m_sFunctionalCircuit);
        const CFunctionalCircuit* pNew = settings.FindPotentialNodeSettings(sName);
        pProject->GetRCContainer().ReapplyCircuitCable(this, pOld, pNew);
    }
    m_sFunctionalCircuit = sName;
    if (!sName.isEmpty())
        ApplyFunctionalCircuit(sName);
}

void CPU::ApplyFunctionalCircuit(const QString& sName)
{
    if (IsNoCircuit(sName))
        return;
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    const CFunctionalCircuit* pCircuit = pProject->GetSettings().FindPotentialNodeSettings(sName);
    if (!pCircuit) {
        SetFunctionalCircuit(QString());
        return;
    }
    // The circuit's clamp type becomes the type of the node's clamps; no type clears theirs.
    CAppDescription* pType = nullptr;
    if (const QUuid guid = pCircuit->m_terminalGUID; !guid.isNull()) {
        CADContainer& descriptions = pProject->GetADContainer();
        if (const int nCode = descriptions.AddFromDB(guid); nCode != 0) {
            VXWin::CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return;
        }
        pType = descriptions.Find(guid);
    }
    pProject->GetClampContainer().SetPUClampType(this, pType);
}

void CPU::Save(omemstream& out) const
{
    WriteValue(out, m_nID);
    WriteString(out, m_sBusName);
    for (int i = 0; i < kAttributeCount; ++i) {
        WriteString(out, m_arrPrefixes[std::size_t(i)]);
        WriteString(out, m_arrValues[std::size_t(i)]);
    }
    for (std::uint32_t nShow : m_arrShow)
        WriteValue(out, nShow);
    for (int nSlot : {1, 2, 3, 6, 7})
        WriteString(out, GetAttributeName(nSlot));
    WriteString(out, m_sFunctionalCircuit);
    WriteValue(out, std::uint32_t(m_traceSurfaces.size()));
    for (std::uint32_t nHop : m_traceSurfaces)
        WriteValue(out, nHop);
    WriteString(out, GetAttributeName(4));
    WriteString(out, GetAttributeName(5));
    for (const QString& s : m_arrSuffixes)
        WriteString(out, s);
}

void CPU::ReadValues(CProjectLoadStruct& ls)
{
    for (int i = 0; i < kAttributeCount; ++i) {
        ReadString(ls.m_stream, m_arrPrefixes[std::size_t(i)]);
        ReadString(ls.m_stream, m_arrValues[std::size_t(i)]);
    }
    for (std::uint32_t& nShow : m_arrShow)
        ReadValue(ls.m_stream, nShow);
}

void CPU::ReadOldHopRecord(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nSurface1 = 0;
    std::uint32_t nSurface2 = 0;
    ReadValue(in, nSurface1);
    ReadValue(in, nSurface2);
    QString sMark;
    if (v >= 137)
        ReadString(in, sMark);
    std::uint8_t nFlag = 0;
    if (v >= 144)
        ReadValue(in, nFlag);
    float fLength = 0;
    if (v >= 182)
        ReadValue(in, fLength);
    std::uint32_t nValueA = 0;
    std::uint32_t nValueB = 0;
    if (v >= 197) {
        ReadValue(in, nValueA);
        ReadValue(in, nValueB);
    }
    CProject* pProject = ls.m_pProject;
    if (in.fail() || !pProject)
        return;
    CESurface* pSurface1 = pProject->GetEComponents().GetSurfaceByID(nSurface1);
    CESurface* pSurface2 = pProject->GetEComponents().GetSurfaceByID(nSurface2);
    // One stale surface drops its hop, not the whole project.
    if (!pSurface1 || !pSurface2) {
        ls.m_messages.append(
            QStringLiteral("Потенциальный узел %1: переход между поверхностями %2 и %3 "
                           "не загружен: поверхность не найдена.")
                .arg(GetFullMarking().isEmpty() ? QString::number(m_nID) : GetFullMarking())
                .arg(nSurface1)
                .arg(nSurface2));
        return;
    }
    if (v < 137)
        sMark = pProject->GetTraceSurfaceContainer().GetNameForSurfaces(pSurface1, pSurface2);
    AddTraceSurfaceRecord(pSurface1, pSurface2, sMark, nFlag != 0, fLength, nValueA, nValueB);
}

bool CPU::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    ReadString(in, m_sBusName);
    if (v <= 122) {
        std::uint32_t nDropped = 0;
        ReadValue(in, nDropped);
    }
    ReadValues(ls);
    for (int nSlot : {1, 2, 3, 6, 7})
        ReadString(in, m_arrNames[std::size_t(nSlot - 1)]);
    if (v >= 147)
        ReadString(in, m_sFunctionalCircuit);
    if (v >= 136) {
        std::uint32_t nCount = 0;
        ReadValue(in, nCount);
        // Every entry takes at least four bytes.
        if (in.fail() || nCount > in.remaining() / 4)
            return false;
        for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
            if (v >= 255) {
                std::uint32_t nHop = 0;
                ReadValue(in, nHop);
                m_traceSurfaces.push_back(nHop);
            } else {
                ReadOldHopRecord(ls);
            }
        }
    }
    if (v >= 183)
        m_bNeedsRefresh = false;
    if (v >= 287) {
        ReadString(in, m_arrNames[3]);
        ReadString(in, m_arrNames[4]);
    }
    if (v >= 288)
        for (QString& s : m_arrSuffixes)
            ReadString(in, s);
    return !in.fail();
}

void CPU::WriteAttributes(omemstream& out) const
{
    for (int i = 0; i < kAttributeCount; ++i) {
        WriteString(out, m_arrPrefixes[std::size_t(i)]);
        WriteString(out, m_arrValues[std::size_t(i)]);
    }
    for (std::uint32_t nShow : m_arrShow)
        WriteValue(out, nShow);
    for (const QString& s : m_arrNames)
        WriteString(out, s);
    WriteString(out, m_sFunctionalCircuit);
    for (const QString& s : m_arrSuffixes)
        WriteString(out, s);
}

void CPU::ReadAttributes(CProjectLoadStruct& ls)
{
    m_sBusName.clear();
    ReadValues(ls);
    for (QString& s : m_arrNames)
        ReadString(ls.m_stream, s);
    ReadString(ls.m_stream, m_sFunctionalCircuit);
    for (QString& s : m_arrSuffixes)
        ReadString(ls.m_stream, s);
}

bool CPU::SortsBefore(const CPU& other) const
{
    const QString& sA = m_sFunctionalCircuit;
    const QString& sB = other.m_sFunctionalCircuit;
    if (sA != sB) {
        if (sA == ProjectSettings::kBlankCircuit)
            return false;
        if (sB == ProjectSettings::kBlankCircuit)
            return true;
        if (CProject* pProject = GetProject())
            for (const CFunctionalCircuit& circuit : pProject->GetSettings().m_circuits) {
                if (circuit.m_sName == sA)
                    return true;
                if (circuit.m_sName == sB)
                    return false;
            }
        return true;
    }
    for (EAttribute a : {kDevice, kFunctionalGroup, kConstructive}) {
        const QString& x = m_arrValues[a];
        const QString& y = other.m_arrValues[a];
        if (x.isEmpty() != y.isEmpty())
            return !x.isEmpty();
        const int n = CompareOrdinal(x, y);
        if (n != 0)
            return n < 0;
    }
    const QString& sPhaseA = m_arrValues[kPhase];
    const QString& sPhaseB = other.m_arrValues[kPhase];
    if (sPhaseA.isEmpty() != sPhaseB.isEmpty())
        return !sPhaseA.isEmpty();
    const QString& sMarkA = m_arrValues[kMarking];
    const QString& sMarkB = other.m_arrValues[kMarking];
    if (sMarkA != sMarkB) {
        const QByteArray a = VXText::toCp1251(sMarkA);
        const QByteArray b = VXText::toCp1251(sMarkB);
        if (a.size() != b.size())
            return a.size() < b.size();
        return a.compare(b) <= 0;
    }
    if (!sPhaseA.isEmpty() && !sPhaseB.isEmpty() && CompareOrdinal(sPhaseA, sPhaseB) > 0)
        return false;
    return true;
}
