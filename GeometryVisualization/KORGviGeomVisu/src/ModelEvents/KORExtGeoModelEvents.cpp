#include "KORExtGeoModelEvents.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KORIModelEvents.h"
#include "TIE_KORIModelEvents.h"

// Every topological object serves them: the B-rep's domains have a late type of their own.
KORGviImplementExtension(KORExtGeoModelEvents, KORIModelEvents, "KORRootContainerTOV", "KORGeometryTOV",
                         "KORMKTopology", "KORMKDomain")
