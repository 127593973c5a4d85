#pragma once

// The graphics of a schematic symbol: text fields with their ties to clamp points and the base
// designation (BCO) each tie names.

#include "main/symgraphics/objectparserdb.h"

struct CTextFieldTie
{
    QString sName;
    std::uint32_t nNumber = 0;
    QString sBCO;
    bool operator==(const CTextFieldTie&) const = default;
};

// A text as a symbol design corrected it for one orientation.
struct CCorrectedText
{
    std::uint32_t nId = 0;
    CTextPlacement placement;
};

inline const QString kClampNumberPurpose = QStringLiteral("Номер зажима");
inline const QString kBCOPurpose = QStringLiteral("БЦО аппарата");

class CObjectParserE3 : public CObjectParserDB
{
public:
    using CObjectParserDB::FindTextField;
    // The text item whose text is the name, null when none.
    CTextItem* FindTextField(const QString& sName);

    // Field names whose meaning is the purpose, in the order of the meanings.
    void GetNamesByPurpose(const QString& sPurpose, QStringList& names) const;
    QStringList GetNamesTiedTo(std::uint32_t nNumber) const;
    QString GetTieBCO(const QString& sName) const;
    std::uint32_t GetTieNumber(const QString& sName) const;
    void RemoveTiesOfPoint(std::uint32_t nNumber);
    // Clamp-number ties whose BCO names no field take the last BCO field, when there is one.
    void SetDefaultBCOs();
    // Number 0 removes the name's tie and answers empty. An existing tie stays and the name is
    // answered. Otherwise the tie is made, a clamp-number field without a BCO taking the last
    // BCO field, and empty is answered.
    QString SetTie(const QString& sName, std::uint32_t nNumber, const QString& sBCO);
    bool SetTieBCO(const QString& sName, const QString& sBCO);
    // Keeps the placements that a design gave the texts for one orientation.
    void StoreCorrectedTexts(const std::vector<CCorrectedText>& texts, std::size_t nVariant);

    const std::vector<CTextFieldTie>& Ties() const { return m_ties; }

    void Clear() override;
    bool ReadOwnData(imemstream& in, std::uint32_t nVersion) override;
    void WriteOwnData(omemstream& out) const override;

private:
    QString LastBCOField() const;
    CTextFieldTie* FindTie(const QString& sName);

    std::vector<CTextFieldTie> m_ties;
};
