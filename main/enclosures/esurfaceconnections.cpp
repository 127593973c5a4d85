#include "main/enclosures/esurface.h"

#include "main/nets/pucontainer.h"
#include "main/nets/surfaceconnection.h"
#include "main/project/project.h"

std::vector<CSurfaceConnection> CESurface::CollectConnections() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return {};
    CPUContainer& nodes = pProject->GetPUContainer();
    return nodes.CollectSurfaceConnections(nodes.CollectPUGroups(), *this);
}
