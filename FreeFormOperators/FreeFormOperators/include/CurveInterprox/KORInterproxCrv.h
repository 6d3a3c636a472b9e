#ifndef KORInterproxCrv_h
#define KORInterproxCrv_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORListPtrKORCurve;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// Deforms NURBS curves in place so that each passes near a cloud of points while staying smooth: the
// poles minimise a tension energy, a curvature energy and the squared distances of the points to the
// curve at their projected parameters, with poles held at each end.
class KORInterproxCrv
{
public:
  virtual ~KORInterproxCrv() = default;
  virtual void Run() = 0;
  virtual void SetTensionParameter(double iTension) = 0;
  virtual void SetCurvatureParameter(double iCurvature) = 0;
  // Scales the distance term by (tolerance / mean distance)^2 + 1.
  virtual void SetApproachTolerance(double iTolerance) = 0;
};

// Every curve is a KORNurbsCurve; iEnds[0] and iEnds[1] are the numbers of poles held at the start
// and at the end. An empty list, a null point set or a null factory raise 0x20003; BASIC runs at once.
KORInterproxCrv* CreateInterproxCrv(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance, const int* iEnds,
                                    KORSkillValue iSkill);
void Remove(KORInterproxCrv*& ioOperator);

#endif
