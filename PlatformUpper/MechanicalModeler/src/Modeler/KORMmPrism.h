#ifndef KORMmPrism_h
#define KORMmPrism_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A pad or pocket of the part container, served as KORIPrism. Limit types start at 0 (a length).
class KORMmPrism : public KORFeature
{
  KORDeclareClass

public:
  KORMmPrism(const char* iType, const double* iDirection);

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

private:
  int SetLimitObject(KORISpecObject* iObject, KORISpecObject_var& oLimit);

  int _startType = 0;
  int _endType = 0;
  KORISpecObject_var _startObject;
  KORISpecObject_var _endObject;
  double _direction[3] = {0, 0, 1};
};

#endif
