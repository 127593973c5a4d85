#pragma once

#include "VX_GEditor_export.h"

#include <QString>

#include <cstdint>

namespace VX_GEditor {

// One connection of a potential node as plain data: the input and the output of the editor.
class VX_GEDITOR_EXPORT CGDataConnection
{
public:
    CGDataConnection() = default;
    CGDataConnection(const CGDataConnection&) = default;
    // Copies everything but the two OP texts, which keep their values.
    void operator=(const CGDataConnection& other);
    virtual ~CGDataConnection() = default;

    // The same routing: devices, clamp names (case-sensitive) and clamp numbers of both ends.
    bool operator==(const CGDataConnection& other) const;

    const QString& GetApparatusFrom() const { return m_strApparatusFrom; }
    void SetApparatusFrom(const QString& name) { m_strApparatusFrom = name; }
    const QString& GetApparatusOPFrom() const { return m_strApparatusOPFrom; }
    void SetApparatusOPFrom(const QString& text) { m_strApparatusOPFrom = text; }
    const QString& GetClampFrom() const { return m_strClampFrom; }
    void SetClampFrom(const QString& name) { m_strClampFrom = name; }
    int GetNumberClampFrom() const { return m_nNumberClampFrom; }
    void SetNumberClampFrom(int number) { m_nNumberClampFrom = number; }
    const QString& GetApparatusTo() const { return m_strApparatusTo; }
    void SetApparatusTo(const QString& name) { m_strApparatusTo = name; }
    const QString& GetApparatusOPTo() const { return m_strApparatusOPTo; }
    void SetApparatusOPTo(const QString& text) { m_strApparatusOPTo = text; }
    const QString& GetClampTo() const { return m_strClampTo; }
    void SetClampTo(const QString& name) { m_strClampTo = name; }
    int GetNumberClampTo() const { return m_nNumberClampTo; }
    void SetNumberClampTo(int number) { m_nNumberClampTo = number; }
    std::uint32_t GetRC_ID() const { return m_nRC_ID; }
    void SetRC_ID(std::uint32_t id) { m_nRC_ID = id; }
    std::uint32_t GetCableID() const { return m_nCableID; }
    void SetCableID(std::uint32_t id) { m_nCableID = id; }
    std::uint32_t GetWireID() const { return m_nWireID; }
    void SetWireID(std::uint32_t id) { m_nWireID = id; }
    int GetVisible() const { return m_nVisible; }
    void SetVisible(int visible) { m_nVisible = visible; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

private:
    QString m_strApparatusFrom;
    QString m_strApparatusOPFrom;
    QString m_strClampFrom;
    int m_nNumberClampFrom = 1;
    QString m_strApparatusTo;
    QString m_strApparatusOPTo;
    QString m_strClampTo;
    int m_nNumberClampTo = 1;
    std::uint32_t m_nRC_ID = 0;
    std::uint32_t m_nCableID = 0;
    std::uint32_t m_nWireID = 0;
    int m_nVisible = 1;
    bool m_bReadOnly = false;
};

} // namespace VX_GEditor
