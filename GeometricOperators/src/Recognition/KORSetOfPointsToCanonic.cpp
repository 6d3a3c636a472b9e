#include "KORSetOfPointsToCanonic.h"

#include "Frame/KOROperatorCreation.h"
#include "KORCreateRecognition.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFitting.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORSphere.h"
#include "KORSurLimits.h"

#include <algorithm>
#include <cmath>

namespace
{
// The quadric's coefficients multiplied by 1 / iScale, or by 0 when the scale is below KOREpsg.
void ScaleQuadric(const double iQuadric[10], double iScale, double oScaled[10])
{
  const double factor = std::fabs(iScale) < KOREpsg ? 0. : 1. / iScale;
  for (int k = 0; k < 10; ++k)
    oScaled[k] = iQuadric[k] * factor;
}

// A point of the plane c + g0 x + g1 y + g2 z = 0 on a coordinate axis: the first coordinate, in the
// order given, whose coefficient reaches KOREpsg (the diagonal one counts twice); the origin when none.
KORMathPoint PointOfGradientPlane(double iConstant, const double iCoefficients[3], const int iOrder[3],
                                  const double iWeights[3])
{
  double coordinates[3] = {0., 0., 0.};
  for (int k = 0; k < 3; ++k)
  {
    const int axis = iOrder[k];
    if (std::fabs(iCoefficients[axis]) >= KOREpsg)
    {
      coordinates[axis] = -iConstant / (iWeights[k] * iCoefficients[axis]);
      break;
    }
  }
  return KORMathPoint(coordinates);
}

KORMathVector UnitOrAnyOrthogonal(const KORMathVector& iVector, const KORMathVector& iAxis)
{
  if (iVector.Norm() > 0.)
    return iVector / iVector.Norm();
  const KORMathVector other = std::fabs(iAxis.GetX()) < 0.9 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
  const KORMathVector across = iAxis ^ other;
  return across / across.Norm();
}
} // namespace

KORSetOfPointsToCanonic::KORSetOfPointsToCanonic(KORGeoFactory* iFactory, const KORMathPoint* iPoints, long iCount,
                                                 double iTolerance, unsigned int iForm)
  : KORTOVOperator(iFactory),
    _tolerance(iTolerance == 0. ? iFactory->GetResolution() : iTolerance),
    _points(iPoints, iPoints + std::max(iCount, 0L)),
    _form(iForm)
{
}

int KORSetOfPointsToCanonic::Run()
{
  _recognised = AnyForm;
  // The quadric is fitted and read on the points taken from their mean: far from the origin its constant
  // term would swallow the radius.
  KORMathVector mean;
  for (const KORMathPoint& point : _points)
    mean += point - KORMathO;
  if (!_points.empty())
    mean /= static_cast<double>(_points.size());
  std::vector<KORMathPoint> centred;
  centred.reserve(_points.size());
  for (const KORMathPoint& point : _points)
    centred.push_back(point - mean);
  double quadric[10];
  if (!KORMathFitQuadric(static_cast<long>(centred.size()), centred.data(), quadric))
    return 1;
  if ((_form == AnyForm || _form == CylinderForm) && ReadCylinder(quadric, mean) && CheckCylinder())
    _recognised = CylinderForm;
  if ((_form == AnyForm || _form == SphereForm) && _recognised != CylinderForm && ReadSphere(quadric, mean) &&
      CheckSphere())
    _recognised = SphereForm;
  return 1;
}

// The quadric of a sphere scaled to x^2 + y^2 + z^2 - 2 c.x + |c|^2 - r^2.
bool KORSetOfPointsToCanonic::ReadSphere(const double iQuadric[10], const KORMathVector& iShift)
{
  double q[10];
  ScaleQuadric(iQuadric, (iQuadric[7] + iQuadric[8] + iQuadric[9]) / 3., q);
  const KORMathPoint centre(-q[1] / 2., -q[2] / 2., -q[3] / 2.);
  const double squareRadius = (centre - KORMathO).SquareNorm() - q[0];
  if (squareRadius < KOREpsg)
    return false;
  _origin = centre + iShift;
  _radius = std::sqrt(squareRadius);
  return true;
}

// The quadric of a cylinder of unit axis a through p0, scaled to |x - p0|^2 - ((x - p0).a)^2 - R^2: its
// quadratic part gives the axis, the point where its gradient vanishes a point of the axis.
bool KORSetOfPointsToCanonic::ReadCylinder(const double iQuadric[10], const KORMathVector& iShift)
{
  double q[10];
  ScaleQuadric(iQuadric, (iQuadric[7] + iQuadric[8] + iQuadric[9]) / 2., q);
  double a[3] = {1. - q[7], 1. - q[8], 1. - q[9]};
  for (double& square : a)
  {
    if (std::fabs(square) < KORSqrtEpsilon)
      square = 0.;
    if (square < 0.)
      return false;
    square = std::sqrt(square);
  }
  // Signs from the cross terms q4 = -2 ax ay, q5 = -2 ax az, q6 = -2 ay az.
  const double e = KORSqrtEpsilon;
  if (q[4] > e && q[5] > e)
    a[0] = -a[0];
  else if (q[5] > e && q[6] > e)
    a[2] = -a[2];
  else if (q[4] > e && q[6] > e)
    a[1] = -a[1];
  else if (q[4] > e || q[5] > e)
    a[0] = -a[0];
  else if (q[6] > e)
    a[1] = -a[1];

  // The three planes where a partial derivative of the quadric vanishes; the axis lies on all three.
  const KORMathVector g[3] = {KORMathVector(2. * q[7], q[4], q[5]), KORMathVector(q[4], 2. * q[8], q[6]),
                              KORMathVector(q[5], q[6], 2. * q[9])};
  const double w[3] = {q[4] * q[4] + q[5] * q[5] + q[7] * q[7], q[4] * q[4] + q[6] * q[6] + q[8] * q[8],
                       q[5] * q[5] + q[6] * q[6] + q[9] * q[9]};
  const double coefficients[3][3] = {{q[7], q[4], q[5]}, {q[4], q[8], q[6]}, {q[5], q[6], q[9]}};
  const int orders[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
  const double weights[3] = {2., 1., 1.};
  auto plane = [&](int iIndex) {
    return KORMathPlane(PointOfGradientPlane(q[1 + iIndex], coefficients[iIndex], orders[iIndex], weights),
                        g[iIndex]);
  };
  auto crossing = [&](int iA, int iB) { return (g[iA] ^ g[iB]).SquareNorm(); };
  int pair[2] = {0, 2};
  if (w[0] >= KOREpsg && w[2] >= KOREpsg && crossing(0, 2) >= KOREpsg)
    pair[1] = 2;
  else if (w[0] >= w[2] && w[2] <= w[1] && crossing(0, 1) >= KOREpsg)
    pair[1] = 1;
  else if (w[0] <= w[1] && w[0] <= w[2] && crossing(1, 2) >= KOREpsg)
  {
    pair[0] = 2;
    pair[1] = 1;
  }
  else
  {
    // None of the preferred pairs crosses (an axis in a coordinate plane can make two of the planes
    // parallel): the two planes that cross best, each through its own points, so that the axis is not
    // moved to the origin.
    const double crossings[3] = {crossing(0, 1), crossing(0, 2), crossing(1, 2)};
    const int best = static_cast<int>(std::max_element(crossings, crossings + 3) - crossings);
    if (crossings[best] < KOREpsg)
      return false;
    pair[0] = best == 2 ? 1 : 0;
    pair[1] = best == 0 ? 1 : 2;
  }
  KORMathLine axis;
  if (Intersect(plane(pair[0]), plane(pair[1]), axis) != 1)
    return false;
  const KORMathPoint p0 = axis.GetOrigin();
  const double x = p0.GetX();
  const double y = p0.GetY();
  const double z = p0.GetZ();
  const double squareRadius =
    q[7] * x * x + q[8] * y * y + q[9] * z * z + q[4] * x * y + q[5] * x * z + q[6] * y * z - q[0];
  if (squareRadius < 0.)
    return false;
  _axis = KORMathVector(a[0], a[1], a[2]);
  _origin = p0 + iShift;
  _radius = std::sqrt(squareRadius);
  return true;
}

bool KORSetOfPointsToCanonic::CheckCylinder() const
{
  return std::all_of(_points.begin(), _points.end(), [&](const KORMathPoint& iPoint) {
    return std::fabs(((iPoint - _origin) ^ _axis).Norm() - _radius) < _tolerance;
  });
}

bool KORSetOfPointsToCanonic::CheckSphere() const
{
  return std::all_of(_points.begin(), _points.end(), [&](const KORMathPoint& iPoint) {
    return std::fabs(iPoint.DistanceTo(_origin) - _radius) < _tolerance;
  });
}

KORSurface* KORSetOfPointsToCanonic::GetSurface(KORSurLimits& oLimits)
{
  if (_recognised == CylinderForm)
    return MakeCylinder(oLimits);
  if (_recognised == SphereForm)
    return MakeSphere(oLimits);
  return nullptr;
}

KORSurface* KORSetOfPointsToCanonic::MakeCylinder(KORSurLimits& oLimits) const
{
  const KORMathVector first = UnitOrAnyOrthogonal((_points.front() - _origin) ^ _axis, _axis);
  const KORMathVector second = _axis ^ first;
  double heightMin = 0.;
  double heightMax = 0.;
  double angleMin = 0.;
  double angleMax = 0.;
  bool angleSet = false;
  for (size_t i = 0; i < _points.size(); ++i)
  {
    const KORMathVector w = _points[i] - _origin;
    const double height = w * _axis;
    heightMin = i == 0 ? height : std::min(heightMin, height);
    heightMax = i == 0 ? height : std::max(heightMax, height);
    const double across = w * first;
    const double along = w * second;
    if (across == 0. && along == 0.)
      continue;
    const double angle = std::atan2(along, across);
    angleMin = angleSet ? std::min(angleMin, angle) : angle;
    angleMax = angleSet ? std::max(angleMax, angle) : angle;
    angleSet = true;
  }
  KORCylinder* cylinder = GetFactory()->CreateCylinder(KORMathAxis(_origin, first, second, _axis), _radius,
                                                       heightMin, heightMax, angleMin, angleMax);
  cylinder->GetLimits(oLimits);
  return cylinder;
}

KORSurface* KORSetOfPointsToCanonic::MakeSphere(KORSurLimits& oLimits) const
{
  double longitudeMin = 0.;
  double longitudeMax = 0.;
  double zMin = 0.;
  double zMax = 0.;
  for (size_t i = 0; i < _points.size(); ++i)
  {
    const KORMathVector w = _points[i] - _origin;
    const double longitude = std::atan2(w.GetY(), w.GetX());
    longitudeMin = i == 0 ? longitude : std::min(longitudeMin, longitude);
    longitudeMax = i == 0 ? longitude : std::max(longitudeMax, longitude);
    zMin = i == 0 ? w.GetZ() : std::min(zMin, w.GetZ());
    zMax = i == 0 ? w.GetZ() : std::max(zMax, w.GetZ());
  }
  auto latitude = [&](double iZ) {
    const double across = _radius * _radius - iZ * iZ;
    return std::atan2(iZ, across <= _tolerance * _tolerance ? 0. : std::sqrt(across));
  };
  KORSphere* sphere = GetFactory()->CreateSphere(KORMathAxis(_origin, KORMathI, KORMathJ, KORMathK), _radius,
                                                 longitudeMin, longitudeMax, latitude(zMin), latitude(zMax));
  sphere->GetLimits(oLimits);
  return sphere;
}

void Remove(KORSetOfPointsToCanonic* iOperator) { KORRemoveOperator(iOperator); }

KORSetOfPointsToCanonic* CreateSetOfPointsToCanonic(KORGeoFactory* iFactory, KORMathPoint* iPoints, long iCount,
                                                    double iTolerance, unsigned int iForm, KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORSetOfPointsToCanonic", "KORGeoFactory");
  if (iCount > 0)
    KORCheckInput(iPoints, "KORSetOfPointsToCanonic", "KORMathPoint");
  return KORRunAndReturn<KORSetOfPointsToCanonic>(
    KORNewOperator<KORSetOfPointsToCanonic>(iFactory, iPoints, iCount, iTolerance, iForm), iSkill,
    "KORSetOfPointsToCanonic");
}

KORSetOfPointsToCanonic* CreateSetOfPointsToCanonic(KORGeoFactory* iFactory, KORMathSetOfPoints* iPoints,
                                                    double iTolerance, unsigned int iForm, KORSkillValue iSkill)
{
  KORCheckInput(iPoints, "KORSetOfPointsToCanonic", "KORMathSetOfPoints");
  return CreateSetOfPointsToCanonic(iFactory, const_cast<KORMathPoint*>(iPoints->GetPoints()),
                                    iPoints->GetNumberOfPoints(), iTolerance, iForm, iSkill);
}
