#include "BaseImplementations/KORUnavailableMethod.h"

#include "KORGeoThrow.h"

void KORRaiseUnavailableMethod(const char* iQualifiedName, const char* iSource, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20001), iSource, iLine, iQualifiedName);
}
