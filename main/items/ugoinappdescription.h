#pragma once

// One image of an apparatus description (table IMAGES): the symbol that shows the apparatus on
// one kind of sheet, which apparatus clamp each symbol clamp stands for (CLAMPS_REFERENCES) and
// which part's designation each text field shows (PARTS_REFERENCES). Kinds 0 and 1 are circuit
// images, 2 and 3 connection images, 4 the layout image (no clamp references).

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <vector>

class CAppDescription;
class CUGOE3Description;
struct CProjectLoadStruct;
class omemstream;

class CUGOInAppDescription
{
public:
    struct SClampReference
    {
        std::int32_t nNumber = 0; // the clamp number of the symbol
        QString strName;          // the apparatus clamp's name
        QUuid guid;               // the apparatus clamp's identifier
    };
    struct SPartReference
    {
        QString strField; // the text field that shows the part
        QUuid part;
    };

    explicit CUGOInAppDescription(CAppDescription* pOwner = nullptr) : m_pOwner(pOwner) {}
    // The copy keeps the other's owner.
    CUGOInAppDescription(const CUGOInAppDescription& other) : m_pOwner(other.m_pOwner)
    {
        Assign(other);
    }
    CUGOInAppDescription& operator=(const CUGOInAppDescription& other) { return Assign(other); }
    virtual QUuid GetID() const { return m_id; }
    virtual void SetID(const QUuid& id) { m_id = id; }
    virtual ~CUGOInAppDescription() = default;

    CUGOInAppDescription& Assign(const CUGOInAppDescription& other);
    bool IsSameID(const CUGOInAppDescription& other) const { return m_id == other.m_id; }

    // A new identifier and the symbol's GUID.
    void InitFromUGO(const CUGOE3Description& symbol);
    // As InitFromUGO, then one reference per symbol clamp named nFirst, nFirst + 1, ... and bound
    // to the owner's clamp of that name.
    void InitWithClamps(const CUGOE3Description& symbol, std::int32_t nFirst);
    // A new identifier; the clamp identifiers are looked up again by name.
    QUuid RegenerateID();
    // Renames the owner's clamp behind the first reference with the number, then the reference.
    void RenameClamp(std::int32_t nNumber, const QString& strName);

    // The name of the part shown in the designation field "БЦО" when that part has a type;
    // empty otherwise.
    QString GetContactText() const;
    QString GetPartFieldName(const QUuid& part) const;
    QString GetClampNameByGUID(const QUuid& clamp) const;
    std::int32_t GetClampNumberByGUID(const QUuid& clamp) const;
    QUuid GetClampGUIDByNumber(std::int32_t nNumber) const;
    std::int32_t GetClampNumberByName(const QString& strName) const;
    QString GetClampNameByNumber(std::int32_t nNumber) const;
    // Append the identifiers (names) of every clamp reference; answer how many.
    int GetClampGUIDs(std::vector<QUuid>& guids) const;
    int CountMatches(QStringList& names) const;
    // One symbol clamp standing for two or more apparatus clamps.
    bool IsSharedClamp(std::int32_t nNumber) const;

    // Same image with the same references; a missing clamp reference sets 0x800.
    bool IsEqual(const CUGOInAppDescription& other, std::uint32_t& nChanges) const;
    bool IsContainedIn(const CUGOInAppDescription& other) const;

    // False for a stream older than images or a short one.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // 0 read, 1 a database error (shown), 5 no such image, 6 a clamp-bearing image without clamp
    // references or with one to a clamp the owner lacks.
    std::int32_t LoadFromDB(const QUuid& id);
    // The image and its references in one transaction: 0 written, 1 the image or a part
    // reference failed, 6 a clamp reference failed (shown); nothing stays written after a
    // failure.
    std::int32_t SaveToDB(const QUuid& apparatusGUID) const;

    CAppDescription* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CAppDescription* pOwner) noexcept { m_pOwner = pOwner; }

    QUuid m_symbol;
    std::vector<SClampReference> m_ClampReferences;
    std::vector<SPartReference> m_PartReferences;
    std::int32_t m_nKind = 0;

private:
    QUuid OwnerClampGUID(const QString& strName) const;

    QUuid m_id;
    CAppDescription* m_pOwner;
};
