#ifndef KORMmCenterLine2D_h
#define KORMmCenterLine2D_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <cmath>

// The axis line of a sketch ("CenterLine2D"), served as KORI2DCurve: its end points, once placed.
class KORMmCenterLine2D : public KORFeature
{
  KORDeclareClass

public:
  KORMmCenterLine2D() : KORFeature("CenterLine2D", "") {}

  int SetStartPoint(double iU, double iV) { return Set(iU, iV, _start, _hasStart); }
  int SetEndPoint(double iU, double iV) { return Set(iU, iV, _end, _hasEnd); }
  int GetStartPoint(double oUV[2]) const { return Get(_start, _hasStart, oUV); }
  int GetEndPoint(double oUV[2]) const { return Get(_end, _hasEnd, oUV); }

private:
  static int Set(double iU, double iV, double oUV[2], bool& oSet)
  {
    if (!std::isfinite(iU) || !std::isfinite(iV))
      return 0;
    oUV[0] = iU;
    oUV[1] = iV;
    oSet = true;
    return 1;
  }
  static int Get(const double iUV[2], bool iSet, double oUV[2])
  {
    if (!iSet)
      return 0;
    oUV[0] = iUV[0];
    oUV[1] = iUV[1];
    return 1;
  }

  double _start[2] = {0, 0};
  double _end[2] = {0, 0};
  bool _hasStart = false;
  bool _hasEnd = false;
};

#endif
