#ifndef KORIVisProperties_h
#define KORIVisProperties_h

#include "KORInterfaceMacros.h"

#include "KORIVisPropertiesAbstract.h"
#include "KORVisPropertiesValues.h"

class KORGraphicAttributeSet;
class KORIModelEvents;
class KORPathElement;

// What a property owner is asked for.
enum KORVisPropertyAction : int
{
  KORVPGet = 0,
  KORVPSet = 1,
  KORVPReset = 2
};

// The values answered when they come from the standard properties.
inline constexpr long S_AUTOMATIC = 0x40203;

extern const IID IID_KORIVisProperties;

// The visualisation properties of an object, as records of property values per geometry type (0
// global, 1 mesh, 2 edge, 3 line, 4 point, 5 assembly) and property number, set, reset and read
// through a path of objects or directly. Results: S_OK, S_AUTOMATIC (0x40203, values from the standard
// properties) or E_FAIL.
class KORIVisProperties : public KORIVisPropertiesAbstract
{
  KORDeclareInterface(KORIVisProperties)

public:
  virtual long SetProperties(KORVisPropertiesValues& iValues, KORVisPropertyType iType, KORPathElement& iPath,
                             int iNotify) = 0;
  virtual long ResetProperties(KORVisPropertyType iType, KORPathElement& iPath, int iNotify) = 0;
  virtual long GetProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType, KORPathElement& iPath) = 0;
  virtual long SetPropertiesAtt(KORVisPropertiesValues& iValues, KORVisPropertyType iType, int iGeometryType,
                                unsigned int iNumber, int iFlag) = 0;
  virtual long ResetPropertiesAtt(KORVisPropertyType iType, int iGeometryType, unsigned int iNumber, int iFlag) = 0;
  virtual long GetPropertiesAtt(KORVisPropertiesValues& oValues, KORVisPropertyType iType, int iGeometryType,
                                unsigned int iNumber, int iFlag) = 0;
  virtual long GetStandardProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType, int iGeometryType) = 0;
  virtual long GetSubTypeFromPath(KORPathElement& iPath, KORVisPropertyType iType, int& oGeometryType,
                                  unsigned int& oNumber) = 0;
  virtual long IsGeomTypeDefined(int& ioGeometryType) = 0;
  virtual KORIVisPropertiesAbstract* GetPropertyOwner(KORVisPropertyAction iAction, int iGeometryType,
                                                      unsigned int iNumber) = 0;
  virtual KORIModelEvents* FindSender(KORPathElement& iPath) = 0;
  virtual unsigned int GetPropertyNumber(int iGeometryType) = 0;
  virtual long GetGraphicAttributSet(KORGraphicAttributeSet& ioSet, int iGeometryType, unsigned int iNumber) = 0;
};

KORDeclareHandler(KORIVisProperties, KORIVisPropertiesAbstract);

#endif
