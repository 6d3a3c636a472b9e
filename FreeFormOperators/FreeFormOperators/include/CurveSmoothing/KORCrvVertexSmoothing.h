#ifndef KORCrvVertexSmoothing_h
#define KORCrvVertexSmoothing_h

#include "KORSkillValue.h"

class KORMathMxNFullMatrix;
class KORNurbsCurve;
class KORPNurbs;

// Smooths the poles of a NURBS curve or p-NURBS in place, keeping its knot vector, weights and end
// poles. Every Run starts again from the poles the curve had at creation.
class KORCrvVertexSmoothing
{
public:
  virtual ~KORCrvVertexSmoothing() = default;
  virtual void Run() = 0;
  // The smoothing value (stored as a tenth of the value given).
  virtual void SetSmoothValue(double iValue) = 0;
  // The largest distance between the curve and its copy made at creation; 0 without a factory.
  virtual double GetMaxDeviation() = 0;
};

// A null curve raises 0x20003; BASIC runs at once. The weights (optional, not owned) give one
// coefficient per inner pole in their first column.
KORCrvVertexSmoothing* CreateCrvVertexSmoothing(KORNurbsCurve* iCurve, double iSmoothValue,
                                                KORMathMxNFullMatrix* iWeights, KORSkillValue iSkill);
KORCrvVertexSmoothing* CreateCrvVertexSmoothing(KORPNurbs* iCurve, double iSmoothValue,
                                                KORMathMxNFullMatrix* iWeights, KORSkillValue iSkill);
void Remove(KORCrvVertexSmoothing*& ioOperator);

#endif
