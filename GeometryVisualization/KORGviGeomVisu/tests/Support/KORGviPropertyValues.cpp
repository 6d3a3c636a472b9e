#include "Support/KORGviPropertyValues.h"

KORImplementClass(KORGviLineicValues, Implementation, KORILineicGraphicProperties, GeometryVisualization)
KORImplementClass(KORGviPointValues, Implementation, KORIPointGraphicProperties, GeometryVisualization)
