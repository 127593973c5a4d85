#pragma once

// The project's apparatus descriptions, keyed by GUID: read from the component database when an
// apparatus is made from the catalogue, saved with the project so that it opens without the
// database.

#include "main/items/appdescription.h"
#include "main/items/container/commondescriptioncontainer.h"

#include <QString>
#include <QUuid>

#include <utility>
#include <vector>

class CUGOE3Description;

class CADContainer : public CCommonDescriptionContainer<CAppDescription>
{
public:
    // Reads one description. A damaged record fails the stream; a description that cannot be
    // completed or whose GUID is held already is dropped, the former with a load message.
    bool LoadItem(CProjectLoadStruct& ls) override;

    // Brings in the symbol descriptions of the circuit and connection images, taking one use of
    // each, and the view descriptions of the layout images, then stores a copy with its default
    // layout views: 0, the code of a failing circuit symbol, 8 for a failing connection symbol
    // or 9 for a failing view description; after a failure every use taken is given back, the
    // view descriptions read go again and nothing is stored.
    int AddWithReferences(const CAppDescription& description) override;
    // Gives the stored description a view description when it has none, and that one an outline
    // of the dimensions for each of views 1 to 6 that it lacks; true when a view was made.
    bool CreateLayoutViews(CAppDescription& description);
    // (image identifier, image symbol GUID) once for every schematic symbol of the project that
    // shows a circuit image of the description, in image order, then symbol order.
    std::vector<std::pair<QUuid, QUuid>> GetPlacedImages(const CAppDescription& description);
    // Makes sure the view description of every layout image is held: 0, or 9 at the first that
    // does not load.
    int LoadLayoutDescriptions(const CAppDescription& description);
    // Gives back the uses of the description's symbols, erases it, then removes its view
    // descriptions when no other description names them.
    void Erase(iterator pos) override;

    // A new local description with one empty part, stored; answers its GUID.
    QUuid AddNewDescription();
    // A new local description for the symbols, stored; answers its GUID.
    QUuid AddNewDescriptionForSymbols(const QString& strName,
                                      const std::vector<const CUGOE3Description*>& symbols);

    // The identifier text of the catalogue record with the code; empty when there is none or
    // the database fails.
    static QString FindRecordIDByOKP(const QString& strCode);
};

template <>
CCommonDescriptionContainer<CAppDescription>*
ProjectDescriptionContainer<CAppDescription>(CProject& project);
