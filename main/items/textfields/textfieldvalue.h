#pragma once

// What one text field shows and how: its text, its font, whether it is visible and whether it
// must be drawn again. Setters raise the changed flag only on a real change, so that a redraw
// touches exactly the values that changed.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/settings/fontsettings.h"

#include <QString>

#include <cstdint>

class CTextFieldValue
{
public:
    CTextFieldValue() = default;
    CTextFieldValue(const QString& sText, bool bVisible) : m_sText(sText), m_bVisible(bVisible) {}
    CTextFieldValue(const CTextFieldValue&) = default;
    CTextFieldValue(CTextFieldValue&&) = default;
    CTextFieldValue& operator=(const CTextFieldValue&) = default;
    CTextFieldValue& operator=(CTextFieldValue&&) = default;
    virtual ~CTextFieldValue() = default;

    virtual bool IsChanged() const { return m_bChanged; }
    virtual void ClearChanged() { m_bChanged = false; }

    const QString& GetText() const { return m_sText; }
    bool IsVisible() const { return m_bVisible; }
    const CFontSettings& GetStyle() const { return m_font; }

    void SetText(const QString& sText);
    void SetVisible(bool bVisible);
    // A font change asks for a redraw only when something is shown.
    void SetStyle(const CFontSettings& font);
    void SetTextAndVisible(const QString& sText, bool bVisible);
    void AssignFrom(const CTextFieldValue& other);
    void MarkChanged() { m_bChanged = true; }

    // The font is read from model version 159 on.
    void Load(imemstream& in, std::uint32_t nVersion);
    void Save(omemstream& out) const;

private:
    QString m_sText;
    CFontSettings m_font;
    bool m_bVisible = true;
    bool m_bChanged = true;
};
