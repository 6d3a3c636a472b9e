#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORPointSetCount.h"
#include "Factory/KORCreationReplay.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORNonLinearTransfoPCurve.h"
#include "KORNonLinearTransfoPCurveTOV.h"
#include "KORPCurveEquation.h"
#include "KORPCurveEquationTOV.h"
#include "KORPNurbs.h"
#include "KORPNurbsTOV.h"
#include "KORPSpline.h"
#include "KORPSplineTOV.h"
#include "KORSurface.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

// Basic creators of the free-form curves of a parameter plane: NURBS, splines, curves given by
// equations and curves under a non-linear transformation.

namespace
{
// The log book's item opened around a spline creation, closed however the creation ends.
class FreePCurveLogItem
{
public:
  FreePCurveLogItem() : _opened(KORTOVLogBook::BeginItem()) {}
  ~FreePCurveLogItem()
  {
    if (IsOutermost())
      KORTOVLogBook::CloseItem(addrnull);
  }
  FreePCurveLogItem(const FreePCurveLogItem&) = delete;
  FreePCurveLogItem& operator=(const FreePCurveLogItem&) = delete;

  bool IsOutermost() const { return _opened == 1; }

private:
  int _opened;
};
} // namespace

KORPCurveEquation* KORGeoFactoryTOV::CreatePCurveEquationBasic(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                               double iStart, double iEnd, double iMaxStart,
                                                               double iMaxEnd, KORSurface* iSupport)
{
  KORCreationValues::RequireInModel(iStart, iEnd, iMaxStart, iMaxEnd);
  KORCreationValues::RequireReadable(iU);
  KORCreationValues::RequireReadable(iV);
  return CreatedOrRaise(
    CreateObject<KORPCurveEquationTOV, KORPCurveEquation>([&](KORPCurveEquationTOV& ioCurve) {
      ioCurve.Set(iU, iV, iStart, iEnd, iMaxStart, iMaxEnd, iSupport, 0);
    }),
    "KORPCurveEquationTOV");
}

KORPNurbs* KORGeoFactoryTOV::CreatePNurbsBasic(KORKnotVector& iKnotVector, const long& iIsRational,
                                               const double* iControlPoints, const double* iWeights,
                                               KORSurface* iSupport, KORParameterizationOption iOption)
{
  KORCreationValues::RequireInModel(iKnotVector);
  KORCreationValues::RequireWithinModelArray(iControlPoints, 2L * iKnotVector.GetNumberOfControlPoints());
  KORCreationValues::RequireWeights(iIsRational, iWeights, iKnotVector.GetNumberOfControlPoints());
  KORPNurbs* curve = CreatedOrRaise(
    CreateObject<KORPNurbsTOV, KORPNurbs>([&](KORPNurbsTOV& ioCurve) {
      ioCurve.Set(iKnotVector, iIsRational, iControlPoints, iWeights, iSupport, 0, iOption);
    }),
    "KORPNurbsTOV");
  const long poles = iKnotVector.GetNumberOfControlPoints();
  KORCreationReplay::Block block;
  block.kind = "PNurbs";
  block.interfaceName = "KORPNurbs";
  block.declare = [&] {
    KORMathLogItem("KnotVector", iKnotVector);
    KORMathLogItem("Vertices", iControlPoints, 2 * poles);
    if (iWeights)
      KORMathLogItem("Weights", iWeights, poles);
  };
  // The support is named by its persistent name, not declared.
  block.call = [&](KORTOVOutput& ioOut) {
    const KORString support = KORTOVLogBook::GetPersistentId(iSupport);
    ioOut << "CreatePNurbs(KnotVector," << iIsRational << (iWeights ? ",Vertices,Weights," : ",Vertices,NULL,")
          << support.CastToCharPtr() << ");";
  };
  KORCreationReplay::Write(this, curve, block);
  return curve;
}

KORPSpline* KORGeoFactoryTOV::CreatePSplineBasic(const KORMathSetOfPointsND* iParameters,
                                                 const KORMathSetOfPointsND* iPoints,
                                                 const KORMathSetOfPointsND* iFirstDerivs,
                                                 const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
                                                 KORSurface* iSupport)
{
  KORCreationValues::RequireInModel(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  const long count = PointCountOf(iParameters);
  if (count < 2 || iParameters->GetDimension() != 1)
    RaiseNotCreated("KORPSplineTOV");
  if (PointCountOf(iPoints) != count || PointCountOf(iFirstDerivs) != count ||
      PointCountOf(iSecondDerivs) != count)
    RaiseNotCreated("KORPSpline");
  return CreatedOrRaise(CreateObject<KORPSplineTOV, KORPSpline>(
                          [&](KORPSplineTOV& ioCurve) {
                            ioCurve.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iU, iV, iSupport,
                                        0);
                          },
                          true),
                        "KORPSplineTOV");
}

KORPSpline* KORGeoFactoryTOV::CreatePSplineBasic(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                 const double* iParameters, KORSurface* iSupport)
{
  KORCreationValues::RequireInModel(iPoints);
  KORCreationValues::RequireWithinModelArray(iParameters, PointCountOf(iPoints));
  const FreePCurveLogItem item;
  if (!iPoints || iPoints->GetNumberOfPoints() < 2)
    RaiseNotCreated("KORPSplineTOV");
  KORPSpline* curve = CreatedOrRaise(
    CreateObject<KORPSplineTOV, KORPSpline>(
      [&](KORPSplineTOV& ioCurve) { ioCurve.Set(iPoints, iParameters, iSupport, 0); }),
    "KORPSplineTOV");
  if (!item.IsOutermost())
    return curve;
  const KORString points = KORTOVInitItem(*iPoints);
  const KORString support = KORTOVInitItem(iSupport, nullptr);
  const KORString parameters = KORTOVInitItem(iParameters, iPoints->GetNumberOfPoints());
  const KORString name = KORTOVDeclarItem("KORPSpline");
  const KORString factory = KORCreationReplay::FactoryName(curve);
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "   " << name.CastToCharPtr() << " = " << factory.CastToCharPtr() << "->CreatePSpline(&"
      << points.CastToCharPtr() << "," << parameters.CastToCharPtr() << "," << support.CastToCharPtr() << ");"
      << "\n";
  KORTOVStoreItem(curve, name);
  return curve;
}

KORNonLinearTransfoPCurve* KORGeoFactoryTOV::CreateNonLinearTransfoPCurveBasic(
  KORPCurve* iPCurve, double iStart, double iEnd, KORMathNonLinearTransformation2D* iTransformation,
  KORSurface* iSupport)
{
  KORCreationValues::RequireInModel(iStart, iEnd);
  // iStart and iEnd are the shifts in u and v.
  return CreatedOrRaise(
    CreateObject<KORNonLinearTransfoPCurveTOV, KORNonLinearTransfoPCurve>(
      [&](KORNonLinearTransfoPCurveTOV& ioCurve) {
        ioCurve.Set(iPCurve, iStart, iEnd, iTransformation, iSupport, 0);
      }),
    "KORNonLinearTransfoPCurveTOV");
}
