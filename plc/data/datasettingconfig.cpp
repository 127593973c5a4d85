#include "plc/data/datasettingconfig.h"

#include "libs/base/cooperation.h"
#include "plc/data/textforms.h"

namespace {

struct SBuiltInNote
{
    TYPE_OUT_DOCUMENT nType;
    const char* pTitle;
    const char* pScheme;
    const char* pShort;
};

constexpr SBuiltInNote kBuiltInNotes[] = {
    {DOC_PROGRAM, "Документ программы работы", "Э2", "ПР ПЛК"},
    {DOC_PROGRAM_INTEGRATED, "Интегрированный документ программы работы", "Э2", ""},
    {DOC_MEMORY_TABLE, "Таблица распределения памяти", "Э2", "ТРП ПЛК"},
    {DOC_FUNCTION_TABLE, "Таблица функциональных назначений аппаратов", "Э2", "ТФН ПЛК"},
    {DOC_DIRECT_ADDRESS_TABLE, "Таблица прямых адресов", "Э2", "ТПА ПЛК"},
    {DOC_MODULES_IN_BLOCKS, "Распределение модулей в блоках", "Э1", "РМБЛ ПЛК"},
    {DOC_BLOCKS_IN_CABINETS, "Распределение блоков в шкафах", "Э1", "РБЛШ ПЛК"},
    {DOC_NODE_LIST, "Список узлов проекта", "Э1", "ТФУ ПЛК"},
    {DOC_PROGRAM_LAYOUT, "Макет программы работы", "Э2", "МПР ПЛК"},
    {DOC_SCHEME, "Принципиальная схема", "Э3", "СПВВ ПЛК"},
};

} // namespace

CDataSettingConfig::CDataSettingConfig()
    : m_sAlphabet1(
          QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя*")),
      m_sAlphabet2(
          QStringLiteral("ABVGDEEJZIIKLMHOPRCTUFXSVW____QUAabvgdeejziiklmhoprctufxsvwwwwwqua*"))
{
    FillListMain();
}

bool CDataSettingConfig::Serialize(Cvg2Archive& ar)
{
    const bool bOk =
        ar.Serialize(m_bOption1) && ar.Serialize(m_bOption2) && ar.Serialize(m_bOption3) &&
        ar.Serialize(m_bAddApparatus) && ar.Serialize(m_nCountGOInLine) &&
        ar.Serialize(m_bUpperCase) && ar.Serialize(m_bOption4) && ar.Serialize(m_bOption5) &&
        ar.Serialize(m_bOption6) && ar.Serialize(m_bOption7) && ar.Serialize(m_bOption8) &&
        ar.Serialize(m_sAlphabet1) && ar.Serialize(m_sAlphabet2) && m_listMainNote.Serialize(ar);
    if (!bOk)
        return false;
    if (ar.IsLoading()) {
        FillListMain();
        TakeHostSettings();
    }
    return true;
}

void CDataSettingConfig::TakeHostSettings()
{
    IVX2* pHost = CCooperation::m_pIVX2;
    if (!pHost)
        return;
    m_bAddApparatus = pHost->GetSetting(kSettingAddApparatus) != 0;
    const auto nCount = static_cast<std::int32_t>(pHost->GetSetting(kSettingCountGOInLine));
    if (nCount > m_nCountGOInLine)
        m_nCountGOInLine = nCount;
}

QString CDataSettingConfig::GetStringForWork(const QString& s) const
{
    const QString sTrimmed = Vg2Text::TrimBlanks(s);
    return m_bUpperCase ? Vg2Text::ToUpperCp1251(sTrimmed) : sTrimmed;
}

void CDataSettingConfig::ModifyStringForInput(QString& s) const
{
    s = GetStringForWork(s);
}

void CDataSettingConfig::FillListMain()
{
    m_listMainNote.RemoveAll();
    for (const SBuiltInNote& note : kBuiltInNotes) {
        auto pNote = std::make_unique<CDataSettingMainNote>();
        pNote->m_nType = note.nType;
        pNote->m_sTitle = QString::fromUtf8(note.pTitle);
        pNote->m_sCode = QStringLiteral("800");
        pNote->m_sScheme = QString::fromUtf8(note.pScheme);
        pNote->m_sShort = QString::fromUtf8(note.pShort);
        m_listMainNote.push_back(std::move(pNote));
    }
}

bool CDataSettingConfig::GetAllNoteForDocement(TYPE_OUT_DOCUMENT nKind, QString& sTitle,
                                               QString& sCode, QString& sScheme,
                                               QString& sShort) const
{
    sTitle.clear();
    sCode.clear();
    sScheme.clear();
    sShort.clear();
    for (const auto& pNote : m_listMainNote) {
        if (pNote->m_nType != nKind)
            continue;
        sTitle = pNote->m_sTitle;
        sCode = pNote->m_sCode;
        sScheme = pNote->m_sScheme;
        sShort = pNote->m_sShort;
        return true;
    }
    return false;
}
