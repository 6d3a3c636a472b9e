#include "KORFrFStylingFilletShapeMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORNurbsBasisMatrices.h"
#include "KORStylingFilletSection.h"

#include <algorithm>

namespace
{
const char* const StylingShapeName = "KORFrFStylingFilletShapeMk2";
// Points of a blend section with curvature at both borders, and of the styling-fillet section.
constexpr long StylingBlendPoints = 6;
constexpr long StylingPoints = 7;

// Brings the curvature point iCurvature closer to the tangent line of iEnd and iLeg by iFactor.
KORMathVector StylingScaledCurvaturePoint(const double* iEnd, const double* iLeg, const double* iCurvature,
                                          double iFactor)
{
  const KORMathVector end(iEnd);
  KORMathVector tangent = KORMathVector(iLeg) - end;
  tangent.Normalize();
  const KORMathVector offset = KORMathVector(iCurvature) - end;
  const KORMathVector along = (offset * tangent) * tangent;
  return end + along + iFactor * (offset - along);
}

// The unit normal of the plane of the chord and the legs; zero when they are aligned to rounding, the
// size of the cross product measured against the chord and the legs.
KORMathVector StylingSectionPlaneNormal(const double* iPoints21)
{
  const KORMathVector p0(iPoints21);
  const KORMathVector p6(iPoints21 + 18);
  const KORMathVector leg0 = KORMathVector(iPoints21 + 3) - p0;
  const KORMathVector leg1 = KORMathVector(iPoints21 + 15) - p6;
  KORMathVector normal = (p6 - p0) ^ (leg0 + leg1);
  const double scale = (p6 - p0).Norm() * (leg0.Norm() + leg1.Norm());
  if (!(normal.Normalize() > KOREpsg * scale))
    return KORMathVector();
  return normal;
}

// A law at t, or the default without a law.
double StylingLawAt(const KORLaw* iLaw, double iT, double iDefault)
{
  return iLaw ? iLaw->Eval(iT) : iDefault;
}
} // namespace

void StylingFilletStartPolygon(const double* iBlend18, double* oPoints21)
{
  // Curvature at an end of a degree-d Bezier curve is (d - 1)/d times the offset of the curvature point
  // over the squared leg: 4/5 at degree 5, 5/6 at degree 6, hence the factor 24/25.
  const double factor = 24.0 / 25.0;
  const double* b = iBlend18;
  std::copy(b, b + 6, oPoints21);
  StylingScaledCurvaturePoint(b, b + 3, b + 6, factor).GetCoord(oPoints21 + 6);
  for (long c = 0; c < 3; ++c)
    oPoints21[9 + c] = 0.5 * (b[6 + c] + b[9 + c]);
  StylingScaledCurvaturePoint(b + 15, b + 12, b + 9, factor).GetCoord(oPoints21 + 12);
  std::copy(b + 12, b + 18, oPoints21 + 15);
}

KORFrFStylingFilletShapeMk2::KORFrFStylingFilletShapeMk2(KORFrFCoupling* iCoupling,
                                                         KORFrFShapeConstraint** iConstraints, long iCount)
  : KORFrFGeneralBlextShapeMk2(iCoupling, iConstraints, iCount), _blend(iCoupling, iConstraints, iCount)
{
  // The base constructor ran its own count; this one raises 6 to 7.
  ComputeDataDependingOnConstraints();
  const KORKnotVector bezier(StylingPoints - 1);
  L2NormForCrv(&bezier, &_m0, &_m1, &_m2, &_m3);
}

void KORFrFStylingFilletShapeMk2::ComputeDataDependingOnConstraints()
{
  KORFrFGeneralBlextShapeMk2::ComputeDataDependingOnConstraints();
  if (_nPoints == StylingBlendPoints)
    _nPoints = StylingPoints;
}

void KORFrFStylingFilletShapeMk2::Eval(double iW, double* oValues) const
{
  double tangents[6] = {};
  double normals[6] = {};
  FastEval(iW, oValues, tangents, normals);
}

void KORFrFStylingFilletShapeMk2::SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds)
{
  _blend.SetDomains(iCount, iDomains, iStarts, iEnds);
  KORFrFGeneralBlextShapeMk2::SetDomains(iCount, iDomains, iStarts, iEnds);
}

void KORFrFStylingFilletShapeMk2::SetWorkingDomain(long iIndex)
{
  _blend.SetWorkingDomain(iIndex);
  KORFrFGeneralBlextShapeMk2::SetWorkingDomain(iIndex);
}

void KORFrFStylingFilletShapeMk2::SetInversions(long iCount, double* iParams, long* iKinds)
{
  _blend.SetInversions(iCount, iParams, iKinds);
}

long KORFrFStylingFilletShapeMk2::GetNbInversions() const
{
  return _blend.GetNbInversions();
}

void KORFrFStylingFilletShapeMk2::GetInversions(double* oParams, long* oKinds) const
{
  _blend.GetInversions(oParams, oKinds);
}

void KORFrFStylingFilletShapeMk2::RemoveInversions()
{
  _blend.RemoveInversions();
}

void KORFrFStylingFilletShapeMk2::SetCoupling(KORFrFCoupling* iCoupling)
{
  _blend.SetCoupling(iCoupling);
  KORFrFGeneralBlextShapeMk2::SetCoupling(iCoupling);
}

void KORFrFStylingFilletShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  _blend.SetShapeConstraints(iCount, iConstraints);
  KORFrFGeneralBlextShapeMk2::SetShapeConstraints(iCount, iConstraints);
}

void KORFrFStylingFilletShapeMk2::FastEval(double iW, double* oPoints, double* oTangents, double* oNormals) const
{
  if (!oPoints)
    return;
  double scratch[12] = {};
  double* tangents = oTangents ? oTangents : scratch;
  double* normals = oNormals ? oNormals : scratch + 6;
  const long count = _blend.GetNumberOfPoints();
  if (count != StylingBlendPoints || _nPoints != StylingPoints)
  {
    _blend.FastEval(iW, oPoints, tangents, normals);
    return;
  }
  double blend[3 * StylingBlendPoints] = {};
  _blend.FastEval(iW, blend, tangents, normals);
  double points[3 * StylingPoints] = {};
  StylingFilletStartPolygon(blend, points);
  ReshapeSection(iW, points, tangents, normals);
  std::copy(points, points + 3 * StylingPoints, oPoints);
}

void KORFrFStylingFilletShapeMk2::ReshapeSection(double iW, double* ioPoints, double* iTangents,
                                                 double* iNormals) const
{
  const double t0 = OrientedParameter(iW, 0);
  const double t1 = OrientedParameter(iW, 1);
  const KORLaw* radius = _constraints[0]->GetRadiusLaw();
  if (!radius)
    KORFrFRaise(0x20003, __FILE__, __LINE__, StylingShapeName, "KORLaw");
  const double rmin = radius->Eval(t0);
  const double tension0 = StylingLawAt(DsDuLaw(0), t0, 1.0);
  const double tension1 = StylingLawAt(DsDuLaw(1), t1, 1.0);
  const double secondTension0 = StylingLawAt(D2sDu2Law(0), t0, 0.0);
  const double weight = StylingLawAt(D2sDu2Law(1), t1, 0.0);
  double planeNormal[3];
  StylingSectionPlaneNormal(ioPoints).GetCoord(planeNormal);

  KORStylingFilletSection section(5.0, &_m1, &_m2, &_m3);
  section.EvalSFSection(ioPoints, iTangents, iNormals, iTangents + 3, iNormals + 3, 0.0, 0.0, planeNormal, rmin,
                        tension0, tension1, secondTension0, weight);
}

void KORFrFStylingFilletShapeMk2::EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const
{
  _blend.EvalG0Points(iParams, oPoints);
}

void KORFrFStylingFilletShapeMk2::EvalG0Points(KORCrvParam* iParams, long* iCurveIndices,
                                               KORMathPoint* oPoints) const
{
  _blend.EvalG0Points(iParams, iCurveIndices, oPoints);
}

void KORFrFStylingFilletShapeMk2::ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint* iPoints,
                                              KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                                              double& oLength) const
{
  _blend.ComputeData(iW, iParams, iPoints, oSupports, oUVs, oPairs, oLength);
}

void KORFrFStylingFilletShapeMk2::ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices,
                                              KORMathPoint* iPoints, KORSurface** oSupports, KORSurParam* oUVs,
                                              KORMathDirection** oPairs, double& oLength) const
{
  _blend.ComputeData(iW, iParams, iCurveIndices, iPoints, oSupports, oUVs, oPairs, oLength);
}

void KORFrFStylingFilletShapeMk2::G2OptimumBiDir(KORMathDirection**, KORMathPoint*) const {}

void KORFrFStylingFilletShapeMk2::FastG2OptimumBiDir(double*, double*) const {}
