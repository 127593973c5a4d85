#include "main/terminals/clamp.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/container/commonnonappitem.h"
#include "main/items/oidcontainer.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoclampview.h"
#include "platform/core/vxerror.h"

namespace {

// Stream versions of the clamp record.
constexpr std::uint32_t kFirstLegacyRecord = 102;
constexpr std::uint32_t kLegacyTwoBytesVersion = 120;
constexpr std::uint32_t kLegacyValue1Version = 129;
constexpr std::uint32_t kLegacyValue2Version = 131;
constexpr std::uint32_t kLegacyNumberVersion = 110;
constexpr std::uint32_t kSymbolListVersion = 112;
constexpr std::uint32_t kLegacyValue3Version = 113;
constexpr std::uint32_t kLegacyByteVersion = 118;
constexpr std::uint32_t kFirstOwnRecord = 136;
// The identifier kind that clamps of the oldest streams take anew.
constexpr int kOldClampIDKind = 29;
constexpr std::uint32_t kNumberVersion = 139;
constexpr std::uint32_t kMarkVersion = 144;
constexpr std::uint32_t kValueVersion = 145;
constexpr std::uint32_t kCircuitVersion = 154;
constexpr std::uint32_t kShowNodeVersion = 156;
constexpr std::uint32_t kListsDroppedVersion = 174;
constexpr std::uint32_t kGuidVersion = 203;
constexpr std::uint32_t kLastSymbolIDsVersion = 222;
constexpr std::uint32_t kExtra4Version = 233;
constexpr std::uint32_t kUserDefinedVersion = 239;
constexpr std::uint32_t kInTransferVersion = 249;
constexpr std::uint32_t kTierVersion = 284;
constexpr std::uint32_t kNoteVersion = 285;
constexpr std::uint32_t kJumperSymbolVersion = 287;
constexpr std::uint32_t kNameVersion = 312;

constexpr std::int32_t kCableJumper = 1;
constexpr std::int32_t kItemJumper = 2;

bool HasJumperDescription(std::int32_t nType)
{
    return nType == kCableJumper || nType == kItemJumper;
}

[[noreturn]] void ThrowDamaged(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: клемма (%1).").arg(sWhat));
}

// Drops a count and that many values of the width; a count beyond the bytes left is damage.
void DropCounted(imemstream& in, std::size_t nWidth)
{
    std::uint32_t n = 0;
    ReadValue(in, n);
    if (in.fail() || n > in.remaining() / nWidth)
        ThrowDamaged(QStringLiteral("число значений %1").arg(n));
    in.seekg(in.tellg() + n * nWidth);
}

void DropValue(imemstream& in)
{
    std::int32_t n = 0;
    ReadValue(in, n);
}

void DropString(imemstream& in)
{
    QString s;
    ReadString(in, s);
}

void DropStrings(imemstream& in)
{
    std::uint32_t n = 0;
    ReadValue(in, n);
    if (in.fail() || n > in.remaining())
        ThrowDamaged(QStringLiteral("число строк %1").arg(n));
    for (std::uint32_t i = 0; i < n; ++i)
        DropString(in);
}

void DropJumper(imemstream& in)
{
    std::int32_t nType = 0;
    ReadValue(in, nType);
    if (HasJumperDescription(nType))
        DropValue(in);
}

// Values and pairs of values that the clamp no longer keeps.
void DropOldLists(imemstream& in)
{
    DropCounted(in, 4);
    DropCounted(in, 8);
}

// A stored description: its GUID, or in older streams its catalogue record number.
QUuid ReadDescriptionGUID(imemstream& in, std::uint32_t v)
{
    QUuid guid;
    if (v >= kGuidVersion) {
        ReadValue(in, guid);
    } else {
        std::int32_t nRecord = 0;
        ReadValue(in, nRecord);
        if (!in.fail())
            guid = RecordGUID(nRecord);
    }
    return guid;
}

// The per-clamp record of the streams that kept clamps inside their strips.
void SkipLegacyRecord(imemstream& in, std::uint32_t v)
{
    DropValue(in);
    if (v >= kLegacyTwoBytesVersion)
        in.seekg(in.tellg() + 2);
    std::uint32_t n = 0;
    ReadValue(in, n);
    // An entry takes at least three values.
    if (in.fail() || n > in.remaining() / 12)
        ThrowDamaged(QStringLiteral("число записей %1").arg(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        if (v >= kLegacyValue2Version)
            DropValue(in);
        if (v >= kLegacyValue1Version)
            DropValue(in);
        DropValue(in);
        if (v < kLegacyNumberVersion) {
            DropString(in);
        } else {
            DropValue(in);
            if (v >= kSymbolListVersion) {
                if (v == kSymbolListVersion)
                    DropString(in);
                else
                    DropOldLists(in);
                DropString(in);
                DropValue(in);
            }
            DropJumper(in);
        }
        DropValue(in);
        DropString(in);
        if (v < kSymbolListVersion) {
            DropString(in);
        } else {
            if (v == kSymbolListVersion)
                DropStrings(in);
            DropValue(in);
            if (v >= kLegacyValue3Version)
                DropValue(in);
            DropString(in);
            if (v == kSymbolListVersion)
                DropString(in);
            else
                DropOldLists(in);
            if (v >= kLegacyByteVersion)
                in.seekg(in.tellg() + 1);
            in.seekg(in.tellg() + 2);
        }
        if (in.fail())
            ThrowDamaged(QStringLiteral("старая запись"));
    }
}

// A clamp-symbol record inside an old clamp record; null when its sheet is gone, which is
// reported.
std::unique_ptr<CUGOClamp> ReadSymbolRecord(CProjectLoadStruct& ls)
{
    CProject* pProject = ls.m_pProject;
    auto pSymbol =
        std::make_unique<CUGOClamp>(pProject ? &pProject->GetUGOClampContainer() : nullptr, 0,
                                    nullptr, std::make_unique<CUGOClampView>(pProject, nullptr));
    if (pSymbol->Load(ls))
        return pSymbol;
    ls.m_messages << QStringLiteral("Символ клеммы %1 ссылается на отсутствующий лист и удалён.")
                         .arg(pSymbol->GetID());
    return nullptr;
}

} // namespace

bool CClamp::LoadOldRecord(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v >= kFirstLegacyRecord)
        SkipLegacyRecord(in, v);
    m_bShowNode = true;
    if (v >= kSymbolListVersion) {
        DropValue(in);
        std::uint32_t n = 0;
        ReadValue(in, n);
        // A symbol record takes at least its base record of 32 bytes.
        if (in.fail() || n > in.remaining() / 32)
            ThrowDamaged(QStringLiteral("число символов клемм %1").arg(n));
        for (std::uint32_t i = 0; i < n; ++i)
            ReadSymbolRecord(ls);
    } else {
        if (ls.m_pProject)
            SetID(ls.m_pProject->GetNewID(kOldClampIDKind));
        if (std::unique_ptr<CUGOClamp> pSymbol = ReadSymbolRecord(ls); pSymbol && ls.m_pProject)
            ls.m_pProject->GetUGOClampContainer().AddUGOClamp(std::move(pSymbol));
    }
    m_strName = QString::asprintf("%d", m_nNumber);
    return !in.fail();
}

void CClamp::Save(omemstream& out) const
{
    const bool bJumper = HasJumperDescription(m_nJumperType) && m_pJumperDescription;
    WriteValue(out, m_nID);
    WriteValue(out, m_bExtra1);
    WriteValue(out, m_nExtra2);
    WriteValue(out, m_nKind);
    WriteValue(out, std::uint32_t(m_pTerminal ? m_pTerminal->GetID() : 0));
    WriteValue(out, m_nGroup);
    WriteValue(out, bJumper || !HasJumperDescription(m_nJumperType) ? m_nJumperType : 0);
    if (bJumper)
        WriteValue(out, m_pJumperDescription->GetGUID());
    WriteValue(out, m_nExtra3);
    WriteValue(out, m_nNumber);
    WriteValue(out, m_pDescription ? m_pDescription->GetGUID() : QUuid());
    WriteValue(out, std::uint32_t(m_pPU ? m_pPU->GetID() : 0));
    WriteString(out, m_strCircuit);
    WriteString(out, m_strMark);
    WriteValue(out, std::uint8_t(m_bShowNode));
    WriteValue(out, m_nExtra4);
    WriteValue(out, std::uint8_t(m_bUserDefined));
    WriteValue(out, std::uint8_t(m_bInTransfer));
    WriteValue(out, m_nTierBlock);
    WriteValue(out, m_nTier);
    WriteString(out, m_strNote);
    WriteString(out, m_strJumperSymbol);
    WriteString(out, m_strName);
}

void CClamp::LoadJumper(CProjectLoadStruct& ls, std::int32_t nType)
{
    m_nJumperType = nType;
    m_pJumperDescription = nullptr;
    if (!HasJumperDescription(nType))
        return;
    const QUuid guid = ReadDescriptionGUID(ls.m_stream, ls.m_nVersion);
    if (ls.m_pProject && !guid.isNull()) {
        if (nType == kCableJumper)
            m_pJumperDescription = ls.m_pProject->GetCDContainer().Find(guid);
        else
            m_pJumperDescription = ls.m_pProject->GetOIDContainer().Find(guid);
    }
    if (!m_pJumperDescription)
        m_nJumperType = 0;
}

bool CClamp::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    CProject* pProject = ls.m_pProject;
    if (v < kFirstOwnRecord)
        return LoadOldRecord(ls);

    std::uint32_t nID = 0;
    ReadValue(in, nID);
    SetID(nID);
    ReadValue(in, m_bExtra1);
    ReadValue(in, m_nExtra2);
    ReadValue(in, m_nKind);
    std::uint32_t nStrip = 0;
    ReadValue(in, nStrip);
    SetTerminal(pProject && nStrip ? pProject->GetTerminalContainer().GetTerminalByID(nStrip)
                                   : nullptr);
    if (v < kListsDroppedVersion)
        DropOldLists(in);
    if (v >= kValueVersion && v < kListsDroppedVersion)
        DropValue(in);
    else if (v < kValueVersion)
        DropString(in);
    ReadValue(in, m_nGroup);
    std::int32_t nJumperType = 0;
    ReadValue(in, nJumperType);
    LoadJumper(ls, nJumperType);
    ReadValue(in, m_nExtra3);
    if (v >= kNumberVersion)
        ReadValue(in, m_nNumber);
    else
        DropString(in);
    const QUuid description = ReadDescriptionGUID(in, v);
    SetDescription(pProject && !description.isNull() ? pProject->GetADContainer().Find(description)
                                                     : nullptr);
    std::uint32_t nPU = 0;
    ReadValue(in, nPU);
    SetPU(pProject && nPU ? pProject->GetPUContainer().FindPU(nPU) : nullptr);
    if (v >= kCircuitVersion)
        ReadString(in, m_strCircuit);
    if (v >= kValueVersion && v < kListsDroppedVersion)
        DropValue(in);
    else if (v < kValueVersion)
        DropString(in);
    if (v < kListsDroppedVersion)
        DropOldLists(in);

    if (v == kMarkVersion)
        ReadValue(in, m_bUserDefined);
    if (v >= kMarkVersion)
        ReadString(in, m_strMark);
    m_bShowNode = true;
    if (v >= kShowNodeVersion)
        ReadValue(in, m_bShowNode);
    // Identifiers of clamp symbols the clamp kept, twice.
    if (v <= kLastSymbolIDsVersion) {
        DropCounted(in, 4);
        DropCounted(in, 4);
    }
    if (v >= kExtra4Version)
        ReadValue(in, m_nExtra4);
    if (v >= kUserDefinedVersion)
        ReadValue(in, m_bUserDefined);
    if (v >= kInTransferVersion)
        ReadValue(in, m_bInTransfer);
    if (v >= kTierVersion) {
        ReadValue(in, m_nTierBlock);
        ReadValue(in, m_nTier);
    }
    if (v >= kNoteVersion)
        ReadString(in, m_strNote);
    if (v >= kJumperSymbolVersion)
        ReadString(in, m_strJumperSymbol);
    if (v >= kNameVersion)
        ReadString(in, m_strName);
    else
        m_strName = QString::asprintf("%d", m_nNumber);
    return !in.fail();
}
