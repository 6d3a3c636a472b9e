#include "KORVisPropertyQueries.h"

#include "KORIProperty.h"

namespace
{
// 1 when the object serves KORIProperty and carries the record, or the attribute when one is named.
int KORVisCarries(KORBaseUnknown* iObject, const char* iRecord, const char* iAttribute)
{
  if (!iObject)
    return 0;
  KORIProperty_var property(iObject);
  if (!property.GetPointer())
    return 0;
  if (property->ExistProperty(iRecord))
    return 1;
  return iAttribute && property->ExistProperty(iAttribute) ? 1 : 0;
}
} // namespace

int IsLineicPropertyDefined(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPLine", "LineicVisuAttr"); }
int IsMeshPropertyDefined(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPMesh", "MeshVisuAttr"); }
int IsAsmPropertyDefined(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPAsm", "AsmVisuAttr"); }
int IsEdgePropertyDefined(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPEdge", "EdgeVisuAttr"); }
int IsPointPropertyDefined(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPPoint", "PointVisuAttr"); }
int IsLineicPropertyMigrate(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPLine", nullptr); }
int IsMeshPropertyMigrate(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPMesh", nullptr); }
int IsAsmPropertyMigrate(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPAsm", nullptr); }
int IsEdgePropertyMigrate(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPEdge", nullptr); }
int IsPointPropertyMigrate(KORBaseUnknown* iObject) { return KORVisCarries(iObject, "VPPoint", nullptr); }
