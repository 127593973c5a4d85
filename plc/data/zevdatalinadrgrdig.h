#pragma once

// One digit group of an address range, written as at least eight characters: kind letter
// (D decimal, H hexadecimal, O octal, S character), width (hexadecimal 1-F), fill character,
// step (hexadecimal 0-F), "|", then the bounds first "-" last. The group takes the values first,
// first + step, ... up to last (only first when the step is 0), each written in its kind and
// padded on the left with the fill character up to the width.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

// Results of the syntax checks of address texts.
enum tagResSyntAddrStr : std::int32_t
{
    RES_SYNT_OK = 0,
    RES_SYNT_KIND = 1,   // the kind letter is not D, H, O or S
    RES_SYNT_SHORT = 2,  // fewer than 8 characters, or a bound is missing
    RES_SYNT_FORMAT = 3, // "|", width or step malformed; a character bound malformed
    RES_SYNT_BOUNDS = 4, // a numeric bound malformed; or an address space too large to number
    RES_SYNT_EMPTY = 5,  // a range without a group
    RES_SYNT_MEMORY = 6, // a record could not be allocated
};

class VG2DATA_EXPORT CzevDataLinAdrGrDig : public CDataBaseZEV
{
public:
    CzevDataLinAdrGrDig() = default;
    CzevDataLinAdrGrDig(const CzevDataLinAdrGrDig&) = default;
    CzevDataLinAdrGrDig& operator=(const CzevDataLinAdrGrDig&) = default;
    virtual ~CzevDataLinAdrGrDig() = default;

    // The text form; loading initialises the group from it and fails on a bad text. Saving a
    // group that is not initialised fails.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    static tagResSyntAddrStr CheckSyntGrDig(const QString& sText);
    // The values come from parsing the text, which checks it as well: a text with a fault
    // leaves the group unchanged even when bChecked promised a valid one.
    tagResSyntAddrStr Init(const QString& sText, bool bChecked);

    // Advances the current value; true when the group wrapped back to its first value (always
    // for a constant or uninitialised group).
    bool CalcNext();
    // 0 when not initialised, 1 when constant; up to 2^32.
    std::uint64_t GetCountAddrGrDig() const;
    QString GetCurAddrStr() const;
    QString GetGrStrForm() const { return m_sText; }
    bool GetInit() const { return m_bInit; }
    void SetBegGr() { m_nCur = m_nBeg; }
    void SetEndGr() { m_nCur = m_nEnd; }

    bool m_bInit = false;
    QString m_sText;
    std::uint32_t m_nBeg = 0;
    std::uint32_t m_nEnd = 0;
    std::uint32_t m_nStep = 0;
    std::uint32_t m_nCur = 0;
    char m_chKind = 'S';
    std::uint32_t m_nWidth = 0;
    QChar m_chFill = QLatin1Char(' ');

protected:
    static int GetBaseDig(unsigned char chKind);
    static bool IsDecSymb(int c) { return c >= '0' && c <= '9'; }
    static bool IsHexSymb(int c);
    static bool IsOctSymb(int c) { return c >= '0' && c <= '7'; }

private:
    struct SParsed
    {
        char chKind;
        std::uint32_t nWidth;
        QChar chFill;
        std::uint32_t nStep;
        std::uint32_t nBeg;
        std::uint32_t nEnd;
    };
    static tagResSyntAddrStr Parse(const QString& sText, SParsed& parsed);
};
