#include "main/projmanager/modelqueries.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/container/commonitembase.h"
#include "main/project/documentbase.h"
#include "platform/draxon/iapplication.h"

bool IsSameApparatus(const CCommonItemBase& a, const CCommonItemBase& b)
{
    return a.GetKind() == b.GetKind() && a.GetID() == b.GetID();
}

bool IsSameDocument(const CDocumentBase& a, const CDocumentBase& b)
{
    return a.GetType() == b.GetType() && a.GetID() == b.GetID();
}

bool IsAnyProjectDocumentOpen()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    if (!pHost)
        return false;
    for (int i = 0; i < pHost->DocumentCount(); ++i)
        if (Draxon::IDocument* pDocument = pHost->Document(i);
            pDocument && GetLibraryAttribute(pDocument->Reference()) != 0)
            return true;
    return false;
}
