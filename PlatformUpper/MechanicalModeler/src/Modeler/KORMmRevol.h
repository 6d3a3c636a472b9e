#ifndef KORMmRevol_h
#define KORMmRevol_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <cmath>

// A shaft or groove of the part container, served as KORIRevol and KORIShapeInOutAccess (it outputs
// no body).
class KORMmRevol : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmRevol(const char* iType) : KORFeature(KORUnicodeString(iType), KORUnicodeString("")) {}

  int SetStartAngle(double iAngle) { return Set(iAngle, _start); }
  int SetEndAngle(double iAngle) { return Set(iAngle, _end); }
  double GetStartAngle() const { return _start; }
  double GetEndAngle() const { return _end; }
  int GetOutputBody(KORBaseUnknown*& oBody)
  {
    oBody = nullptr;
    return 0;
  }

private:
  static int Set(double iAngle, double& oAngle)
  {
    if (!std::isfinite(iAngle))
      return 0;
    oAngle = iAngle;
    return 1;
  }

  double _start = 360;
  double _end = 0;
};

#endif
