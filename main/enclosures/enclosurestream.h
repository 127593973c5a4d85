#pragma once

// Pieces of the enclosure records that enclosures and surfaces share.

#include "main/enclosures/esurface.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QString>
#include <QUuid>

#include <vector>

struct CProjectLoadStruct;

// The catalogue record and its text: a GUID from format 203, a record number of table RECORDS
// from 150, nothing before.
void ReadCatalogue(CProjectLoadStruct& ls, QUuid& record, QString& sText);
// A stored byte flag.
void ReadFlag(imemstream& in, bool& bFlag);
// A count and that many strings, not kept.
void SkipStrings(imemstream& in);
// The placement lists of the oldest surface records, not kept.
void SkipOldPlacements(imemstream& in);
void ReadLinkRecords(imemstream& in, std::vector<CELinkRecord>& records);
void WriteLinkRecords(omemstream& out, const std::vector<CELinkRecord>& records);
