#include "KORConstantFilletPieceSurSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORConstantFilletInterpol.h"
#include "KORConstantFilletTool.h"
#include "KORConstantFilletTwistFunctionX.h"
#include "KORCylinder.h"
#include "KORFilletSurfaceCreation.h"
#include "KORFilletTwistSearch.h"
#include "KORFilletSection.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSimplifyPointingSet.h"
#include "KORSphere.h"
#include "KORSurSurTrackDerivatives.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long kSurSurSectionSize = 14;

// Kinds of canonical support for the twist decision.
enum KORFilletSupportShape : long
{
  OtherShape = 0,
  CylinderShape = 1,
  SphereShape = 2,
  TorusShape = 3,
  PlaneShape = 4,
  FilletShape = 5
};

long ShapeOf(const KORSurface* iRepresentation)
{
  long shape = OtherShape;
  if (iRepresentation->IsATypeOf(KORSurfaceTypeCode::Cylinder))
    shape = CylinderShape;
  if (iRepresentation->IsATypeOf(KORSurfaceTypeCode::Sphere))
    shape = SphereShape;
  if (iRepresentation->IsATypeOf(KORSurfaceTypeCode::Torus))
    shape = TorusShape;
  if (iRepresentation->IsATypeOf(KORSurfaceTypeCode::Plane))
    shape = PlaneShape;
  return shape;
}

// The radius of a support on its concave side.
double ConcaveRadius(const KORSurface* iSurface, const KORSurface* iRepresentation, long iShape)
{
  switch (iShape)
  {
  case CylinderShape:
    return dynamic_cast<const KORCylinder*>(iRepresentation)->GetRadius();
  case SphereShape:
    return dynamic_cast<const KORSphere*>(iRepresentation)->GetRadius();
  case TorusShape:
    return dynamic_cast<const KORTorus*>(iRepresentation)->GetMinorRadius();
  case FilletShape:
  {
    const auto* fillet = dynamic_cast<const KORFilletSurface*>(iSurface);
    KORSurParam start;
    iSurface->GetStartLimit(start);
    return fillet->GetRadiusAtPoint(start);
  }
  default:
    return 0.0;
  }
}

// Whether a cylinder's axis is along a plane's normal.
bool AxisAlongNormal(const KORSurface* iPlane, const KORSurface* iCylinder)
{
  KORSurParam planeStart;
  iPlane->GetStartLimit(planeStart);
  KORSurParam cylinderStart;
  iCylinder->GetStartLimit(cylinderStart);
  const KORMathDirection normal = KORSurfaceNormalAt(*iPlane, planeStart);
  KORMathVector su;
  KORMathVector sv;
  iCylinder->EvalFirstDeriv(cylinderStart, su, sv);
  const KORMathVector n(normal);
  return (n ^ su).Norm() <= KORSqrtEpsg * su.Norm() || (n ^ sv).Norm() <= KORSqrtEpsg * sv.Norm();
}
} // namespace

long KORConstantFilletShapeTwist(KORSurface* iSurface0, KORSurface* iSurface1, long iOrientation0,
                                 long iOrientation1, double iRadius, double iResolution, double& oRadius)
{
  KORSurface* surfaces[2] = {iSurface0, iSurface1};
  const KORSurface* representations[2] = {KORRepresentationOf(iSurface0), KORRepresentationOf(iSurface1)};
  long shapes[2];
  long orientations[2] = {iOrientation0, iOrientation1};
  for (int i = 0; i < 2; ++i)
  {
    shapes[i] = ShapeOf(representations[i]);
    if (shapes[i] == TorusShape)
    {
      KORMathAxis axis;
      const auto* torus = dynamic_cast<const KORTorus*>(representations[i]);
      torus->GetAxis(axis);
      if (((axis.GetFirstDirection() ^ axis.GetSecondDirection()) * axis.GetThirdDirection()) < 0.0)
        orientations[i] = -orientations[i];
    }
  }
  if (shapes[0] == PlaneShape && shapes[1] == PlaneShape)
    return 0;
  for (int i = 0; i < 2; ++i)
  {
    const int c = 1 - i;
    if (shapes[i] == PlaneShape && shapes[c] == CylinderShape && AxisAlongNormal(surfaces[i], surfaces[c]))
    {
      if (orientations[c] > 0)
        return 0;
      if (dynamic_cast<const KORCylinder*>(representations[c])->GetRadius() > iRadius + KOREpsg)
        return 0;
    }
  }
  for (int i = 0; i < 2; ++i)
  {
    if (shapes[i] != OtherShape || !surfaces[i]->IsATypeOf(KORSurfaceTypeCode::Fillet))
      continue;
    const auto* fillet = dynamic_cast<const KORFilletSurface*>(surfaces[i]);
    if (fillet && fillet->HasAConstantRadius() && fillet->GetSurfaceOrientation() * orientations[i] >= 1)
    {
      shapes[i] = FilletShape;
      orientations[i] = -1;
    }
  }
  if (shapes[0] == OtherShape || shapes[1] == OtherShape || (orientations[0] > 0 && orientations[1] > 0))
    return 5;
  double radii[2] = {0.0, 0.0};
  bool concave[2] = {false, false};
  for (int i = 0; i < 2; ++i)
  {
    if (orientations[i] < 0 && shapes[i] != PlaneShape)
    {
      concave[i] = true;
      radii[i] = ConcaveRadius(surfaces[i], representations[i], shapes[i]);
    }
  }
  long code = 5;
  if (concave[0] && !concave[1])
  {
    oRadius = radii[0];
    code = 1;
  }
  else if (concave[1] && !concave[0])
  {
    oRadius = radii[1];
    code = 2;
  }
  else if (concave[0] && concave[1])
  {
    if (std::abs(radii[1] - radii[0]) < (radii[0] + 1.0) * KOREpsg)
      return 5;
    oRadius = std::min(radii[0], radii[1]);
    code = radii[0] <= radii[1] ? 1 : 2;
  }
  else
    return 5;
  return oRadius + iResolution >= iRadius ? 5 : code;
}

KORConstantFilletPieceSurSurMk2::KORConstantFilletPieceSurSurMk2(
  KORGeoFactory* iFactory, const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
  KORMathSetOfPointsNDWithVectors* iTrack, KORConnectComputer* iComputer, const KORConstantFilletTool* iTool,
  const double* iStartPoint, const double* iImposedPoint)
  : KORConnectPieceSurSurMk2(iFactory, iSupport0, iSupport1, kSurSurSectionSize, iTrack->GetNumberOfPoints(),
                             iComputer),
    _filletTool(iTool), _radius(iTool->GetRadius()), _resolution(iFactory->GetResolution())
{
  _tool = iTool;
  if (_configuration == 2 || _configuration == 4 || _configuration == 32)
    _twistCode = 0;
  else
  {
    double radius = 0.0;
    _twistCode = KORConstantFilletShapeTwist(iSupport0.surface, iSupport1.surface, iSupport0.orientation,
                                             iSupport1.orientation, _radius, _resolution, radius);
  }
  InterpolateTrack(*iTrack, iStartPoint, iImposedPoint);
  CreateSupportCurves();
  SetClosedFromSamples(4, _resolution);
  DumpTrackOnDebug(*iTrack);
}

KORConstantFilletPieceSurSurMk2::~KORConstantFilletPieceSurSurMk2() = default;

void KORConstantFilletPieceSurSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack,
                                                       const double* iStartPoint, const double* iImposedPoint)
{
  const KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const KORFilletSupportEquation support0(records[0]->description.surface);
  const KORFilletSupportEquation support1(records[1]->description.surface);
  const long o0 = records[0]->description.orientation;
  const long o1 = records[1]->description.orientation;
  if (_configuration != 1)
  {
    KORSurSurTrackDerivatives(support0, support1, o0, o1, _radius).FillTrack(iTrack, _parameters, _points, _first,
                                                                            _second);
    ComputeSupportOrientations(iTrack);
    return;
  }
  KORConstantFilletInterpol interpolator(support0, support1, o0, o1, _radius, _computer->GetSystem(),
                                         _computer->GetDomain(), 0.1 * _resolution, 1e-5);
  interpolator.Run(iTrack, _parameters, _points, _first, _second);
  if (iImposedPoint)
  {
    const KORFilletSupportEquation* supports[2] = {&support0, &support1};
    CutAtImposedPoint(iStartPoint, iImposedPoint, supports);
  }
  ComputeSupportOrientations(iTrack);
  long code = _twistCode;
  if (code == 5 && iTrack.GetNumberOfPoints() > 0)
  {
    const long index = std::clamp(_computer->GetInitIndex(), 0L, iTrack.GetNumberOfPoints() - 1);
    double sample[kSurSurSectionSize] = {};
    double derivative[kSurSurSectionSize] = {};
    double second[kSurSurSectionSize] = {};
    std::copy(iTrack.GetPoint(index), iTrack.GetPoint(index) + 4, sample);
    std::copy(iTrack.GetVector(index), iTrack.GetVector(index) + 4, derivative);
    interpolator.ComputeDataAtPoint(sample, derivative, second);
    short sign = 0;
    code = KORTwistAtSample(sample, derivative, 4, 7, 10, 13, sign, _resolution);
    if (code == 5)
      code = KORCompareSupportCurvatures(sample, derivative, records[0]->description.surface,
                                         records[1]->description.surface, o0, o1);
  }
  KORConnectPieceSupport* first = Record(0);
  KORConnectPieceSupport* second = Record(1);
  if (code == 1)
  {
    second->orientation = -second->orientation;
    first->orientation = -second->orientation;
  }
  else if (code == 2)
  {
    first->orientation = -first->orientation;
    second->orientation = -first->orientation;
  }
}

void KORConstantFilletPieceSurSurMk2::CutAtImposedPoint(const double* iStartPoint, const double* iImposedPoint,
                                                        const KORFilletSupportEquation* const iSupports[2])
{
  const long o0 = Record(0)->description.orientation;
  // A 14-value sample of a point (u1, v1, u2, v2); iMidpoint: both contacts at their middle, angle 0.
  auto sampleOf = [&](const double* iX, bool iMidpoint, double* oSample) {
    std::fill(oSample, oSample + kSurSurSectionSize, 0.0);
    std::copy(iX, iX + 4, oSample);
    KORFilletSupportEquation::Jet jets[2];
    iSupports[0]->Eval(iX[0], iX[1], 0, jets[0]);
    iSupports[1]->Eval(iX[2], iX[3], 0, jets[1]);
    KORMathVector p1 = KORMathVector(jets[0].point.GetX(), jets[0].point.GetY(), jets[0].point.GetZ());
    KORMathVector p2 = KORMathVector(jets[1].point.GetX(), jets[1].point.GetY(), jets[1].point.GetZ());
    const KORMathVector c = p1 + (o0 * _radius) * jets[0].normal;
    if (iMidpoint)
      p1 = p2 = 0.5 * (p1 + p2);
    double angle = 0.0;
    if (!iMidpoint)
      KORFilletSectionAngle(_radius, (p1 - c) * (p2 - c), 0.0, 0.0, angle, nullptr, nullptr);
    const KORMathVector values[3] = {p1, p2, c};
    for (int g = 0; g < 3; ++g)
    {
      oSample[4 + 3 * g] = values[g].GetX();
      oSample[5 + 3 * g] = values[g].GetY();
      oSample[6 + 3 * g] = values[g].GetZ();
    }
    oSample[13] = angle;
  };
  double imposed[kSurSurSectionSize];
  sampleOf(iImposedPoint, true, imposed);
  const long nearest = _points.DistanceMin(imposed);
  const double* s = _points.GetPoint(nearest);
  const KORMathVector a = KORFilletVectorAt(s + 4) - KORFilletVectorAt(s + 10);
  const KORMathVector b = KORFilletVectorAt(s + 7) - KORFilletVectorAt(s + 10);
  // Only a section nearly closed (an opening below about 10 degrees) is cut at the imposed point.
  if (!(std::abs(a * b) / (_radius * _radius) > 0.98481))
    return;
  _imposedPointReached = 1;
  KORMathSetOfPointsND* sets[8] = {&_points, &_first, &_second, &_parameters, nullptr, nullptr, nullptr, nullptr};
  const long answer = KORSimplifyPointingSet(sets, imposed);
  std::unique_ptr<KORMathSetOfPointsND> parts[4] = {std::unique_ptr<KORMathSetOfPointsND>(sets[4]),
                                                    std::unique_ptr<KORMathSetOfPointsND>(sets[5]),
                                                    std::unique_ptr<KORMathSetOfPointsND>(sets[6]),
                                                    std::unique_ptr<KORMathSetOfPointsND>(sets[7])};
  if (answer != 2 || !iStartPoint || !parts[0])
    return;
  double start[kSurSurSectionSize];
  sampleOf(iStartPoint, false, start);
  double toSecond = 0.0;
  double toFirst = 0.0;
  parts[0]->DistanceMin(start, &toSecond);
  _points.DistanceMin(start, &toFirst);
  if (toSecond < toFirst)
  {
    _points = *parts[0];
    _first = *parts[1];
    _second = *parts[2];
    _parameters = *parts[3];
  }
}

long KORConstantFilletPieceSurSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                    const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                    KORGeometry* oBorders[4])
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  KORFilletSurfaceSpec spec;
  spec.configuration = static_cast<short>(_configuration);
  spec.radius = _radius;
  KORSetFilletSpecSupports(records, spec);
  spec.pairBorders = true;
  KORCreateFilletPieceSurface(_factory, *this, records, spec, _surface, _creationStatus, iStart, iEnd, iSupport,
                              iFlags, oBorders);
  oSurface = _surface;
  oStatus = _creationStatus;
  return oStatus;
}

bool KORConstantFilletPieceSurSurMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                     long iSupport, long& oCode)
{
  if (_twistCode == 0)
  {
    oCode = 0;
    return false;
  }
  if (_twistCode != 5)
  {
    oCode = _twistCode;
    return true;
  }
  oCode = 0;
  const KORFilletTrackRange range = KORFilletSamplesBetween(*this, iStart, iEnd, iSupport);
  const KORMathSetOfPointsND& parameters = range.parameters;
  const KORMathSetOfPointsND& points = range.points;
  const KORMathSetOfPointsND& first = range.first;
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  FindConstantFilletTwistedZones(points, first, range.second, parameters, _radius, 4, 7, 10, 13, &zones, &kinds);
  const std::unique_ptr<KORMathSetOfPointsND> zonesOwner(zones);
  const std::unique_ptr<KORMathSetOfLongs> kindsOwner(kinds);
  const long count = points.GetNumberOfPoints();
  auto curvatures = [&](double iT) {
    long arc = 0;
    double local = 0.0;
    LocateTrackParam(iT, arc, local);
    double x[4];
    double d[4];
    for (long j = 0; j < 4; ++j)
    {
      double q[6];
      QuinticCoefficients(arc, j, q);
      x[j] = q[0] + local * (q[1] + local * (q[2] + local * (q[3] + local * (q[4] + local * q[5]))));
      d[j] = q[1] + local * (2 * q[2] + local * (3 * q[3] + local * (4 * q[4] + local * 5 * q[5])));
    }
    return KORCompareSupportCurvatures(x, d, Record(0)->description.surface, Record(1)->description.surface,
                                       Record(0)->description.orientation, Record(1)->description.orientation);
  };
  if (zones && zones->GetNumberOfPoints() > 0)
  {
    auto speed = [&](long i) {
      const double* d = first.GetPoint(i);
      const double s = std::sqrt(0.5 * (KORFilletVectorAt(d + 4).SquareNorm() + KORFilletVectorAt(d + 7).SquareNorm()));
      return s < KOREpsg ? _resolution : s;
    };
    const double low = parameters.GetPoint(0)[0] + _resolution / speed(0);
    const double high = parameters.GetPoint(count - 1)[0] - _resolution / speed(count - 1);
    long code = 5;
    for (long z = 0; z < zones->GetNumberOfPoints() && (code == 5 || code == 3); ++z)
    {
      const double* zone = zones->GetPoint(z);
      if (zone[1] >= low && zone[0] <= high)
      {
        code = kinds->GetLong(z);
        if (code != 3)
          code = curvatures(0.5 * (zone[0] + zone[1]));
      }
      else if (z == zones->GetNumberOfPoints() - 1)
        code = 0;
    }
    oCode = code;
  }
  if (oCode == 5)
  {
    if (KORRepresentationOf(Record(0)->description.surface)->IsATypeOf(KORSurfaceTypeCode::Plane))
      oCode = 2;
    else if (KORRepresentationOf(Record(1)->description.surface)->IsATypeOf(KORSurfaceTypeCode::Plane))
      oCode = 1;
    else
      oCode = curvatures(parameters.GetPoint(count / 2)[0]);
  }
  if (oCode == 3)
    oCode = 5;
  return oCode != 0;
}
