#ifndef KORCurveAdaption_h
#define KORCurveAdaption_h

#include "KORSkillValue.h"

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathSetOfPoints;
class KORMathVector;
class KORNurbsCurve;

// Deformation of a NURBS curve so that it passes through given points at given parameters, with
// optional first and second derivatives imposed at its ends: a displacement curve interpolating the
// differences between the points and the curve is added to it. The input curve is not changed.
class KORCurveAdaption
{
public:
  virtual ~KORCurveAdaption() = default;
  virtual void Run() = 0;
  // Per end, a first derivative, or a first and a second one (a second alone is ignored); null
  // clears. Any condition raises the working degree to 5.
  virtual void SetExternalConditions(KORMathVector* iStartFirst, KORMathVector* iStartSecond, KORMathVector* iEndFirst,
                                     KORMathVector* iEndSecond) = 0;
  // A new curve of the factory from the result; null before a Run.
  virtual KORNurbsCurve* GetAdaptedCurve() = 0;
  // The result, handed over to the caller; null before a Run or once handed over.
  virtual KORFrFNurbsMultiForm* GetAdaptedMultiForm() = 0;
};

// Null when the factory or the curve is null; BASIC runs at once when the points and the parameters
// (one per point) are given.
KORCurveAdaption* CreateCurveAdaption(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                      const double* iParameters, const KORNurbsCurve* iCurve, KORSkillValue iSkill);
KORCurveAdaption* CreateCurveAdaption(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                      const double* iParameters, const KORFrFNurbsMultiForm* iCurve,
                                      KORSkillValue iSkill);
void Remove(KORCurveAdaption*& ioOperator);

#endif
