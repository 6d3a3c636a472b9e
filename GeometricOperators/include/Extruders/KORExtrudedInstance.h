#ifndef KORExtrudedInstance_h
#define KORExtrudedInstance_h

#include "KORExtruder.h"

class KORExtruded;
class KORExtrudedCurve;
class KORExtrudedPoint;
class KORExtrudedSurface;
class KORExtrudedTopSurface;
class KORGeometry;

// One piece of an extruded product. It enters its extruder's table under its (profile element, center
// element) pair when built and leaves it when destroyed; the first instance of a pair is the reference
// instance, whose result the others read.
class KORExtrudedInstance
{
public:
  KORExtrudedInstance(KORExtruder::InstanceType iType, KORGeometry* iProfile, KORGeometry* iCenter,
                      KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry);
  virtual ~KORExtrudedInstance();
  KORExtrudedInstance(const KORExtrudedInstance&) = delete;
  KORExtrudedInstance& operator=(const KORExtrudedInstance&) = delete;

  KORExtrudedInstance* GetRefInstance() const;
  // The cached result, else the extruder's result for the reference instance (then cached).
  KORGeometry* GetResult();
  // The result as it stands, without computing it.
  KORGeometry* GetCachedResult() const { return _result; }
  void SetCachedResult(KORGeometry* iResult) { _result = iResult; }

  KORGeometry* GetProfile() const { return _profile; }
  KORGeometry* GetCenter() const { return _center; }
  KORExtruded* GetSupport() const { return _support; }
  KORGeometry* GetSupportGeometry() const { return _supportGeometry; }
  KORExtruder::InstanceType GetType() const { return _type; }
  int GetColumn() const { return _column; }
  int GetRow() const { return _row; }
  void SetCell(int iRow, int iColumn)
  {
    _row = iRow;
    _column = iColumn;
  }
  KORExtruded* GetOwner() const { return _owner; }
  KORExtruder* GetExtruder() const { return _extruder; }

  // The instance as its class, null for another class.
  virtual KORExtrudedCurve* AsCurve() { return nullptr; }
  virtual KORExtrudedSurface* AsSurface() { return nullptr; }
  virtual KORExtrudedTopSurface* AsTopSurface() { return nullptr; }
  virtual KORExtrudedPoint* AsPoint() { return nullptr; }

private:
  KORGeometry* _profile;
  KORGeometry* _center;
  KORGeometry* _result = nullptr;
  KORExtruded* _support;
  KORGeometry* _supportGeometry;
  KORExtruder::InstanceType _type;
  int _column = -1;
  int _row = -1;
  KORExtruded* _owner;
  KORExtruder* _extruder;
};

#endif
