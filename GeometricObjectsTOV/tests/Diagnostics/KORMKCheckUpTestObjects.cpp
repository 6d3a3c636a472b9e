#include "KORMKCheckUpTestObjects.h"

KORImplementClass(KORTOVBrokenObject, Implementation, KORTOVTestObject, GeometricObjectsTOVTests)
