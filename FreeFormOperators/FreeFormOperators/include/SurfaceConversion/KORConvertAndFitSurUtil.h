#ifndef KORConvertAndFitSurUtil_h
#define KORConvertAndFitSurUtil_h

#include "KORConvertedForm.h"
#include "KORIsoParameter.h"
#include "KORMathPoint.h"

#include <vector>

class KORCurve;
class KORGeoFactory;
class KORKnotVector;
class KORMathDirection;
class KORMathVector;
class KORNurbsCurve;
class KORNurbsSurface;
class KORRevolutionSurface;
class KORSurface;

// Turns a sphere, a torus or a surface of revolution (or, for cylinders and cones, a NURBS profile
// the caller gives) into a NURBS surface by revolving the NURBS form of a profile with the NURBS
// form of a circle. Exact mode (default): rational, same geometry. Fitting mode (SetFitting):
// profile and circle fitted within the tolerance by polynomial curves; GetMaxDeviation reports the
// profile's deviation plus the circle's. The result lives in the factory's container and is removed
// with the utility unless the caller took it. A failed conversion leaves nothing in the factory.
class KORConvertAndFitSurUtil
{
public:
  KORConvertAndFitSurUtil(KORGeoFactory* iFactory, const KORSurface* iSurface);
  ~KORConvertAndFitSurUtil();
  KORConvertAndFitSurUtil(const KORConvertAndFitSurUtil&) = delete;
  KORConvertAndFitSurUtil& operator=(const KORConvertAndFitSurUtil&) = delete;

  // Fitting mode within iTolerance; axis and angles are then read under any chain of offsets.
  void SetFitting(double iTolerance);
  // Profile and circle are always mapped onto the input's own ranges; kept for callers.
  void ImposeSameParametrization();
  // Limits passed to the curve fitting (truncated; 0: none).
  void SetMaxOrder(double iMaxOrder);
  void SetMaxArcs(double iMaxArcs);

  // Each replaces an earlier result the caller has not taken. 0x20016 when the base surface is
  // not of the kind, or when the exact profile of a surface of revolution cannot be converted.
  void ConvertSphere();
  void ConvertTorus();
  void ConvertRevolutionSurface();

  // The NURBS form (exact or fitted) of the circle of radius iRadius around iCentre in the plane
  // (iCentre, iDirX, iDirY) from iStart to iEnd; mapped in fitting mode onto the input's V range
  // (iso 2) or U range (iso 1). Belongs to the caller.
  KORNurbsCurve* ExtractRevolCircle(KORIsoParameter iIso, double iRadius, KORMathPoint& iCentre,
                                    KORMathDirection& iDirX, KORMathDirection& iDirY, double& iStart,
                                    double& iEnd);
  // Revolves iProfile around the base surface's axis from iStart to iEnd: iso 1 rotation along U,
  // profile along V; iso 2 the reverse. The profile stays the caller's.
  void CreateRevolutionNurbsSurface(KORIsoParameter iIso, KORNurbsCurve* iProfile, double& iStart, double& iEnd);

  // Fitting mode: the deviation of the last conversion; exact mode: 0.
  double GetMaxDeviation() const;
  // The result, handed over to the caller.
  KORNurbsSurface* GetNurbsSurface();

private:
  void ConvertAlongProfile(KORIsoParameter iIso, double iStart, double iEnd, bool iRevolutionSurface);
  KORNurbsCurve* ProfileOf(KORIsoParameter iIso, bool iRevolutionSurface);
  // The polynomial fit of a curve within the tolerance, mapped onto [iLow, iHigh]; adds its deviation.
  KORNurbsCurve* Fitted(const KORCurve& iCurve, bool i3DCurve, double iLow, double iHigh);
  // The exact revolution of a NURBS profile used whole, read without a curve in the factory; false
  // when the profile is not such a curve.
  bool RevolveNurbsProfile(const KORRevolutionSurface& iSurface);
  void Revolve(KORIsoParameter iIso, const KORKnotVector& iKnots, const std::vector<KORMathPoint>& iPoles,
               const std::vector<double>& iWeights, double iStart, double iEnd);
  // The NURBS form of the circle of ExtractRevolCircle, read into memory.
  // The exact form of a curve, kept in memory: no NURBS curve in the factory.
  KORConvertedForm ExactForm(const KORCurve& iCurve);
  KORConvertedForm TemplateCircle(KORIsoParameter iIso, double iRadius, const KORMathPoint& iCentre,
                                  const KORMathVector& iX, const KORMathVector& iY, double iStart, double iEnd);
  void DropResult();

  KORGeoFactory* _factory;
  const KORSurface* _input;
  KORNurbsSurface* _result = nullptr;
  const KORSurface* _base;
  double _tolerance = 0.;
  double _deviation = 0.;
  short _taken = 0;
  short _fitting = 0;
  long _sameParametrisation = 0;
  long _maxDegree = 0;
  long _maxArcs = 0;
};

#endif
