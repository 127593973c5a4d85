#pragma once

// The catalogue entry of one kind of apparatus as a project keeps it: the common record, the
// parts with their clamps, and the images that show the apparatus on circuit, connection and
// layout sheets. Apparatus of one catalogue entry share its description.

#include "main/items/container/containeddescription.h"
#include "main/items/partdescription.h"
#include "main/items/ugoinappdescription.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <list>
#include <vector>

class CADContainer;
class CAE7DContainer;
class CObjectParserE7;
class CProject;
struct ItemChangeRecord;

class CAppDescription : public CContainedDescription<CADContainer>
{
public:
    CAppDescription() = default;
    // Fresh parts and images owned by the copy.
    CAppDescription(const CAppDescription& other);
    CAppDescription& operator=(const CAppDescription& other) = delete;

    // 0 read, 1 a database error, 2 no apparatus row for the record, 3 no part, else the code of
    // the failing part or image read.
    std::int32_t LoadFromDB(const QUuid& guid) override;

    // The record in the model stream. Records before parts were stored are read again from the
    // component database. False when the record does not read.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    // A new local description with one empty part; answers its GUID.
    QUuid InitNewWithDefaultPart();
    // A new local description whose one part carries the name and the clamps of every symbol,
    // with one circuit image per symbol.
    QUuid InitNewForSymbols(const QString& strName,
                            const std::vector<const CUGOE3Description*>& symbols);
    // New identifiers for the description, its parts and its images; the description is local.
    QUuid RegenerateGUID();

    // The symbol GUID of the last layout image: the view description.
    QUuid GetE7DescriptionGUID() const;
    // Without a layout image: a new empty view description stored in the container and a layout
    // image that names it.
    void EnsureLayoutImage(CAE7DContainer& views);
    // View 1 to 8 of the view description in the project; null when there is none. Unless
    // bNoCreate, a description without a layout image is given one first.
    CObjectParserE7* GetE7View(std::uint32_t nView, CProject& project, bool bNoCreate);
    // The clamp names of all parts, part by part.
    QStringList GetClampNames() const;
    QUuid GetClampGUID(const QString& strName) const;
    QString GetClampName(const QUuid& clamp) const;
    void RenameClamp(const QUuid& clamp, const QString& strName);
    const CPartDescription* FindPartOfClamp(const QUuid& clamp) const;
    const CPartDescription* FindPart(const QUuid& part) const;
    // The symbol of the first connection image of kind 2.
    QUuid GetConnectionSymbolGUID() const;
    // With a list: append the images of the kind and answer how many; without: count them.
    int GetCircuitImagesOfKind(std::int32_t nKind, std::vector<CUGOInAppDescription*>* pList);
    int GetConnectionImagesOfKind(std::int32_t nKind, std::vector<CUGOInAppDescription*>* pList);
    int GetLayoutImagesOfKind(std::int32_t nKind, std::vector<CUGOInAppDescription*>* pList);
    // The first image with the identifier: circuit, then connection, then layout images.
    CUGOInAppDescription* FindUGOInApp(const QUuid& id);
    CUGOInAppDescription* FindImageByClampName(const QString& strName);

    // The update from the component database with a fresh copy of the catalogue entry; the
    // record's flags say what differs or stands in the way.
    // Whether this description, held by the project, equals the fresh copy and none of the
    // symbol descriptions its apparatus show was refreshed or kept back.
    bool IsUnchanged(const CAppDescription& fresh, ItemChangeRecord& record) const;
    // The paste test: whether the description of the same GUID in another project (the current
    // one) shows the objects copied from this one's project alike.
    bool MatchesForCopy(const CAppDescription& other, ItemChangeRecord& record) const;
    // Whether the fresh copy may replace this one: the symbols placed from it keep their images
    // and symbol descriptions.
    bool CanUpdateFrom(const CAppDescription& fresh, ItemChangeRecord& record) const;
    // Brings the image list of the kind of the fresh images up to date with them; the symbol
    // GUIDs of the images it appended go to newSymbols.
    void SyncImages(const std::list<CUGOInAppDescription>& fresh, std::vector<QUuid>& newSymbols);
    // The common values, the text, the local mark and the flag of the fresh copy.
    void AdoptValues(const CAppDescription& fresh);

    std::list<CPartDescription>& GetParts() noexcept { return m_Parts; }
    const std::list<CPartDescription>& GetParts() const noexcept { return m_Parts; }
    std::list<CUGOInAppDescription>& GetCircuitImages() noexcept { return m_CircuitImages; }
    std::list<CUGOInAppDescription>& GetConnectionImages() noexcept { return m_ConnectionImages; }
    std::list<CUGOInAppDescription>& GetLayoutImages() noexcept { return m_LayoutImages; }
    const std::list<CUGOInAppDescription>& GetCircuitImages() const noexcept
    {
        return m_CircuitImages;
    }
    const std::list<CUGOInAppDescription>& GetConnectionImages() const noexcept
    {
        return m_ConnectionImages;
    }
    const std::list<CUGOInAppDescription>& GetLayoutImages() const noexcept
    {
        return m_LayoutImages;
    }
    CPartDescription& AddPart() { return m_Parts.emplace_back(this); }
    // A new image of the kind, in the list of its kind.
    CUGOInAppDescription& AddImage(std::int32_t nKind);

    // 1 for a description made in the project, which has no catalogue record.
    std::int32_t m_nLocal = 0;
    QString m_strText;
    std::uint8_t m_nFlag = 0;

private:
    void CopyParts(const CAppDescription& other);
    bool Matches(const CAppDescription& other, ItemChangeRecord& record, bool bForCopy) const;
    bool LayoutMatches(const CAppDescription& other, bool bForCopy) const;

    std::list<CPartDescription> m_Parts;
    std::list<CUGOInAppDescription> m_CircuitImages;
    std::list<CUGOInAppDescription> m_ConnectionImages;
    std::list<CUGOInAppDescription> m_LayoutImages;
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/adcontainer.h"
