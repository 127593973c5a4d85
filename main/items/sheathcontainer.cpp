#include "main/items/sheathcontainer.h"

#include "main/project/project.h"

CSDContainer::CSDContainer()
{
    CSheathDescription description;
    description.SetGUID(kDefaultSheathGUID);
    Add(description)->AddRef();
}

bool CSDContainer::Keep(const CSheathDescription& description)
{
    if (description.GetGUID() == kDefaultSheathGUID)
        return true;
    Add(description);
    return true;
}

CSheath* CSheathContainer::CreateDefault()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return nullptr;
    CSheath* pSheath = Add(CSheath(0, nullptr, this));
    CSheathDescription* pDefault = pProject->GetSDContainer().GetDefault();
    if (pSheath->GetID() == 0)
        pSheath->SetID(pProject->GetNewID(kIDKind));
    pSheath->SetDescription(pDefault);
    return pSheath;
}
