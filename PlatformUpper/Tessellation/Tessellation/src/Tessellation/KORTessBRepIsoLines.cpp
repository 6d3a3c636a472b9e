#include "KORBRepFace.h"
#include "KORTessBRepMesher.h"
#include "KORTessLimits.h"
#include "KORTessMesh.h"
#include "KORTessVec.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int isoMaxLines = 1000;

KORTessVec IsoVec(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }
KORTessVec IsoVec(const KORMathVector& iVector) { return {iVector.GetX(), iVector.GetY(), iVector.GetZ()}; }
KORTessVec IsoRingPoint(const std::vector<double>& iRing, size_t iIndex)
{
  return {iRing[3 * iIndex], iRing[3 * iIndex + 1], iRing[3 * iIndex + 2]};
}
KORTessVec IsoUnit(const KORTessVec& iVector)
{
  const double length = Norm(iVector);
  return length > 0. ? (1. / length) * iVector : KORTessVec{NAN, NAN, NAN};
}

double IsoFraction(int iIndex, int iCount) { return (iIndex + 1.) / (iCount + 1.); }

// Adds one polyline of the given points (and their normals and parameters) to the mesh.
struct IsoAppender
{
  KORTessMesh& mesh;
  void Point(const KORTessVec& iPoint, const KORTessVec& iNormal, double iU, double iV)
  {
    mesh.isoLines.push_back(static_cast<int>(mesh.GetNumberOfPoints()));
    mesh.points.insert(mesh.points.end(), {iPoint.x, iPoint.y, iPoint.z});
    mesh.normals.insert(mesh.normals.end(), {iNormal.x, iNormal.y, iNormal.z});
    mesh.uv.insert(mesh.uv.end(), {iU, iV});
  }
  void EndLine(int iCount) { mesh.isoCounts.push_back(iCount); }
};

// Where the line of coordinate iAxis equal to iValue crosses the rings (given in the plane's (u, v)),
// sorted along the line: inside between the first and second, third and fourth, and so on.
std::vector<double> IsoCrossings(const std::vector<std::vector<double>>& iRings2D, int iAxis, double iValue)
{
  std::vector<double> crossings;
  for (const auto& ring : iRings2D)
  {
    const size_t n = ring.size() / 2;
    for (size_t k = 0; k < n; ++k)
    {
      const double* a = ring.data() + 2 * k;
      const double* b = ring.data() + 2 * ((k + 1) % n);
      // Half-open, so that a line through a corner counts it once.
      if ((a[iAxis] <= iValue) == (b[iAxis] <= iValue))
        continue;
      const double t = (iValue - a[iAxis]) / (b[iAxis] - a[iAxis]);
      crossings.push_back(a[1 - iAxis] + t * (b[1 - iAxis] - a[1 - iAxis]));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  return crossings;
}
} // namespace

int KORTessBRepMesher::FaceIsoLines(const KORBRepFace& iFace, int iNbU, int iNbV, KORTessMesh& ioMesh) const
{
  if (iNbU < 0 || iNbV < 0 || iNbU > isoMaxLines || iNbV > isoMaxLines || ioMesh.GetNumberOfPoints() == 0)
    return 0;
  std::vector<std::vector<double>> rings;
  if (!Rings(iFace, rings))
    return 0;
  const KORBRepSurface& surface = iFace.GetSurface();
  const KORTessVec axis = IsoUnit(IsoVec(surface.direction));
  const size_t before = ioMesh.points.size();
  IsoAppender out{ioMesh};
  if (surface.kind == KORBRepSurface::Plane)
  {
    // The first side of the outer loop gives the first direction.
    const KORTessVec o = IsoRingPoint(rings.front(), 0);
    const KORTessVec side = IsoRingPoint(rings.front(), 1) - o;
    const KORTessVec e1 = IsoUnit(side - Dot(side, axis) * axis);
    const KORTessVec e2 = Cross(axis, e1);
    if (!IsFinite(e1) || !IsFinite(axis))
      return 0;
    std::vector<std::vector<double>> rings2D;
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (const auto& ring : rings)
    {
      std::vector<double> ring2D;
      for (size_t k = 0; k < ring.size() / 3; ++k)
      {
        const KORTessVec d = IsoRingPoint(ring, k) - o;
        const double uv[2] = {Dot(d, e1), Dot(d, e2)};
        ring2D.insert(ring2D.end(), {uv[0], uv[1]});
        for (int c = 0; c < 2; ++c)
        {
          low[c] = std::min(low[c], uv[c]);
          high[c] = std::max(high[c], uv[c]);
        }
      }
      rings2D.push_back(std::move(ring2D));
    }
    for (int i = 0; i < iNbU + iNbV; ++i)
    {
      // Lines of constant v first (fixed coordinate 1), then of constant u (fixed coordinate 0).
      const int fixed = i < iNbU ? 1 : 0;
      const double value = low[fixed] + (high[fixed] - low[fixed]) *
                                          (i < iNbU ? IsoFraction(i, iNbU) : IsoFraction(i - iNbU, iNbV));
      const std::vector<double> crossings = IsoCrossings(rings2D, fixed, value);
      for (size_t k = 0; k + 1 < crossings.size(); k += 2)
      {
        for (const double running : {crossings[k], crossings[k + 1]})
        {
          const double u = fixed == 1 ? running : value, v = fixed == 1 ? value : running;
          out.Point(o + u * e1 + v * e2, axis, u, v);
        }
        out.EndLine(2);
      }
    }
  }
  else
  {
    const KORTessVec origin = IsoVec(surface.origin);
    const KORTessVec first = IsoRingPoint(rings.front(), 0) - origin;
    const KORTessVec ref = IsoUnit(first - Dot(first, axis) * axis);
    const KORTessVec side = Cross(axis, ref);
    if (!IsFinite(ref) || !KORTessIsPositiveFinite(surface.radius))
      return 0;
    // The mesh's (angle, height) grid spans the face.
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (size_t k = 0; k + 1 < ioMesh.uv.size(); k += 2)
      for (int c = 0; c < 2; ++c)
      {
        low[c] = std::min(low[c], ioMesh.uv[k + c]);
        high[c] = std::max(high[c], ioMesh.uv[k + c]);
      }
    const long pieces = ArcPieces(high[0] - low[0], surface.radius);
    if (pieces < 0)
      return 0;
    const auto point = [&](double iAngle, double iHeight) {
      const KORTessVec n = std::cos(iAngle) * ref + std::sin(iAngle) * side;
      out.Point(origin + iHeight * axis + surface.radius * n, n, iAngle, iHeight);
    };
    for (int i = 0; i < iNbU; ++i)
    {
      const double height = low[1] + (high[1] - low[1]) * IsoFraction(i, iNbU);
      for (long k = 0; k <= pieces; ++k)
        point(low[0] + (high[0] - low[0]) * static_cast<double>(k) / static_cast<double>(pieces), height);
      out.EndLine(static_cast<int>(pieces + 1));
    }
    for (int i = 0; i < iNbV; ++i)
    {
      const double angle = low[0] + (high[0] - low[0]) * IsoFraction(i, iNbV);
      point(angle, low[1]);
      point(angle, high[1]);
      out.EndLine(2);
    }
  }
  if (ioMesh.points.size() / 3 > static_cast<size_t>(KORTessMaxPoints))
  {
    ioMesh.points.resize(before);
    ioMesh.normals.resize(before);
    ioMesh.uv.resize(before / 3 * 2);
    ioMesh.isoLines.clear();
    ioMesh.isoCounts.clear();
    return 0;
  }
  return 1;
}

int KORTessBRepMesher::EdgePointNumbers(const std::vector<double>& iEdgePoints, const KORTessMesh& iMesh,
                                        std::vector<int>& oNumbers)
{
  oNumbers.clear();
  const size_t count = iEdgePoints.size() / 3;
  // Iso points follow the triangles' points and are never an edge's.
  size_t meshPoints = iMesh.points.size() / 3;
  if (!iMesh.isoLines.empty())
    meshPoints = static_cast<size_t>(*std::min_element(iMesh.isoLines.begin(), iMesh.isoLines.end()));
  double extent = 1.;
  for (double value : iEdgePoints)
    extent = std::max(extent, std::fabs(value));
  const double tolerance = 1e-8 * extent;
  for (size_t k = 0; k < count; ++k)
  {
    const KORTessVec p = IsoRingPoint(iEdgePoints, k);
    size_t best = meshPoints;
    double bestDistance = tolerance;
    for (size_t m = 0; m < meshPoints; ++m)
    {
      const double distance = Norm(IsoRingPoint(iMesh.points, m) - p);
      if (distance <= bestDistance)
      {
        best = m;
        bestDistance = distance;
      }
    }
    if (best == meshPoints)
    {
      oNumbers.clear();
      return 0;
    }
    oNumbers.push_back(static_cast<int>(best));
  }
  return count > 0 ? 1 : 0;
}
