#include "KORMassProperties2D.h"
#include "KORMassProperties3D.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepLoop.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The integrals are turned into sums over the loops (Green's theorem in the face's plane, or in the
// angle and height of a cylinder), and the volume's into sums over its faces (divergence theorem).
// Gauss-Legendre nodes of degree 15 make them exact for the polynomials involved; arcs are cut in
// pieces so that their trigonometric integrands are met to rounding.
namespace
{
constexpr std::array<double, 8> KORBRepGaussNodes = {0.01985507175123188, 0.10166676129318664, 0.2372337950418355,
                                                     0.4082826787521751,  0.5917173212478249,  0.7627662049581645,
                                                     0.8983332387068134,  0.9801449282487681};
constexpr std::array<double, 8> KORBRepGaussWeights = {0.05061426814518813, 0.11119051722668724, 0.15685332293894363,
                                                       0.18134189168918100, 0.18134189168918100, 0.15685332293894363,
                                                       0.11119051722668724, 0.05061426814518813};
constexpr int KORBRepArcPieces = 8;
constexpr double KORBRepMassTolerance = 1e-9;

// Integrals about a reference point r = p - ref: over the faces of 1, r, r r^T; over the volume
// (through r.n on the faces) of the same.
struct KORBRepMoments
{
  double area = 0.;
  std::array<double, 3> areaFirst{};
  std::array<double, 6> areaSecond{};
  double volume = 0.;
  std::array<double, 3> volumeFirst{};
  std::array<double, 6> volumeSecond{};
};

// One sample of a surface integral: a point, its weight, and the outward normal (zero when only the
// area moments are wanted).
void KORBRepAddSample(const KORMathVector& iR, double iWeight, const KORMathVector& iNormal, KORBRepMoments& ioM)
{
  const double r[3] = {iR.GetX(), iR.GetY(), iR.GetZ()};
  const double flux = iWeight * (iR * iNormal);
  ioM.area += iWeight;
  ioM.volume += flux / 3.;
  int k = 0;
  for (int i = 0; i < 3; ++i)
  {
    ioM.areaFirst[i] += iWeight * r[i];
    ioM.volumeFirst[i] += flux * r[i] / 4.;
    for (int j = i; j < 3; ++j, ++k)
    {
      ioM.areaSecond[k] += iWeight * r[i] * r[j];
      ioM.volumeSecond[k] += flux * r[i] * r[j] / 5.;
    }
  }
}

// Walks the quadrature points of an edge use in its direction: the point and the derivative of the
// point times the weight.
template <class Visit>
void KORBRepWalkEdge(const std::pair<KORBRepEdge*, short>& iUse, const Visit& iVisit)
{
  const KORBRepEdge& edge = *iUse.first;
  const KORMathPoint& start = edge.GetBRepVertex(iUse.second == 1 ? 1 : -1)->GetPoint();
  const KORMathPoint& end = edge.GetBRepVertex(iUse.second == 1 ? -1 : 1)->GetPoint();
  const KORBRepCurve& curve = edge.GetCurve();
  // The faces' integrals follow lines and circles in closed form; a free curve bounds no face they measure.
  if (curve.kind == KORBRepCurve::Free)
    KORBRepRaiseInput("MassProperties", "an edge of a face on a free curve");
  if (curve.kind == KORBRepCurve::Line)
  {
    const KORMathVector along = end - start;
    for (size_t k = 0; k < KORBRepGaussNodes.size(); ++k)
      iVisit(start + KORBRepGaussNodes[k] * along, KORBRepGaussWeights[k] * along);
    return;
  }
  // A closed circle turns once counterclockwise about its axis; an arc goes the shorter way.
  KORMathVector axis = curve.axis;
  axis.Normalize();
  KORMathVector x = start - curve.center;
  x = x - (x * axis) * axis;
  const double radius = x.Norm();
  x.Normalize();
  double sweep = 2. * std::numbers::pi;
  if (!edge.IsClosed())
  {
    const KORMathVector y = axis ^ x;
    const KORMathVector toEnd = end - curve.center;
    sweep = std::atan2(toEnd * y, toEnd * x);
  }
  else if (iUse.second != 1)
    sweep = -sweep;
  if (sweep < 0.)
  {
    axis = -1. * axis;
    sweep = -sweep;
  }
  const KORMathVector y = axis ^ x;
  const double piece = sweep / KORBRepArcPieces;
  for (int p = 0; p < KORBRepArcPieces; ++p)
  {
    for (size_t k = 0; k < KORBRepGaussNodes.size(); ++k)
    {
      const double angle = piece * (p + KORBRepGaussNodes[k]);
      const double c = std::cos(angle), s = std::sin(angle);
      iVisit(curve.center + radius * (c * x + s * y), (KORBRepGaussWeights[k] * piece * radius) * (c * y - s * x));
    }
  }
}

// A planar face: in a frame (e1, e2) on the plane, counterclockwise about the outward normal n, the
// area integral of g is the loop integral of (integral of g along e1 from the reference line) de2.
void KORBRepPlanarFace(const KORBRepFace& iFace, const KORMathPoint& iRef, short iShellSide, KORBRepMoments& ioM)
{
  const KORBRepSurface& plane = iFace.GetSurface();
  KORMathVector n = plane.direction;
  n.Normalize();
  n = iFace.GetOrientation() * n;
  KORMathVector e1 = std::abs(n.GetX()) < 0.9 ? KORMathVector(1., 0., 0.) ^ n : KORMathVector(0., 1., 0.) ^ n;
  e1.Normalize();
  const KORMathVector e2 = n ^ e1;
  const KORMathVector outward = iShellSide * n;
  const KORMathPoint& origin = plane.origin;
  for (int l = 0; l < iFace.GetNumberOfLoops(); ++l)
  {
    for (const auto& use : iFace.GetLoop(l)->GetEdges())
    {
      KORBRepWalkEdge(use, [&](const KORMathPoint& iPoint, const KORMathVector& iStep) {
        const double s = (iPoint - origin) * e1;
        const double dt = iStep * e2;
        if (dt == 0.)
          return;
        for (size_t m = 0; m < KORBRepGaussNodes.size(); ++m)
        {
          const KORMathPoint inner = iPoint - ((1. - KORBRepGaussNodes[m]) * s) * e1;
          KORBRepAddSample(inner - iRef, dt * s * KORBRepGaussWeights[m], outward, ioM);
        }
      });
    }
  }
}

bool KORBRepParallel(const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  return (iFirst ^ iSecond).Norm() <= KORBRepMassTolerance * iFirst.Norm() * iSecond.Norm();
}

// The edges a cylinder's integrals can follow: rulings, and circles about its axis of its radius.
void KORBRepCheckCylinderEdge(const KORBRepEdge& iEdge, const KORMathPoint& iOrigin, const KORMathVector& iAxis,
                              double iRadius)
{
  const KORBRepCurve& curve = iEdge.GetCurve();
  bool sound = false;
  if (curve.kind == KORBRepCurve::Free)
    sound = false;
  else if (curve.kind == KORBRepCurve::Line)
    sound = KORBRepParallel(iEdge.GetBRepVertex(-1)->GetPoint() - iEdge.GetBRepVertex(1)->GetPoint(), iAxis);
  else
    sound = KORBRepParallel(curve.axis, iAxis) && KORBRepParallel(curve.center - iOrigin, iAxis) &&
            std::abs(curve.radius - iRadius) <= KORBRepMassTolerance * iRadius;
  if (!sound)
    KORBRepRaiseInput("MassProperties", "an edge of a cylindrical face is no ruling and no circle of it");
}

// A cylindrical face in angle and height (theta counterclockwise about the axis): the area integral
// of g R is minus the loop integral of (integral of g R along the axis from the origin's height)
// dtheta; rulings add nothing.
void KORBRepCylinderFace(const KORBRepFace& iFace, const KORMathPoint& iRef, short iShellSide, KORBRepMoments& ioM)
{
  const KORBRepSurface& cylinder = iFace.GetSurface();
  KORMathVector axis = cylinder.direction;
  axis.Normalize();
  const KORMathPoint& origin = cylinder.origin;
  const double radius = cylinder.radius;
  const double side = iFace.GetOrientation();
  for (int l = 0; l < iFace.GetNumberOfLoops(); ++l)
  {
    for (const auto& use : iFace.GetLoop(l)->GetEdges())
    {
      KORBRepCheckCylinderEdge(*use.first, origin, axis, radius);
      KORBRepWalkEdge(use, [&](const KORMathPoint& iPoint, const KORMathVector& iStep) {
        const KORMathVector offset = iPoint - origin;
        const double h = offset * axis;
        const KORMathVector radial = offset - h * axis;
        const double dtheta = axis * (radial ^ iStep) / (radius * radius);
        if (dtheta == 0.)
          return;
        KORMathVector normal = radial;
        normal.Normalize();
        normal = (side * iShellSide) * normal;
        for (size_t m = 0; m < KORBRepGaussNodes.size(); ++m)
        {
          const KORMathPoint inner = iPoint - ((1. - KORBRepGaussNodes[m]) * h) * axis;
          KORBRepAddSample(inner - iRef, -side * dtheta * h * radius * KORBRepGaussWeights[m], normal, ioM);
        }
      });
    }
  }
}

void KORBRepFaceMoments(const KORBRepFace& iFace, const KORMathPoint& iRef, short iShellSide, KORBRepMoments& ioM)
{
  if (iFace.GetSurface().kind == KORBRepSurface::Plane)
    KORBRepPlanarFace(iFace, iRef, iShellSide, ioM);
  else
    KORBRepCylinderFace(iFace, iRef, iShellSide, ioM);
}

// The centroid of a mass m with first moment f about iRef, and the inertia tensor about it from the
// second moments s (xx, xy, xz, yy, yz, zz).
void KORBRepInertia(double iMass, const std::array<double, 3>& iFirst, const std::array<double, 6>& iSecond,
                    const KORMathPoint& iRef, KORMathPoint& oCentre, double oInertia[9])
{
  std::fill(oInertia, oInertia + 9, 0.);
  oCentre = iRef;
  if (iMass == 0.)
    return;
  const double c[3] = {iFirst[0] / iMass, iFirst[1] / iMass, iFirst[2] / iMass};
  oCentre = iRef + KORMathVector(c[0], c[1], c[2]);
  double s[3][3];
  int k = 0;
  for (int i = 0; i < 3; ++i)
  {
    for (int j = i; j < 3; ++j, ++k)
      s[i][j] = s[j][i] = iSecond[k] - iMass * c[i] * c[j];
  }
  const double trace = s[0][0] + s[1][1] + s[2][2];
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
      oInertia[3 * i + j] = (i == j ? trace : 0.) - s[i][j];
  }
}

// A point near the body, so that the moments lose no digits far from the origin.
KORMathPoint KORBRepReference(const std::vector<const KORBRepFace*>& iFaces)
{
  for (const KORBRepFace* face : iFaces)
  {
    if (face->GetNumberOfLoops() > 0 && !face->GetLoop(0)->GetEdges().empty())
      return face->GetLoop(0)->GetEdges().front().first->GetBRepVertex(1)->GetPoint();
  }
  return {};
}
} // namespace

KORMassProperties3D::KORMassProperties3D(double iVolume, double iWetArea, const KORMathPoint& iCentre,
                                         const double iInertia[9])
  : _volume(iVolume), _wetArea(iWetArea), _centre(iCentre)
{
  std::copy(iInertia, iInertia + 9, _inertia);
}

void KORMassProperties3D::GetInertiaMatrix(double oInertia[9]) const { std::copy(_inertia, _inertia + 9, oInertia); }

KORMassProperties2D::KORMassProperties2D(double iArea, const KORMathPoint& iCentre, const double iInertia[9])
  : _area(iArea), _centre(iCentre)
{
  std::copy(iInertia, iInertia + 9, _inertia);
}

void KORMassProperties2D::GetInertiaMatrix(double oInertia[9]) const { std::copy(_inertia, _inertia + 9, oInertia); }

KORMassProperties3D* KORDynCreateMassProperties3D(const KORBaseUnknown* iBody)
{
  const KORBRepBody* body = KORBRepBody::From(iBody);
  if (!body || body->IsNull())
    KORBRepRaiseInput("KORDynCreateMassProperties3D", "a body of the B-rep");
  const std::vector<const KORBRepFace*> faces(body->GetFaces().begin(), body->GetFaces().end());
  const KORMathPoint ref = KORBRepReference(faces);
  // The wet area from every face; the volume from the faces of closed shells only.
  KORBRepMoments skin;
  for (const KORBRepFace* face : faces)
    KORBRepFaceMoments(*face, ref, 1, skin);
  KORBRepMoments solid;
  for (int s = 0; s < body->GetNumberOfShells(); ++s)
  {
    const KORBRepShell* shell = body->GetShell(s);
    if (!shell->IsClosed())
      continue;
    for (const auto& [face, side] : shell->GetFaces())
      KORBRepFaceMoments(*face, ref, side, solid);
  }
  KORMathPoint centre;
  double inertia[9];
  if (solid.volume > 0.)
    KORBRepInertia(solid.volume, solid.volumeFirst, solid.volumeSecond, ref, centre, inertia);
  else
    KORBRepInertia(skin.area, skin.areaFirst, skin.areaSecond, ref, centre, inertia);
  return new KORMassProperties3D(std::max(solid.volume, 0.), skin.area, centre, inertia);
}

KORMassProperties2D* KORDynCreateMassProperties2D(const KORListPtrKORCell& iFaces)
{
  std::vector<const KORBRepFace*> faces;
  for (int i = 1; i <= iFaces.Size(); ++i)
  {
    const KORBRepFace* face = KORBRepBody::FaceFrom(iFaces[i]);
    if (!face || face->IsNull())
      KORBRepRaiseInput("KORDynCreateMassProperties2D", "faces of the B-rep");
    faces.push_back(face);
  }
  if (faces.empty())
    KORBRepRaiseInput("KORDynCreateMassProperties2D", "at least one face");
  const KORMathPoint ref = KORBRepReference(faces);
  KORBRepMoments moments;
  for (const KORBRepFace* face : faces)
    KORBRepFaceMoments(*face, ref, 1, moments);
  KORMathPoint centre;
  double inertia[9];
  KORBRepInertia(moments.area, moments.areaFirst, moments.areaSecond, ref, centre, inertia);
  return new KORMassProperties2D(moments.area, centre, inertia);
}
