#pragma once

// A text-field value drawn at a point of its own (texts of lines, clamps and tables): an
// insertion point, a direction point and an angle, with a moved flag beside the changed flag.

#include "main/items/textfields/textfieldvalue.h"
#include "main/nets/geometry/dpoint.h"

namespace Draxon {
class IDocument;
}

class CTextFieldValuePoint : public CTextFieldValue
{
public:
    CTextFieldValuePoint() = default;
    CTextFieldValuePoint(const QString& sText, bool bVisible) : CTextFieldValue(sText, bVisible) {}
    CTextFieldValuePoint(const CTextFieldValuePoint&) = default;
    // Follows the setters, so the flags tell what really changed; the angle is not copied.
    CTextFieldValuePoint& operator=(const CTextFieldValuePoint& other);

    bool IsChanged() const override { return CTextFieldValue::IsChanged() || m_bMoved; }
    void ClearChanged() override
    {
        CTextFieldValue::ClearChanged();
        m_bMoved = false;
    }

    bool IsMoved() const { return m_bMoved; }
    void SetMoved(bool bMoved) { m_bMoved = bMoved; }
    const CDPoint& GetPosition() const { return m_position; }
    // Marks the value moved only beyond the coincidence tolerance; answers the squared distance.
    double SetPosition(const CDPoint& point);
    const CDPoint& GetDirectionPoint() const { return m_direction; }
    double SetDirectionPoint(const CDPoint& point);
    CDPoint GetDefaultDirectionPoint() const { return m_position + CDPoint(5, 0); }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double dDegrees) { m_dAngle = dDegrees; }
    bool HasRotationHandle() const { return m_bRotationHandle; }
    void SetRotationHandle(bool bOn) { m_bRotationHandle = bOn; }

    // Draws the value as the text of the host macro object of a table (the model object that the
    // macro object's library attribute names in the active project): a changed value replaces
    // the text it drew before, an emptied one removes it. Lives in vx_textfieldsdraw.
    void DrawIntoMacroObject(Draxon::IDocument* pDocument, std::uint32_t nReference);

    // The rotation handle, direction point and angle are read from model version 309 on.
    void Load(imemstream& in, std::uint32_t nVersion);
    void Save(omemstream& out) const;

private:
    double MoveTo(CDPoint& target, const CDPoint& point);

    CDPoint m_position;
    bool m_bMoved = true;
    CDPoint m_direction;
    bool m_bRotationHandle = false;
    double m_dAngle = 0.0;
};
