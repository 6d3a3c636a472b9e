#ifndef KORLiss_h
#define KORLiss_h

#include "KORSkillValue.h"

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathSetOfPointsND;
class KORNurbsCurve;
class KORPNurbs;

// Smoothing of one or more ordered point sets (forms, 2D or 3D, all of one point count) by one NURBS
// multiform on one knot vector, with the fewest arcs that bring every point within the tolerance of
// its form. Setters take effect at the next Run.
class KORLiss
{
public:
  virtual ~KORLiss() = default;
  virtual void Run() = 0;
  // Every form fitted once on the knots of the soft-continuity impositions only.
  virtual void SetTwinOption() = 0;
  // m impositions: 1-based point ranks and continuity orders.
  virtual void SetSoftContinuity(long& iCount, long* iRanks, long* iContinuities) = 0;
  virtual void SetDegree(long& iDegree) = 0;
  // n parameters; the first and last are kept as the imposed range.
  virtual void SetImposedParametrization(double* iParams) = 0;
  // Appends a point set; mode 0, or 1 and 2 with the twin option.
  virtual void AddForm(KORMathSetOfPointsND* iPoints, long& iMode) = 0;
  // Replaces the last form's points.
  virtual void UpdateForm(KORMathSetOfPointsND* iPoints) = 0;
  virtual void KeepTangentsNorms() = 0;
  virtual void SetMaxNumberOfArcs(long iMax) = 0;
  // The first form of the result, created in the factory.
  virtual KORNurbsCurve* GetResult() = 0;
  // The same as a p-curve on no surface, created in the factory.
  virtual KORPNurbs* GetPResult() = 0;
  // Copies owned by the caller.
  virtual KORFrFNurbsMultiForm* GetMultiForm() = 0;
  virtual KORFrFNurbsMultiForm* GetInterpolForm() = 0;
  virtual double GetMaxDeviation() = 0;
  // The parameters of the points, owned by the operator.
  virtual double* GetParameters() = 0;
};

// The smoothing of the first point set; BASIC runs it at once.
KORLiss* CreateLiss(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double& iTolerance,
                    KORSkillValue iSkill);
// Deletes the operator and nulls the pointer; a null pointer is left alone.
void Remove(KORLiss*& ioOperator);

#endif
