#include "KORExtGeoModelEvents.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KORIModelEvents.h"
#include "TIE_KORIModelEvents.h"

KORGviImplementExtension(KORExtGeoModelEvents, KORIModelEvents, "KORRootContainerTOV", "KORGeometryTOV",
                         "KORMKTopology")
