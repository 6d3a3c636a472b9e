#ifndef KORPointOnCurveTOVData_h
#define KORPointOnCurveTOVData_h

#include "KORCrvParam.h"

class KORCurve;

// The defining values of a point on a curve.
struct KORPointOnCurveTOVData
{
  KORCrvParam param;
  KORCurve* curve = nullptr;
};

#endif
