#ifndef KORModifyVisProperties_h
#define KORModifyVisProperties_h

#include "KORModify.h"
#include "KORPathElement.h"
#include "KORVisPropertiesValues.h"

// A change of visualisation properties: the object, the path of the element, the geometry type, the
// property type and the new values.
class KORModifyVisProperties final : public KORModify
{
public:
  KORModifyVisProperties(KORBaseUnknown* iObject, const KORPathElement& iPath, int iGeometryType,
                         int iPropertyType, const KORVisPropertiesValues& iValues)
    : KORModify(iObject, IID_KORBaseUnknown, iPropertyType), _path(iPath), _geometryType(iGeometryType),
      _values(iValues)
  {
  }
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModifyVisProperties>(*this); }
  const char* GetName() const override { return "KORModifyVisProperties"; }
  KORPathElement GetPathElement() const { return _path; }
  int GetGeometryType() const { return _geometryType; }
  int GetPropertyType() const { return GetValue(); }
  const KORVisPropertiesValues& GetValues() const { return _values; }

private:
  KORPathElement _path;
  int _geometryType;
  KORVisPropertiesValues _values;
};

#endif
