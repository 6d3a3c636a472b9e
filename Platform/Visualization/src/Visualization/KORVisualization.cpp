#include "KORVisualization.h"

#include "KORExtIVisu.h"
#include "KORGraphicPrimitive.h"
#include "KORNotification.h"
#include "KORPathElement.h"
#include "KORRep.h"
#include "KORVisManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
using KORPickVector = std::array<double, 3>;

KORVisualization*& KORCurrentScene()
{
  static KORVisualization* current = nullptr;
  return current;
}

double KORPickDot(const KORPickVector& iA, const KORPickVector& iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

KORPickVector KORPickSub(const KORPickVector& iA, const KORPickVector& iB)
{
  return {iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]};
}

KORPickVector KORPickCross(const KORPickVector& iA, const KORPickVector& iB)
{
  return {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
}

KORPickVector KORPickPoint(const float* iCoordinates)
{
  return {iCoordinates[0], iCoordinates[1], iCoordinates[2]};
}

struct KORPickRay
{
  KORPickVector origin;
  KORPickVector direction; // unit
  KORPickVector At(double iT) const
  {
    return {origin[0] + iT * direction[0], origin[1] + iT * direction[1], origin[2] + iT * direction[2]};
  }
};

struct KORPickHit
{
  double depth = std::numeric_limits<double>::infinity();
  KORPickVector point{};
  bool found = false;
  // 0 a marker, 1 a segment, 2 a triangle; the segment's direction or the triangle's normal (unit).
  int dimension = 0;
  KORPickVector normal{};
};

KORPickVector KORPickUnit(const KORPickVector& iVector)
{
  const double length = std::sqrt(KORPickDot(iVector, iVector));
  if (!(length > 0.0))
    return {};
  return {iVector[0] / length, iVector[1] / length, iVector[2] / length};
}

// Closest approach of the ray (t >= 0) and the segment A + s (B - A), s in [0, 1]: its depth t and
// squared distance, and the segment's point.
void KORPickSegment(const KORPickRay& iRay, const KORPickVector& iA, const KORPickVector& iB, double& oDepth,
                    double& oDistance2, KORPickVector& oPoint)
{
  const KORPickVector d = KORPickSub(iB, iA);
  const KORPickVector w = KORPickSub(iRay.origin, iA);
  const double e = KORPickDot(d, d);
  const double b = KORPickDot(iRay.direction, d);
  const double c = KORPickDot(iRay.direction, w);
  const double f = KORPickDot(d, w);
  double s = 0.0;
  if (e > 0.0)
  {
    const double denominator = e - b * b;
    s = denominator > 1e-12 * e ? std::clamp((f - c * b) / denominator, 0.0, 1.0) : 0.0;
  }
  double t = s * b - c;
  if (t < 0.0)
  {
    t = 0.0;
    s = e > 0.0 ? std::clamp(f / e, 0.0, 1.0) : 0.0;
  }
  else if (e > 0.0)
    s = std::clamp((f + t * b) / e, 0.0, 1.0);
  t = std::max(0.0, s * b - c);
  oPoint = {iA[0] + s * d[0], iA[1] + s * d[1], iA[2] + s * d[2]};
  const KORPickVector gap = KORPickSub(iRay.At(t), oPoint);
  oDepth = t;
  oDistance2 = KORPickDot(gap, gap);
}

// Depth of the ray's crossing with a triangle (both sides), or a negative value when it misses.
double KORPickTriangle(const KORPickRay& iRay, const float* iCorners)
{
  const KORPickVector a = KORPickPoint(iCorners), b = KORPickPoint(iCorners + 3), c = KORPickPoint(iCorners + 6);
  const KORPickVector ab = KORPickSub(b, a), ac = KORPickSub(c, a);
  const KORPickVector p = KORPickCross(iRay.direction, ac);
  const double determinant = KORPickDot(ab, p);
  const double scale = std::sqrt(KORPickDot(ab, ab) * KORPickDot(ac, ac));
  if (!(std::fabs(determinant) > 1e-14 * scale))
    return -1.0;
  const KORPickVector s = KORPickSub(iRay.origin, a);
  const double u = KORPickDot(s, p) / determinant;
  if (u < 0.0 || u > 1.0)
    return -1.0;
  const KORPickVector q = KORPickCross(s, ab);
  const double v = KORPickDot(iRay.direction, q) / determinant;
  if (v < 0.0 || u + v > 1.0)
    return -1.0;
  return KORPickDot(ac, q) / determinant;
}

struct KORPickBest
{
  KORPickHit hit;
  std::vector<const KORRep*> reps;
  const KORGraphicPrimitive* primitive = nullptr;
  int subElement = -1;
};

struct KORPickSearch
{
  KORPickRay ray;
  double tolerance;
  KORPickBest line;
  KORPickBest triangle;
  std::vector<float> points;
  std::vector<int> counts;
  std::vector<float> corners;

  void Keep(KORPickBest& ioBest, const KORPickHit& iHit, const std::vector<const KORRep*>& iChain,
            const KORRep& iRep, int iIndex)
  {
    if (iHit.depth >= ioBest.hit.depth)
      return;
    ioBest.hit = iHit;
    ioBest.reps = iChain;
    ioBest.primitive = iRep.GetGraphicPrimitive(iIndex);
    ioBest.subElement = iRep.GetGraphicPrimitiveSubElement(iIndex);
  }

  void Primitive(const KORRep& iRep, int iIndex, const std::vector<const KORRep*>& iChain)
  {
    const KORGraphicPrimitive* primitive = iRep.GetGraphicPrimitive(iIndex);
    if (!primitive)
      return;
    points.clear();
    counts.clear();
    corners.clear();
    primitive->GetPickPolylines(points, counts);
    primitive->GetPickTriangles(corners);
    size_t start = 0;
    for (int count : counts)
    {
      for (int i = 0; i < count; ++i)
      {
        const KORPickVector a = KORPickPoint(&points[3 * (start + i)]);
        const KORPickVector b = i + 1 < count ? KORPickPoint(&points[3 * (start + i + 1)]) : a;
        if (count > 1 && i + 1 == count)
          break;
        KORPickHit hit;
        double distance2 = 0.0;
        KORPickSegment(ray, a, b, hit.depth, distance2, hit.point);
        hit.found = distance2 <= tolerance * tolerance;
        hit.dimension = count > 1 ? 1 : 0;
        hit.normal = KORPickUnit(KORPickSub(b, a));
        if (hit.found)
          Keep(line, hit, iChain, iRep, iIndex);
      }
      start += static_cast<size_t>(count);
    }
    for (size_t i = 0; i + 9 <= corners.size(); i += 9)
    {
      const double depth = KORPickTriangle(ray, &corners[i]);
      if (depth < 0.0)
        continue;
      const KORPickVector a = KORPickPoint(&corners[i]);
      const KORPickVector normal =
        KORPickUnit(KORPickCross(KORPickSub(KORPickPoint(&corners[i + 3]), a), KORPickSub(KORPickPoint(&corners[i + 6]), a)));
      Keep(triangle, KORPickHit{depth, ray.At(depth), true, 2, normal}, iChain, iRep, iIndex);
    }
  }

  // Depth first without recursion; a representation met again on its own path is not entered twice.
  void Walk(const KORRep* iRoot)
  {
    std::vector<std::pair<const KORRep*, size_t>> stack{{iRoot, 0}};
    std::vector<const KORRep*> chain{iRoot};
    std::vector<const KORRep*> children;
    for (int i = 0; i < iRoot->GetGraphicPrimitiveCount(); ++i)
      Primitive(*iRoot, i, chain);
    while (!stack.empty())
    {
      auto& [rep, next] = stack.back();
      children.clear();
      rep->ListChildren(children);
      if (next >= children.size())
      {
        stack.pop_back();
        chain.pop_back();
        continue;
      }
      const KORRep* child = children[next++];
      if (std::find(chain.begin(), chain.end(), child) != chain.end())
        continue;
      chain.push_back(child);
      stack.emplace_back(child, 0);
      for (int i = 0; i < child->GetGraphicPrimitiveCount(); ++i)
        Primitive(*child, i, chain);
    }
  }
};
} // namespace

KORVisualization::KORVisualization() : _former(KORCurrentScene())
{
  KORCurrentScene() = this;
}

KORVisualization::~KORVisualization()
{
  for (KORExtIVisu* extension : _extensions)
    extension->Release();
  if (KORCurrentScene() == this)
    KORCurrentScene() = _former;
}

KORVisualization* KORVisualization::GetCurrent()
{
  return KORCurrentScene();
}

void KORVisualization::Show(const KORRep* iRep)
{
  if (iRep && std::find(_shown.begin(), _shown.end(), iRep) == _shown.end())
    _shown.push_back(iRep);
}

bool KORVisualization::Show(KORExtIVisu* iExtension)
{
  if (!iExtension)
    return false;
  const KORRep* rep = iExtension->GiveRep();
  if (!rep)
    return false;
  if (std::find(_extensions.begin(), _extensions.end(), iExtension) == _extensions.end())
  {
    iExtension->AddRef();
    _extensions.push_back(iExtension);
  }
  return true;
}

void KORVisualization::Hide(const KORRep* iRep)
{
  std::erase(_shown, iRep);
}

void KORVisualization::SetPixelSize(double iWorldUnitsPerPixel)
{
  if (std::isfinite(iWorldUnitsPerPixel) && iWorldUnitsPerPixel > 0.0)
    _pixelSize = iWorldUnitsPerPixel;
}

KORPickPath KORVisualization::Pick(const double iEye[3], const double iDirection[3], double iPixelTolerance) const
{
  if (!iEye || !iDirection || !(iPixelTolerance > 0.0) || !std::isfinite(iPixelTolerance))
    return {};
  const KORPickVector direction{iDirection[0], iDirection[1], iDirection[2]};
  const double length = std::sqrt(KORPickDot(direction, direction));
  const KORPickVector eye{iEye[0], iEye[1], iEye[2]};
  if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(KORPickDot(eye, eye)))
    return {};
  KORPickSearch search{
    KORPickRay{eye, {direction[0] / length, direction[1] / length, direction[2] / length}},
    iPixelTolerance * _pixelSize, {}, {}, {}, {}, {}};
  for (const KORRep* root : _shown)
    search.Walk(root);
  // An extension is shown with the representation it keeps now (none after UnreferenceRep).
  for (KORExtIVisu* extension : _extensions)
    if (const KORRep* root = extension->GetRep())
      search.Walk(root);
  const bool lineWins = search.line.hit.found &&
                        (!search.triangle.hit.found ||
                         search.line.hit.depth <= search.triangle.hit.depth + search.tolerance);
  KORPickBest& best = lineWins ? search.line : search.triangle;
  if (!best.hit.found)
    return {};
  KORPickPath path(std::move(best.reps), best.primitive, best.subElement, best.hit.point, best.hit.depth);
  path.SetDimension(static_cast<float>(best.hit.dimension));
  path.SetGlobalNormal(best.hit.normal);
  return path;
}

int KORVisualization::DecodePick(KORPickPath& iPick, KORPathElement& oPath) const
{
  if (iPick.IsEmpty())
    return 0;
  const int before = oPath.GetSize();
  for (KORExtIVisu* extension : _extensions)
  {
    extension->DecodeGraphic(iPick, oPath);
    if (oPath.GetSize() > before)
      return 1;
  }
  return 0;
}

void KORVisualization::LogDispatch(KORBaseUnknown* iSender, const KORNotification& iNotification)
{
  _dispatches.push_back(Dispatched{iSender, iNotification.Clone()});
}

void KORVisualization::LogConnection(KORBaseUnknown* iEvents, KORBaseUnknown* iObject, bool iConnected)
{
  _connections.push_back(Connection{iEvents, iObject, iConnected});
}

KORVisManager* KORVisManager::GetVisManager()
{
  static KORVisManager manager;
  return &manager;
}

int KORVisManager::Commit()
{
  if (KORVisualization* scene = KORVisualization::GetCurrent())
    scene->LogCommit();
  return 0;
}
