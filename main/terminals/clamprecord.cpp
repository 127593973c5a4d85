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
#include "platform/core/vxerror.h"

namespace {

// Stream versions of the clamp record.
constexpr std::uint32_t kFirstOwnRecord = 136;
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

} // namespace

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
        throw CVXError(1, QStringLiteral("Проект записан в формате версии %1: клеммы этого формата "
                                         "содержат символы клемм, которые эта версия Voltrix "
                                         "не читает.")
                              .arg(v));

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
