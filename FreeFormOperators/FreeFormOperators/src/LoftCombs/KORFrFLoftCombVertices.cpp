#include "KORFrFLoftCombVertices.h"

#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORITOVContainer.h"
#include "KORMathConstants.h"
#include "KORITOVObject.h"
#include "KORLaw.h"
#include "KORSplineLaw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace
{
[[noreturn]] void LoftCombInvalidTangency(int iLine)
{
  KORGeoOpInError("GeoOpInLoftInvalidTangency_ERR_3003.", "KORGeometricOperators").Throw(__FILE__, iLine);
}

KORMathVector LoftCombUnit(const KORMathVector& iV)
{
  KORMathVector unit = iV;
  if (unit.SquareNorm() > 0.0)
    unit.Normalize();
  return unit;
}

// unit(N x T), turned to the sweep direction.
KORMathVector LoftCombAcross(const KORMathVector& iNormal, const KORMathVector& iDerivative,
                             const KORMathVector& iSweep)
{
  KORMathVector across = LoftCombUnit(iNormal ^ iDerivative);
  if (across * iSweep < 0.0)
    across = -across;
  return across;
}

bool LoftCombParallel(const KORMathVector& iA, const KORMathVector& iB)
{
  return (LoftCombUnit(iA) ^ LoftCombUnit(iB)).SquareNorm() <= KOREpsg * KOREpsg;
}

// Removes the twist law from its factory, also when a later vertex raises.
struct LoftCombLawGuard
{
  KORGeoFactory* factory = nullptr;
  KORLaw* law = nullptr;
  ~LoftCombLawGuard()
  {
    KORITOVObject* object = nullptr;
    if (!law || law->QueryInterface(IID_KORITOVObject, reinterpret_cast<void**>(&object)) != 0 || !object)
      return;
    factory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
    object->Release();
  }
};

bool LoftCombFinite(const KORMathVector& iV)
{
  return std::isfinite(iV.GetX()) && std::isfinite(iV.GetY()) && std::isfinite(iV.GetZ());
}
} // namespace

KORFrFLoftCombVertices::KORFrFLoftCombVertices(const KORFrFLoftCombKinematics& iMotion, const KORMathVector* iNormal,
                                               bool iClosed, std::vector<KORFrFLoftCombVertex> iVertices,
                                               long iGuideCount)
  : _motion(iMotion), _closed(iClosed), _guideCount(iGuideCount), _vertices(std::move(iVertices))
{
  if (iNormal)
    _normal = std::make_unique<KORMathVector>(*iNormal);
  const size_t n = _vertices.size();
  _directions.assign(n, KORMathVector(0, 0, 0));
  _tangents.assign(n, KORMathVector(0, 0, 0));
  _normals.assign(n, KORMathVector(0, 0, 0));
  _creases.assign(n, 0);
  _constraints.assign(n, KORMathVector(0, 0, 0));
  _pointers.assign(n, nullptr);
  _flags.assign(n, 0);
}

KORFrFLoftCombVertices::~KORFrFLoftCombVertices() = default;

const KORMathVector* KORFrFLoftCombVertices::GetConstraint(long iVertex) const
{
  if (iVertex < 0 || iVertex >= GetNumberOfVertices() || !_flags[iVertex])
    return nullptr;
  return &_constraints[iVertex];
}

void KORFrFLoftCombVertices::Flag(long iVertex, const KORMathVector& iVector)
{
  _constraints[iVertex] = iVector;
  _pointers[iVertex] = &_constraints[iVertex];
  _flags[iVertex] = 1;
}

void KORFrFLoftCombVertices::FixVertex(long iVertex)
{
  if (iVertex >= 0 && iVertex < GetNumberOfVertices())
    Flag(iVertex, KORMathVector(0, 0, 0));
}

// s / |d.C| (or s / d.C), times delta / rho when the section rotates.
double KORFrFLoftCombVertices::Scale(long iVertex, const KORMathVector& iDirection, bool iAbsolute) const
{
  double c = iDirection * _motion.sweepDirection;
  if (iAbsolute)
    c = std::fabs(c);
  if (!(c >= KOREpsg))
    LoftCombInvalidTangency(__LINE__);
  double length = _motion.speed / c;
  if (_motion.rotates)
  {
    const double delta = std::fabs((_vertices[iVertex].point - _motion.centre) * _motion.towardCentre);
    length *= delta / _motion.radius;
  }
  return length;
}

void KORFrFLoftCombVertices::Compute(KORGeoFactory* iFactory)
{
  if (_vertices.size() < 2 || !LoftCombFinite(_motion.sweepDirection) || !std::isfinite(_motion.speed) ||
      (_motion.rotates && !(_motion.radius > 0.0)))
    LoftCombInvalidTangency(__LINE__);
  ComputeDirections();
  if (_guideCount > 0)
    ComputeGuideConstraints(iFactory);
  else
    for (long v = 0; v < GetNumberOfVertices(); ++v)
      Flag(v, _normal ? _directions[v] : _directions[v] * Scale(v, _directions[v], true));
}

void KORFrFLoftCombVertices::ComputeDirections()
{
  const long last = GetNumberOfVertices() - 1;
  if (_normal)
  {
    KORMathVector d = *_normal;
    if (d * _motion.sweepDirection < 0.0)
      d = -d;
    d = LoftCombUnit(d);
    if (!LoftCombFinite(d) || !(std::fabs(d * _motion.sweepDirection) >= KOREpsg))
      LoftCombInvalidTangency(__LINE__);
    for (long v = 0; v <= last; ++v)
    {
      _directions[v] = d * Scale(v, d, true);
      const KORFrFLoftCombVertex& vertex = _vertices[v];
      _tangents[v] = LoftCombUnit(vertex.after.SquareNorm() > 0.0 ? vertex.after : vertex.before);
    }
    return;
  }
  for (long v = 1; v < last; ++v)
    ComputeInnerVertex(v);
  if (_closed)
  {
    // The closing vertex joins the last segment to the first.
    KORFrFLoftCombVertex& closing = _vertices[last];
    closing.after = _vertices[0].after;
    closing.normalAfter = _vertices[0].normalAfter;
    ComputeInnerVertex(last);
    _directions[0] = _directions[last];
    _tangents[0] = _tangents[last];
    _normals[0] = _normals[last];
    _creases[0] = _creases[last];
    return;
  }
  ComputeEndVertex(0, _vertices[0].after, _vertices[0].normalAfter);
  ComputeEndVertex(last, _vertices[last].before, _vertices[last].normalBefore);
}

void KORFrFLoftCombVertices::ComputeInnerVertex(long iVertex)
{
  const KORFrFLoftCombVertex& vertex = _vertices[iVertex];
  const KORMathVector& n1 = vertex.normalBefore;
  const KORMathVector& n2 = vertex.normalAfter;
  const KORMathVector& c = _motion.sweepDirection;
  _tangents[iVertex] = LoftCombUnit(vertex.after.SquareNorm() > 0.0 ? vertex.after : vertex.before);
  KORMathVector d;
  if (LoftCombParallel(n1, n2))
  {
    _normals[iVertex] = LoftCombUnit(n1);
    d = 0.5 * (LoftCombAcross(n1, vertex.before, c) + LoftCombAcross(n2, vertex.after, c));
  }
  else
  {
    _creases[iVertex] = 1;
    d = n1 ^ n2;
    if (d * c < 0.0)
      d = -d;
  }
  _directions[iVertex] = LoftCombUnit(d);
}

void KORFrFLoftCombVertices::ComputeEndVertex(long iVertex, const KORMathVector& iDerivative,
                                              const KORMathVector& iNormal)
{
  _tangents[iVertex] = LoftCombUnit(iDerivative);
  _normals[iVertex] = LoftCombUnit(iNormal);
  _directions[iVertex] = LoftCombAcross(iNormal, iDerivative, _motion.sweepDirection);
}

void KORFrFLoftCombVertices::ComputeGuideConstraints(KORGeoFactory* iFactory)
{
  const long count = GetNumberOfVertices();
  for (long v = 0; v < count; ++v)
  {
    const KORFrFLoftCombVertex& vertex = _vertices[v];
    if (vertex.guide > 0)
    {
      if (!LoftCombFinite(vertex.guideDerivative))
        LoftCombInvalidTangency(__LINE__);
      // The guide must run in the support surface.
      if (_normals[v].SquareNorm() > 0.0 &&
          std::fabs(LoftCombUnit(vertex.guideDerivative) * _normals[v]) > std::numbers::pi * 0.0027777777777777779)
        LoftCombInvalidTangency(__LINE__);
      Flag(v, vertex.guideDerivative);
    }
    else if (_normal)
      Flag(v, _directions[v]);
    else if (_creases[v])
      Flag(v, _directions[v] * Scale(v, _directions[v], true));
  }
  if (!_normal && _guideCount != count)
    CompleteByTwist(iFactory);
}

// The sine of the angle from the vertex's comb direction to the guide, signed by the tangent.
double KORFrFLoftCombVertices::Twist(long iVertex) const
{
  if (_normals[iVertex].SquareNorm() <= 0.0)
    return 0.0;
  const KORMathVector g = LoftCombUnit(_vertices[iVertex].guideDerivative);
  const double cosine = std::clamp(g * _directions[iVertex], -1.0, 1.0);
  const double sine = std::sqrt(1.0 - cosine * cosine);
  return g * _tangents[iVertex] < 0.0 ? -sine : sine;
}

void KORFrFLoftCombVertices::CompleteByTwist(KORGeoFactory* iFactory)
{
  const long count = GetNumberOfVertices();
  std::vector<double> abscissae, twists;
  for (long v = 0; v < count; ++v)
  {
    if (_vertices[v].guide <= 0)
      continue;
    // Of two guide vertices at one abscissa the first stays.
    if (!abscissae.empty() && std::fabs(_vertices[v].abscissa - abscissae.back()) <= KOREpsg)
      continue;
    abscissae.push_back(_vertices[v].abscissa);
    twists.push_back(Twist(v));
  }
  LoftCombLawGuard guard{iFactory, nullptr};
  if (abscissae.size() >= 2)
    guard.law = iFactory->CreateSplineLaw(static_cast<long>(abscissae.size()), abscissae.data(), twists.data());
  KORLaw* law = guard.law;
  for (long v = 0; v < count; ++v)
  {
    if (_flags[v])
      continue;
    double sigma = twists.empty() ? 0.0 : twists.front();
    if (law)
      sigma = law->Eval(std::clamp(_vertices[v].abscissa, abscissae.front(), abscissae.back()));
    sigma = std::clamp(sigma, -1.0, 1.0);
    const KORMathVector& d = _directions[v];
    KORMathVector n = _normals[v];
    if (n * (_tangents[v] ^ d) < 0.0)
      n = -n;
    const KORMathVector turned = LoftCombUnit(std::sqrt(1.0 - sigma * sigma) * d + sigma * (d ^ n));
    _directions[v] = turned;
    Flag(v, turned * Scale(v, turned, false));
  }
}
