#pragma once

// The concrete document kinds. The kinds whose sheets cannot be stored yet are pending documents.

#include "main/project/documente3.h"
#include "main/project/documente4.h"
#include "main/project/documente5.h"
#include "main/project/documente6.h"
#include "main/project/documente7.h"
#include "main/project/documentmp.h"
#include "main/project/documentsp.h"
#include "main/project/pendingdocument.h"

#include <memory>

#define VX_DOCUMENT_KIND(Name, nType)                                                              \
    class Name : public CPendingDocument                                                           \
    {                                                                                              \
    public:                                                                                        \
        explicit Name(CDocContainer* pContainer) : CPendingDocument(pContainer, nType) {}          \
    };

VX_DOCUMENT_KIND(CPE, 6)
VX_DOCUMENT_KIND(CDocumentTE4, 7)
VX_DOCUMENT_KIND(CDocumentTE5, 8)
VX_DOCUMENT_KIND(CDocumentTE6, 9)
VX_DOCUMENT_KIND(CDocumentVP, 10)
VX_DOCUMENT_KIND(CDocumentTE7, 15)
VX_DOCUMENT_KIND(CDocumentTN, 16)
VX_DOCUMENT_KIND(CDocumentUser, 30)
VX_DOCUMENT_KIND(CDocumentReport, 31)

#undef VX_DOCUMENT_KIND

// The surface marking and the other sheets are designated with the next document number, like
// the cyclogram; the other sheets carry no type title.
class CDocumentRP : public CPendingDocument
{
public:
    explicit CDocumentRP(CDocContainer* pContainer) : CPendingDocument(pContainer, 5)
    {
        SetKindTexts(*this, NumberedDesignation(*this));
    }
};

class CODDocument : public CPendingDocument
{
public:
    explicit CODDocument(CDocContainer* pContainer) : CPendingDocument(pContainer, 12)
    {
        SetProjectTexts(*this, NumberedDesignation(*this));
    }
};

// The PLC kinds keep the type they were created with.
class CDocumentZEVSpc : public CPendingDocument
{
public:
    CDocumentZEVSpc(CDocContainer* pContainer, int nType) : CPendingDocument(pContainer, nType) {}
};

class CDocumentZEV2d : public CPendingDocument
{
public:
    CDocumentZEV2d(CDocContainer* pContainer, int nType) : CPendingDocument(pContainer, nType) {}
};

// An empty document of the stored type code; null for codes without a document class.
std::unique_ptr<CDocumentBase> NewDocumentOfType(CDocContainer* pContainer, int nType);
