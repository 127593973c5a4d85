#pragma once

#include "libs/geditor/apparatusclamp.h"
#include "libs/geditor/textparam.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace VX_GEditor {

// The clamps of a device shape, ordered by number and then by name in the Windows-1251 byte
// order; a (number, name) key occurs once. Copies refer to the same clamps: ownership is shared,
// and a clamp is deleted when its last holder lets it go.
class VX_GEDITOR_EXPORT CGApparatusClamps
{
public:
    CGApparatusClamps() = default;
    CGApparatusClamps(const CGApparatusClamps& other) : m_map(other.m_map) {}
    CGApparatusClamps& operator=(const CGApparatusClamps& other);
    virtual ~CGApparatusClamps() = default;

    // Takes a clamp in; one already held elsewhere is shared. A clamp under the same key is
    // replaced (and let go); adding the clamp already stored changes nothing.
    void Add(CGApparatusClamp* clamp);
    void Add(std::shared_ptr<CGApparatusClamp> clamp);
    CGApparatusClamp* Find(int number, const QString& name) const;
    CGApparatusClamp* GetAt(std::uint64_t index) const;
    std::uint64_t GetCount() const { return m_map.size(); }
    // Every clamp in key order, for walks that must not move the cursor.
    std::vector<CGApparatusClamp*> GetClamps() const;
    bool IsEmpty() const { return m_map.empty(); }
    CGApparatusClamp* GetFirst();
    CGApparatusClamp* GetNext();
    bool DelAt(std::uint64_t index);
    // Removes the entry when it holds this very clamp and hands its share to the caller, so that
    // the clamp stays alive while the caller keeps the result; null when not held.
    std::shared_ptr<CGApparatusClamp> Detach(CGApparatusClamp* clamp);
    void Clear();

    void CalcSizeTextClamps(QPainter* pDC);
    int GetWidthTextClamps();
    int GetHeightTextClamp();
    // Lays the clamps side by side along the bottom of row, starting at its left.
    void CalcRectTextClampsScale(const CRect& row, double scale);
    void DrawRectTextClamps(QPainter* pDC, const CGTextParam& param, COLORREF clrBack,
                            double scale);

private:
    struct CKey
    {
        int nNumber;
        QByteArray name; // Windows-1251 bytes: the order of names
        QString strName; // tells apart names that share their bytes

        bool operator<(const CKey& other) const;
    };
    using Map = std::map<CKey, std::shared_ptr<CGApparatusClamp>>;

    static CKey KeyOf(int number, const QString& name);
    void Erase(Map::iterator pos);

    Map m_map;
    Map::iterator m_pos = m_map.end();
};

} // namespace VX_GEditor
