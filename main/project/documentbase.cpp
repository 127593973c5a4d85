#include "main/project/documentbase.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/doccontainer.h"
#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

namespace {

// The stored order of the texts around the date and the name.
constexpr std::array<int, 7> kTextsBeforeDate = {9, 10, 11, 12, 13, 8, 6};
constexpr std::array<int, 2> kTextsBeforeName = {1, 4};
constexpr std::array<int, 4> kTextsAfterName = {7, 5, 2, 3};

} // namespace

CDocumentBase::CDocumentBase(CDocContainer* pContainer, std::uint32_t nID, QString sName)
    : m_pContainer(pContainer), m_nID(nID), m_sName(std::move(sName)),
      m_date(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))
{
}

CDocumentBase::~CDocumentBase() = default;

CGDSettings* CDocumentBase::GetSettings()
{
    return VXDocType::HasDocumentSettings(GetType()) ? &m_settings : nullptr;
}

CProject* CDocumentBase::GetProject() const
{
    return m_pContainer ? m_pContainer->GetProject() : nullptr;
}

void CDocumentBase::Save(omemstream& out) const
{
    WriteValue(out, m_nID);
    for (const int nText : kTextsBeforeDate)
        WriteString(out, GetText(nText));
    WriteValue(out, m_date);
    for (const int nText : kTextsBeforeName)
        WriteString(out, GetText(nText));
    WriteString(out, m_sName);
    for (const int nText : kTextsAfterName)
        WriteString(out, GetText(nText));
    m_settings.Write(out);
}

void CDocumentBase::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    ReadValue(in, m_nID);
    for (const int nText : kTextsBeforeDate)
        ReadString(in, m_texts[std::size_t(nText - 1)]);
    ReadValue(in, m_date);
    for (const int nText : kTextsBeforeName)
        ReadString(in, m_texts[std::size_t(nText - 1)]);
    ReadString(in, m_sName);
    for (const int nText : kTextsAfterName)
        ReadString(in, m_texts[std::size_t(nText - 1)]);
    if (ls.m_nVersion > kLastSettingsAfterSheets)
        LoadSettings(ls);
}

void CDocumentBase::LoadSettings(CProjectLoadStruct& ls)
{
    if (const CProject* pProject = GetProject())
        m_settings.CopyFromProject(pProject->GetSettings().m_values);
    m_settings.Read(ls.m_stream, ls.m_nVersion);
}
