// Creation of surfaces, laws, clouds and orientables.

#include "KORGeoFactoryImpl.h"

#include "KORChamferSurface.h"
#include "KORCircularSweep.h"
#include "KORCompositeLaw.h"
#include "KORCone.h"
#include "KORConstantLaw.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORDraftSurface.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactoryTools.h"
#include "KORKnotVector.h"
#include "KORLinearLaw.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KOROrientable.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSTypeLaw.h"
#include "KORSetOfCrvParams.h"
#include "KORSphere.h"
#include "KORSplineLaw.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORWriteUneSeuleFois.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The profile that a tabulated cylinder or a surface of revolution is built on: a curve in a parameter
// plane is replaced by its 3D curve, made in the profile's own container.
struct Profile
{
  KORCurve* curve;
  KORCrvLimits limits;
  unsigned char reversed;
};

Profile ResolveProfile(KORCurve* iCurve, const KORCrvLimits& iLimits, const char* iSurfaceClass)
{
  KORGeoFactoryCheckPointer(iCurve, "Profile");
  auto* pcurve = iCurve->IsATypeOf(KORGeoTypePCurve) ? dynamic_cast<KORPCurve*>(iCurve) : nullptr;
  if (!pcurve)
    return {iCurve, iLimits, 0};
  KORSetOfCrvParams ends(2, iLimits);
  KORGeoFactory* container = iCurve->GetContainer();
  if (!container)
    KORGeoThrowInputError(0x2000c, "Original");
  KORSetOfCrvParams endsOn3D;
  KORCurve* curve3D = pcurve->Create3DCurve(container, &ends, &endsOn3D);
  if (!curve3D)
    return {iCurve, iLimits, 0};
  if (endsOn3D.GetNumberOfPoints() < 2)
    KORGeoThrowInternalError(0x20002, iSurfaceClass);
  KORCrvParam start, end;
  endsOn3D.GetPoint(0, start);
  endsOn3D.GetPoint(1, end);
  return {curve3D, KORCrvLimits(start, end, KORVerifyOrder), static_cast<unsigned char>(end < start ? 1 : 0)};
}

KORCrvLimits CurrentLimits(const KORCurve* iCurve)
{
  KORGeoFactoryCheckPointer(iCurve, "Profile");
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return limits;
}

KORSurLimits CurrentLimits(const KORSurface* iSurface)
{
  KORGeoFactoryCheckPointer(iSurface, "Reference");
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return limits;
}

// The law's own duplicate, made in the law's own container.
template <class Law>
Law* DuplicateLaw(Law* iToCopy)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return dynamic_cast<Law*>(iToCopy->Duplicate(iToCopy->GetContainer()));
}
} // namespace

// ---- Planes ----

KORPlane* KORGeoFactoryImpl::CreatePlane(KORPlane* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePlane (KORPlane *ToCopy) . Utiliser "
                               "un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORPlane* copy = CreatePlaneBasic(iToCopy->GetAxis());
  if (!copy)
    return copy;
  // A copy whose limits cannot be set does not stay in the factory.
  KORGeoFactoryNewObjectGuard guard(*this, copy);
  KORSurParam onCopy[2];
  const KORSurParam ends[2] = {iToCopy->GetStartLimit(), iToCopy->GetEndLimit()};
  for (int i = 0; i < 2; ++i)
  {
    const KORMathPoint point = iToCopy->EvalPoint(ends[i]);
    if (copy->GetParam(point, onCopy[i]) == KORSurface::KORNoSolution)
      KORGeoThrowInternalError(0x2000b, point.GetX(), point.GetY(), point.GetZ());
  }
  copy->SetLimits(KORSurLimits(onCopy[0], onCopy[1], KORVerifyOrder));
  guard.Keep();
  return copy;
}

KORPlane* KORGeoFactoryImpl::CreatePlane()
{
  return CreatePlaneBasic(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
}

KORPlane* KORGeoFactoryImpl::CreatePlane(const KORMathDirection& iNormal, const double& iDistance)
{
  const double components[3] = {std::fabs(iNormal.GetX()), std::fabs(iNormal.GetY()), std::fabs(iNormal.GetZ())};
  // The auxiliary axis is the one of the smallest component, x before y before z on ties.
  int axis = components[1] < components[0] ? 1 : 0;
  if (components[2] < components[axis])
    axis = 2;
  const KORMathVector auxiliary(axis == 0 ? 1. : 0., axis == 1 ? 1. : 0., axis == 2 ? 1. : 0.);
  KORMathVector first = iNormal ^ auxiliary;
  first.Normalize();
  KORMathVector second = iNormal ^ first;
  second.Normalize();
  const double t = -iDistance / iNormal.SquareNorm();
  const KORMathPoint origin(t * iNormal.GetX(), t * iNormal.GetY(), t * iNormal.GetZ());
  return CreatePlaneBasic(KORMathPlane(origin, first, second));
}

KORPlane* KORGeoFactoryImpl::CreatePlane(const KORMathPoint& iOrigin, const KORMathPoint& iPoint1,
                                         const KORMathPoint& iPoint2)
{
  return CreatePlaneBasic(KORMathPlane(iOrigin, iPoint1 - iOrigin, iPoint2 - iOrigin));
}

KORPlane* KORGeoFactoryImpl::CreatePlane(const KORMathPlane& iPlane) { return CreatePlaneBasic(iPlane); }

// ---- NURBS, ruled and generic ruled surfaces ----

namespace
{
// A NURBS surface of the poles, weights, knots and limits of iToCopy, made by iCreate (knots U and V,
// rational flag, poles, weights or null).
template <class Create>
KORNurbsSurface* CopyNurbsSurfaceBy(KORNurbsSurface* iToCopy, const Create& iCreate)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORKnotVector* sourceU = iToCopy->GetKnotVectorU();
  const KORKnotVector* sourceV = iToCopy->GetKnotVectorV();
  KORGeoFactoryCheckPointer(sourceU, "KnotVectorU");
  KORGeoFactoryCheckPointer(sourceV, "KnotVectorV");
  const KORKnotVector knotsU(*sourceU, 1.0, 0.0);
  const KORKnotVector knotsV(*sourceV, 1.0, 0.0);
  const long countU = knotsU.GetNumberOfControlPoints();
  const long countV = knotsV.GetNumberOfControlPoints();
  const long rational = iToCopy->IsRational() ? 1 : 0;
  KORMathGridOfPoints points(countU, countV);
  std::vector<double> weights;
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      KORMathPoint pole;
      iToCopy->GetOneControlPoint(i + 1, j + 1, pole);
      points.SetPoint(pole, i, j);
      if (rational)
        weights.push_back(iToCopy->GetOneWeight(i + 1, j + 1));
    }
  KORNurbsSurface* copy = iCreate(knotsU, knotsV, rational, points, rational ? weights.data() : nullptr);
  if (copy)
    KORGeoFactoryImpl::MapSurLimits(iToCopy, copy);
  return copy;
}
} // namespace

KORNurbsSurface* KORGeoFactoryImpl::CreateNurbsSurface(KORNurbsSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateNurbsSurface(KORNurbsSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  return CopyNurbsSurfaceBy(iToCopy, [this](const KORKnotVector& iU, const KORKnotVector& iV, long iRational,
                                            const KORMathGridOfPoints& iPoles, const double* iWeights) {
    return CreateNurbsSurfaceBasic(iU, iV, iRational, iPoles, iWeights, KORParameterizationAsGiven);
  });
}

KORNurbsSurface* KORGeoFactoryImpl::CopyNurbsSurface(KORGeoFactory& iFactory, KORNurbsSurface* iToCopy)
{
  return CopyNurbsSurfaceBy(iToCopy, [&iFactory](const KORKnotVector& iU, const KORKnotVector& iV, long iRational,
                                                 const KORMathGridOfPoints& iPoles, const double* iWeights) {
    return iFactory.CreateNurbsSurface(iU, iV, iRational, iPoles, iWeights, KORParameterizationAsGiven);
  });
}

KORNurbsSurface* KORGeoFactoryImpl::CreateNurbsSurface(const KORKnotVector& iKnotVectorU,
                                                       const KORKnotVector& iKnotVectorV, const long& iIsRational,
                                                       const KORMathGridOfPoints& iControlPoints,
                                                       const double* iWeights, KORParameterizationOption iOption)
{
  return CreateNurbsSurfaceBasic(iKnotVectorU, iKnotVectorV, iIsRational, iControlPoints, iWeights, iOption);
}

KORRuledSurface* KORGeoFactoryImpl::CreateRuledSurface(KORRuledSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateRuledSurface(KORRuledSurface * "
                               "ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORGeoFactory* implicitFactory = GetImplicitGeoFactory();
  KORGeoFactoryCheckPointer(implicitFactory, "ImplicitGeoFactory");
  KORCurve* firstProfile = nullptr;
  KORCurve* secondProfile = nullptr;
  double firstValue = 0., secondValue = 0.;
  iToCopy->CreateProfiles(implicitFactory, firstProfile, firstValue, secondProfile, secondValue);
  // The profiles are made for this creation only: they leave the factory however the creation ends.
  const auto removeProfiles = [&] {
    for (KORCurve* profile : {firstProfile, secondProfile})
      if (profile)
        implicitFactory->Remove(profile, KORITOVContainer::KORRemoveObjectOnly);
  };
  const double start = iToCopy->GetStartLimit().GetParamV();
  const double end = iToCopy->GetEndLimit().GetParamV();
  KORRuledSurface* copy = nullptr;
  try
  {
    copy = CreateRuledSurfaceBasic(firstProfile, firstValue, start, secondProfile, secondValue, end);
  }
  catch (...)
  {
    // The creation's error is the one that goes on.
    try
    {
      removeProfiles();
    }
    catch (...)
    {}
    throw;
  }
  removeProfiles();
  return copy;
}

KORRuledSurface* KORGeoFactoryImpl::CreateRuledSurface(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                       const double& iAngle, const double& iStart, const double& iEnd,
                                                       const KORCrvLimits* iLimits,
                                                       const KORListPtrKORCrvParam* iParams)
{
  return CreateRuledSurfaceBasic(iCurve, iDirection, iAngle, iStart, iEnd, iLimits, iParams);
}

KORGenericRuledSurface* KORGeoFactoryImpl::CreateGenericRuledSurface(KORGenericRuledSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateGenericRuledSurface("
                               "KORGenericRuledSurface * ToCopy) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORGenericRuledSurface* KORGeoFactoryImpl::CreateGenericRuledSurface(const KORMathSetOfPointsND* iParameters,
                                                                     const KORMathSetOfPointsND* iPoints,
                                                                     const KORMathSetOfPointsND* iFirstDerivs,
                                                                     const KORMathSetOfPointsND* iSecondDerivs,
                                                                     long iIndex1, long iIndex2)
{
  return CreateGenericRuledSurfaceBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2);
}

// ---- Elementary surfaces ----

KORSphere* KORGeoFactoryImpl::CreateSphere(KORSphere* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateSphere(KORSphere *ToCopy)  . Utiliser "
                               "un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreateSphereBasic(iToCopy->GetAxis(), iToCopy->GetRadius(), iToCopy->GetMeridianStartAngle(),
                           iToCopy->GetMeridianEndAngle(), iToCopy->GetParallelStartAngle(),
                           iToCopy->GetParallelEndAngle());
}

KORSphere* KORGeoFactoryImpl::CreateSphere(const KORMathAxis& iAxis, double iRadius)
{
  return CreateSphereBasic(iAxis, iRadius, 0., KOR2PI, -KORPIBY2, KORPIBY2);
}

KORSphere* KORGeoFactoryImpl::CreateSphere(const KORMathAxis& iAxis, double iRadius, double iMeridianStartAngle,
                                           double iMeridianEndAngle, double iParallelStartAngle,
                                           double iParallelEndAngle)
{
  return CreateSphereBasic(iAxis, iRadius, iMeridianStartAngle, iMeridianEndAngle, iParallelStartAngle,
                           iParallelEndAngle);
}

KORCylinder* KORGeoFactoryImpl::CreateCylinder(KORCylinder* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCylinder(KORCylinder *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const double radius = iToCopy->GetRadius();
  const double startLength = iToCopy->GetStartLength();
  const double endLength = iToCopy->GetEndLength();
  const double startAngle = iToCopy->GetStartAngle();
  const double endAngle = iToCopy->GetEndAngle();
  return CreateCylinderBasic(iToCopy->GetAxis(), radius, startLength, endLength, startAngle, endAngle);
}

KORCylinder* KORGeoFactoryImpl::CreateCylinder(const KORMathAxis& iAxis, const double& iRadius,
                                               const double& iStartLength, const double& iEndLength,
                                               const double& iStartAngle, const double& iEndAngle)
{
  return CreateCylinderBasic(iAxis, iRadius, iStartLength, iEndLength, iStartAngle, iEndAngle);
}

KORCone* KORGeoFactoryImpl::CreateCone(KORCone* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCone(KORCone * ToCopy) . Utiliser un "
                               "KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORCone* copy =
    CreateConeBasic(iToCopy->GetAxis(), iToCopy->GetStartRadius(), iToCopy->GetConeAngle(), iToCopy->GetStartAngle(),
                    iToCopy->GetEndAngle(), iToCopy->GetStartRuleLength(), iToCopy->GetEndRuleLength());
  if (!copy)
    return copy;
  copy->SetUScale(iToCopy->GetUScale());
  copy->SetVScale(iToCopy->GetVScale());
  return copy;
}

KORCone* KORGeoFactoryImpl::CreateCone(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle,
                                       double iStartAngle, double iEndAngle, double iStartRuleLength,
                                       double iEndRuleLength)
{
  return CreateConeBasic(iAxis, iStartRadius, iConeAngle, iStartAngle, iEndAngle, iStartRuleLength, iEndRuleLength);
}

KORTorus* KORGeoFactoryImpl::CreateTorus(KORTorus* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateTorus(KORTorus * ToCopy). Utiliser un "
                               "KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORTorus* copy = CreateTorusBasic(iToCopy->GetAxis(), iToCopy->GetMajorRadius(), iToCopy->GetMajorStartAngle(),
                                    iToCopy->GetMajorEndAngle(), iToCopy->GetMinorRadius(),
                                    iToCopy->GetMinorStartAngle(), iToCopy->GetMinorEndAngle());
  if (!copy)
    return copy;
  copy->SetUScale(iToCopy->GetUScale());
  copy->SetVScale(iToCopy->GetVScale());
  KORSurLimits maxLimits;
  iToCopy->GetMaxLimits(maxLimits);
  KORSurParam low;
  maxLimits.GetLow(low);
  copy->SetMinMinorAngle(low.GetParamV() / iToCopy->GetVScale());
  return copy;
}

KORTorus* KORGeoFactoryImpl::CreateTorus(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStartAngle,
                                         double iMajorEndAngle, double iMinorRadius, double iMinorStartAngle,
                                         double iMinorEndAngle)
{
  return CreateTorusBasic(iAxis, iMajorRadius, iMajorStartAngle, iMajorEndAngle, iMinorRadius, iMinorStartAngle,
                          iMinorEndAngle);
}

// ---- Tabulated cylinders and surfaces of revolution ----

KORTabulatedCylinder* KORGeoFactoryImpl::CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                                 const double& iStart, const double& iEnd,
                                                                 unsigned char& oReversed)
{
  return CreateTabulatedCylinder(iProfile, CurrentLimits(iProfile), iDirection, iStart, iEnd, oReversed);
}

KORTabulatedCylinder* KORGeoFactoryImpl::CreateTabulatedCylinder(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                                 const KORMathDirection& iDirection,
                                                                 const double& iStart, const double& iEnd,
                                                                 unsigned char& oReversed)
{
  const Profile profile = ResolveProfile(iProfile, iProfileLimits, "KORTabulatedCylinder");
  KORTabulatedCylinder* surface = CreateTabulatedCylinderBasic(profile.curve, profile.limits, iDirection, iStart, iEnd);
  oReversed = profile.reversed;
  return surface;
}

KORTabulatedCylinder* KORGeoFactoryImpl::CreateTabulatedCylinder(KORTabulatedCylinder* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateTabulatedCylinder("
                               "KORTabulatedCylinder *ToCopy . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORCrvLimits profileLimits;
  iToCopy->GetProfileLimits(profileLimits);
  const double start = iToCopy->GetStart();
  const double end = iToCopy->GetEnd();
  return CreateTabulatedCylinderBasic(iToCopy->GetProfile(), profileLimits, iToCopy->GetDirection(), start, end);
}

KORTabulatedCylinder* KORGeoFactoryImpl::CreateTabulatedCylinder(KORCurve* iProfile, const KORMathDirection& iDirection,
                                                                 const double& iStart, const double& iEnd)
{
  return CreateTabulatedCylinderBasic(iProfile, CurrentLimits(iProfile), iDirection, iStart, iEnd);
}

KORRevolutionSurface* KORGeoFactoryImpl::CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis,
                                                                 const double& iStart, const double& iEnd,
                                                                 unsigned char& oReversed)
{
  return CreateRevolutionSurface(iProfile, CurrentLimits(iProfile), iAxis, iStart, iEnd, oReversed);
}

KORRevolutionSurface* KORGeoFactoryImpl::CreateRevolutionSurface(KORCurve* iProfile, const KORCrvLimits& iProfileLimits,
                                                                 const KORMathAxis& iAxis, const double& iStart,
                                                                 const double& iEnd, unsigned char& oReversed)
{
  const Profile profile = ResolveProfile(iProfile, iProfileLimits, "KORRevolutionSurface");
  KORRevolutionSurface* surface = CreateRevolutionSurfaceBasic(profile.curve, profile.limits, iAxis, iStart, iEnd);
  oReversed = profile.reversed;
  return surface;
}

KORRevolutionSurface* KORGeoFactoryImpl::CreateRevolutionSurface(KORRevolutionSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateRevolutionSurface("
                               "KORRevolutionSurface *ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORCrvLimits profileLimits;
  iToCopy->GetProfileLimits(profileLimits);
  const double start = iToCopy->GetStart();
  const double end = iToCopy->GetEnd();
  return CreateRevolutionSurfaceBasic(iToCopy->GetProfile(), profileLimits, iToCopy->GetAxis(), start, end);
}

KORRevolutionSurface* KORGeoFactoryImpl::CreateRevolutionSurface(KORCurve* iProfile, const KORMathAxis& iAxis,
                                                                 const double& iStart, const double& iEnd)
{
  return CreateRevolutionSurfaceBasic(iProfile, CurrentLimits(iProfile), iAxis, iStart, iEnd);
}

// ---- Offsets ----

KORProcOffsetSurface* KORGeoFactoryImpl::CreateProcOffsetSurface(KORProcOffsetSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateProcOffsetSurface( "
                               "KORProcOffsetSurface *ToCopy)  . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORSurface* reference = iToCopy->GetReference();
  KORProcOffsetSurface* copy = CreateProcOffsetSurfaceBasic(iToCopy->GetOffset(), reference, CurrentLimits(reference));
  if (copy)
    MapSurLimits(iToCopy, copy);
  return copy;
}

KORProcOffsetSurface* KORGeoFactoryImpl::CreateProcOffsetSurface(double iOffset, KORSurface* iReference,
                                                                 const KORSurLimits& iLimits)
{
  return CreateProcOffsetSurfaceBasic(iOffset, iReference, iLimits);
}

KOROffsetSurface* KORGeoFactoryImpl::CreateOffsetSurface(KOROffsetSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateOffsetSurface( KOROffsetSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORSurface* reference = iToCopy->GetReference();
  KOROffsetSurface* copy = CreateOffsetSurfaceBasic(iToCopy->GetOffset(), reference, CurrentLimits(reference));
  if (copy)
    MapSurLimits(iToCopy, copy);
  return copy;
}

KOROffsetSurface* KORGeoFactoryImpl::CreateOffsetSurface(double iOffset, KORSurface* iReference,
                                                         const KORSurLimits& iLimits)
{
  return CreateOffsetSurfaceBasic(iOffset, iReference, iLimits);
}

KOROffsetSurface* KORGeoFactoryImpl::CreateOffsetSurface(double iOffset, KORSurface* iReference)
{
  return CreateOffsetSurfaceBasic(iOffset, iReference, CurrentLimits(iReference));
}

KORGeometry* KORGeoFactoryImpl::CreateOffset(double iOffset, KORSurface* iReference)
{
  const KORSurLimits limits = CurrentLimits(iReference);
  auto* factory = dynamic_cast<KORGeoFactory*>(GetInterface());
  KORMathTransformation2D* mapping = nullptr;
  return iReference->CreateOffset(factory, iOffset, limits, mapping);
}

// ---- Sweeps, fillets, drafts, chamfers ----

KORCircularSweep* KORGeoFactoryImpl::CreateCircularSweep(KORCircularSweep* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCircularSweep(KORCircularSweep "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> points(iToCopy->GetCreationPoints());
  const KORKnotVector* knotVector = iToCopy->GetKnotVectorU();
  KORGeoFactoryCheckPointer(knotVector, "KnotVectorU");
  const double* parameters = nullptr;
  knotVector->GetKnots(parameters);
  KORCircularSweep* copy = CreateCircularSweep(points.get(), parameters);
  if (copy)
    MapSurLimits(iToCopy, copy);
  return copy;
}

KORCircularSweep* KORGeoFactoryImpl::CreateCircularSweep(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                         const double* iParameters)
{
  return CreateCircularSweepBasic(iPoints, iParameters);
}

KORGenericFillet* KORGeoFactoryImpl::CreateGenericFillet(KORGenericFillet* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateGenericFillet( KORGenericFillet "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORMathSetOfPointsND parameters, values, firstDerivatives, secondDerivatives;
  iToCopy->GetCreationData(parameters, values, firstDerivatives, secondDerivatives);
  return CreateGenericFillet(&parameters, &values, &firstDerivatives, &secondDerivatives, 0, 3, 6, 9);
}

KORGenericFillet* KORGeoFactoryImpl::CreateGenericFillet(const KORMathSetOfPointsND* iParameters,
                                                         const KORMathSetOfPointsND* iPoints,
                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                         const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
                                                         long iIndex2, long iIndex3, long iIndex4)
{
  return CreateGenericFilletBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3,
                                  iIndex4);
}

KORSweepSurface* KORGeoFactoryImpl::CreateSweepSurface(KORSweepSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateSweepSurface( KORSweepSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORSweepSurface* copy = CreateSweepSurfaceBasic(iToCopy->GetSweepSurface());
  if (copy)
    MapSurLimits(iToCopy, copy);
  return copy;
}

KORSweepSurface* KORGeoFactoryImpl::CreateSweepSurface(KORNurbsSurface* iSurface)
{
  return CreateSweepSurfaceBasic(iSurface);
}

KORSweepSegmentSurface* KORGeoFactoryImpl::CreateSweepSegmentSurface(const KORSweepSegmentSurfaceCreationData* iData)
{
  return CreateSweepSegmentSurfaceBasic(iData);
}

KORFilletSurface* KORGeoFactoryImpl::CreateFilletSurface(KORFilletSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateFilletSurface(KORFilletSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORFilletSurface* KORGeoFactoryImpl::CreateFilletSurface(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
  const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
  long iIndex3, long iIndex4, short iConfiguration, KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iSecondLaw,
  KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
  KORGeometry* iContact2, long& oOrientation)
{
  return CreateFilletSurfaceBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4,
                                  iConfiguration, iSpine, iRadiusLaw, iSecondLaw, iSupport1, iSupport2, iOrientation1,
                                  iOrientation2, iContact1, iContact2, oOrientation);
}

KORFilletSurface* KORGeoFactoryImpl::CreateFilletSurface(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
  const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
  long iIndex3, long iIndex4, short iConfiguration, double iRadius, KORGeometry* iSupport1, KORGeometry* iSupport2,
  int iOrientation1, int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation)
{
  return CreateFilletSurfaceBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4,
                                  iConfiguration, iRadius, iSupport1, iSupport2, iOrientation1, iOrientation2,
                                  iContact1, iContact2, oOrientation);
}

KORFilletSurface* KORGeoFactoryImpl::CreateTriTangentFilletSurface(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
  const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
  long iIndex3, long iIndex4, short iConfiguration, KORGeometry* iSupport1, KORGeometry* iSupport2,
  KORGeometry* iSupport3, int iOrientation1, int iOrientation2, int iOrientation3, KORGeometry* iContact1,
  KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation)
{
  return CreateTriTangentFilletSurfaceBasic(
    iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4, iConfiguration, iSupport1,
    iSupport2, iSupport3, iOrientation1, iOrientation2, iOrientation3, iContact1, iContact2, iContact3, oOrientation);
}

KORDraftSurface* KORGeoFactoryImpl::CreateDraftSurface(KORDraftSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateDraftSurface(KORDraftSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORDraftSurface* copy = CreateDraftSurfaceBasic(iToCopy->GetGeometricRep());
  if (copy)
    MapSurLimits(iToCopy, copy);
  return copy;
}

KORDraftSurface* KORGeoFactoryImpl::CreateDraftSurface(KORDraftSurfaceCreationData* iData)
{
  return CreateDraftSurfaceBasic(iData);
}

KORDraftSurface* KORGeoFactoryImpl::CreateDraftSurface(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                       const double& iAngle, const double& iStart, const double& iEnd,
                                                       KORMathSetOfPointsND& ioMapping, const KORCrvLimits* iLimits,
                                                       const KORListPtrKORCrvParam* iParams)
{
  return CreateDraftSurfaceBasic(iCurve, iDirection, iAngle, iStart, iEnd, ioMapping, iLimits, iParams);
}

KORDirectionalSurface* KORGeoFactoryImpl::CreateDirectionalSurface(KORPCurve* iPCurve, KORCrvLimits* iLimits,
                                                                   double iAngle, double iLength,
                                                                   KORMathSetOfPointsND& oMapping)
{
  return CreateDirectionalSurfaceBasic(iPCurve, iLimits, iAngle, iLength, oMapping);
}

KORChamferSurface* KORGeoFactoryImpl::CreateChamferSurface(KORChamferSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateChamferSurface(KORChamferSurface "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORChamferSurface* KORGeoFactoryImpl::CreateChamferSurface(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
  const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
  short iConfiguration, long iChamferType, double iValue1, double iValue2, KORSurface* iSurface1, KORSurface* iSurface2,
  int iOrientation1, int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2)
{
  return CreateChamferSurfaceBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iConfiguration,
                                   iChamferType, iValue1, iValue2, iSurface1, iSurface2, iOrientation1, iOrientation2,
                                   iContact1, iContact2);
}

// ---- Transformed and foreign surfaces ----

KORLinearTransfoSurface* KORGeoFactoryImpl::CreateLinearTransfoSurface(KORLinearTransfoSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateLinearTransfoSurface("
                               "KORNonLinearTransfoSurface *ToCopy) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORLinearTransfoSurface* KORGeoFactoryImpl::CreateLinearTransfoSurface(KORMathTransformation& iTransformation,
                                                                       KORSurface* iSurface)
{
  return CreateLinearTransfoSurfaceBasic(iTransformation, iSurface);
}

KORNonLinearTransfoSurface* KORGeoFactoryImpl::CreateNonLinearTransfoSurface(KORNonLinearTransfoSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateNonLinearTransfoSurface("
                               "KORNonLinearTransfoSurface *ToCopy) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORNonLinearTransfoSurface*
KORGeoFactoryImpl::CreateNonLinearTransfoSurface(KORMathNonLinearTransformation& iTransformation, KORSurface* iSurface)
{
  return CreateNonLinearTransfoSurfaceBasic(iTransformation, iSurface);
}

KORIForeignSurface* KORGeoFactoryImpl::CreateForeignSurface(KORForeignSurfaceData* iData)
{
  return CreateForeignSurfaceBasic(iData);
}

// ---- Laws ----

KORConstantLaw* KORGeoFactoryImpl::CreateConstantLaw(KORConstantLaw* iToCopy) { return DuplicateLaw(iToCopy); }

KORConstantLaw* KORGeoFactoryImpl::CreateConstantLaw(double iStart, double iEnd, double iValue)
{
  return CreateConstantLawBasic(iStart, iEnd, iValue);
}

KORLinearLaw* KORGeoFactoryImpl::CreateLinearLaw(KORLinearLaw* iToCopy) { return DuplicateLaw(iToCopy); }

KORLinearLaw* KORGeoFactoryImpl::CreateLinearLaw(double iStart, double iStartValue, double iEnd, double iEndValue)
{
  return CreateLinearLawBasic(iStart, iStartValue, iEnd, iEndValue);
}

KORSTypeLaw* KORGeoFactoryImpl::CreateSTypeLaw(KORSTypeLaw* iToCopy) { return DuplicateLaw(iToCopy); }

KORSTypeLaw* KORGeoFactoryImpl::CreateSTypeLaw(double iStart, double iStartValue, long iStartOrder, double iEnd,
                                               double iEndValue, long iEndOrder)
{
  return CreateSTypeLawBasic(iStart, iStartValue, iStartOrder, iEnd, iEndValue, iEndOrder);
}

KORSplineLaw* KORGeoFactoryImpl::CreateSplineLaw(KORSplineLaw* iToCopy) { return DuplicateLaw(iToCopy); }

KORSplineLaw* KORGeoFactoryImpl::CreateSplineLaw(long iNbPoints, const double* iParameters, const double* iValues)
{
  return CreateSplineLawBasic(iNbPoints, iParameters, iValues);
}

KORCompositeLaw* KORGeoFactoryImpl::CreateCompositeLaw(KORCompositeLaw* iToCopy) { return DuplicateLaw(iToCopy); }

KORCompositeLaw* KORGeoFactoryImpl::CreateCompositeLaw(long iNbPieces, const double* iParameters,
                                                       const KORMathFunctionX** iFunctions)
{
  return CreateCompositeLawBasic(iNbPieces, iParameters, iFunctions);
}

KORCompositeLaw* KORGeoFactoryImpl::CreateC2ExtrapolationCompositeLaw(const KORLaw* iLaw, double iMinValue,
                                                                      double iMaxValue, long iMode)
{
  return CreateC2ExtrapolationCompositeLawBasic(iLaw, iMinValue, iMaxValue, iMode);
}

// ---- Clouds and orientables ----

KORCloud* KORGeoFactoryImpl::CreateCloud(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                         const unsigned long* iActivity, double iOperatingDistance)
{
  return CreateCloudBasic(iNbPoints, iCoordinates, iNormals, iActivity, iOperatingDistance);
}

KORScan* KORGeoFactoryImpl::CreateScan(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                       const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                                       double iOperatingDistance)
{
  return CreateScanBasic(iNbPoints, iCoordinates, iNormals, iActivity, iNbScans, iScanSizes, iOperatingDistance);
}

KORTessCloud* KORGeoFactoryImpl::CreateTessCloud(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                                 const long* iNeighbours, const unsigned long* iActivity)
{
  return CreateTessCloudBasic(iCloud, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
}

KORTessScan* KORGeoFactoryImpl::CreateTessScan(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                               const long* iNeighbours, const unsigned long* iActivity)
{
  return CreateTessScanBasic(iScan, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
}

KOROrientable* KORGeoFactoryImpl::CreateOrientable(KOROrientable* iToCopy)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreateOrientableBasic(iToCopy->GetSupport(), iToCopy->GetOrientation());
}

KOROrientable* KORGeoFactoryImpl::CreateOrientable(KORGeometry* iSupport, long iOrientation)
{
  return CreateOrientableBasic(iSupport, iOrientation);
}
