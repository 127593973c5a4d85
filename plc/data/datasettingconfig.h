#pragma once

// The settings of a PLC project: how names are compared and entered, the width of a row of the
// operation program, whether apparatus come from the program automatically, and the notes of
// the documents. After every load the notes are the built-in ones and the two fields that the
// main library decides follow its settings.

#include "plc/data/datasettingmainnote.h"
#include "plc/data/vg2ptrlist.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CDataSettingConfig : public CDataBase
{
public:
    // The main library's integer settings (section "Редактор документации ПЛК").
    static constexpr unsigned int kSettingCountGOInLine = 51; // "Количество УГО в строке"
    static constexpr unsigned int kSettingAddApparatus = 52;

    CDataSettingConfig();
    CDataSettingConfig(const CDataSettingConfig&) = default;
    CDataSettingConfig& operator=(const CDataSettingConfig&) = default;
    virtual ~CDataSettingConfig() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // The form in which names are compared: trimmed, and upper-cased when m_bUpperCase is set.
    QString GetStringForWork(const QString& s) const;
    void ModifyStringForInput(QString& s) const;
    QString GetStringForOutPut(const QString& s) const { return s; }
    // The ten built-in notes replace the list.
    void FillListMain();
    // The first note of the kind; four empty texts and false when there is none.
    bool GetAllNoteForDocement(TYPE_OUT_DOCUMENT nKind, QString& sTitle, QString& sCode,
                               QString& sScheme, QString& sShort) const;

    bool m_bOption1 = true;
    bool m_bOption2 = false;
    bool m_bOption3 = false;
    bool m_bAddApparatus = true;
    std::int32_t m_nCountGOInLine = 2;
    bool m_bUpperCase = true;
    bool m_bOption4 = true;
    bool m_bOption5 = true;
    bool m_bOption6 = false;
    bool m_bOption7 = false;
    bool m_bOption8 = false;
    QString m_sAlphabet1;
    QString m_sAlphabet2;
    Cvg2PtrList<CDataSettingMainNote> m_listMainNote;

protected:
    // The two flags change nothing.
    void ModifyStringUnivers(QString& s, bool, bool) const { ModifyStringForInput(s); }

private:
    void TakeHostSettings();
};
