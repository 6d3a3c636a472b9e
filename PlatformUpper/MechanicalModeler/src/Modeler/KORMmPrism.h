#ifndef KORMmPrism_h
#define KORMmPrism_h

#include "KORClassMacros.h"
#include "KORBRepFactory.h"
#include "KORFeature.h"

class KORBRepBody;
class KORMmSketch;

// A pad or pocket of the part container, served as KORIPrism and KORIShapeInOutAccess. Limit types
// start at 0 (a length).
class KORMmPrism : public KORFeature
{
  KORDeclareClass

public:
  KORMmPrism(const char* iType, const double* iDirection);
  ~KORMmPrism() override;

  // The profile and the two lengths it is made with (null lengths: on the sketch alone).
  void SetProfile(KORMmSketch* iSketch, const double* iLengths);

  int SetStartLimitType(int iType);
  int SetEndLimitType(int iType);
  int SetStartLimitObject(KORISpecObject* iObject) { return SetLimitObject(iObject, _startObject); }
  int SetEndLimitObject(KORISpecObject* iObject) { return SetLimitObject(iObject, _endObject); }
  int SetDirection(const double* iDirection);
  int GetStartLimitType() const { return _startType; }
  int GetEndLimitType() const { return _endType; }
  KORISpecObject* GetStartLimitObject() const { return _startObject; }
  KORISpecObject* GetEndLimitObject() const { return _endObject; }
  void GetDirection(double* oDirection) const;
  // The profile and the two lengths it is made with (null sketch, or null lengths: none).
  const KORMmSketch* GetSketch() const { return static_cast<const KORMmSketch*>(_sketch.GetPointer()); }
  const double* GetLengths() const { return _hasLengths ? _lengths : nullptr; }

  // KORIShapeInOutAccess: a pad of a rectangle or circle by two lengths outputs its box or cylinder,
  // made again from the sketch, lengths and direction of the moment; anything else outputs none.
  int GetOutputBody(KORBaseUnknown*& oBody);

private:
  int SetLimitObject(KORISpecObject* iObject, KORISpecObject_var& oLimit);

  int _startType = 0;
  int _endType = 0;
  KORISpecObject_var _startObject;
  KORISpecObject_var _endObject;
  double _direction[3] = {0, 0, 1};
  KORBaseUnknown_var _sketch;
  double _lengths[2] = {0, 0};
  bool _hasLengths = false;
  KORBRepFactory _factory;
  KORBRepBody* _body = nullptr;
};

#endif
