#ifndef KORMmPoint2D_h
#define KORMmPoint2D_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A point of a sketch's profile ("Point2D"), served as KORI2DPoint.
class KORMmPoint2D : public KORFeature
{
  KORDeclareClass

public:
  KORMmPoint2D(double iU, double iV) : KORFeature("Point2D", ""), _uv{iU, iV} {}

  void SetPointData(double iU, double iV)
  {
    _uv[0] = iU;
    _uv[1] = iV;
  }
  void GetPointData(double oUV[2]) const
  {
    oUV[0] = _uv[0];
    oUV[1] = _uv[1];
  }

private:
  double _uv[2];
};

#endif
