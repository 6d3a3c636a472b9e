#include "KORMathVector.h"
#include "KORTessMesh.h"
#include "KORTessEdgeIter.h"
#include "KORTessIsoparIter.h"
#include "KORTessPointIter.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"

#include <algorithm>

long KORTessPointIter::GetNumberOfPoints() const { return _mesh.GetNumberOfPoints(); }

void KORTessPointIter::GetPointXyz(double oXyz[3]) const
{
  std::copy_n(_mesh.points.begin() + 3 * _index, 3, oXyz);
}

void KORTessPointIter::GetPointNor(KORMathVector& oNormal) const
{
  const double* n = _mesh.normals.data() + 3 * _index;
  oNormal = KORMathVector(n[0], n[1], n[2]);
}

void KORTessPointIter::GetPointXyzAll(float* oXyz) const { std::copy(_mesh.points.begin(), _mesh.points.end(), oXyz); }

void KORTessPointIter::GetPointXyzAll(double* oXyz) const
{
  std::copy(_mesh.points.begin(), _mesh.points.end(), oXyz);
}

void KORTessPointIter::GetPointNorAll(float* oNormals) const
{
  std::copy(_mesh.normals.begin(), _mesh.normals.end(), oNormals);
}

void KORTessPointIter::GetPointUVAll(float* oUV) const { std::copy(_mesh.uv.begin(), _mesh.uv.end(), oUV); }

long KORTessTrianIter::GetNumberOfTriangles() const { return _mesh.GetNumberOfTriangles(); }

void KORTessTrianIter::GetTrianNuPts(int oPoints[3]) const
{
  std::copy_n(_mesh.triangles.begin() + 3 * _index, 3, oPoints);
}

long KORTessStripeIter::GetNumberOfStrips() const { return static_cast<long>(_mesh.stripCounts.size()); }

long KORTessStripeIter::GetNumberOfIndices() const { return static_cast<long>(_mesh.strips.size()); }

void KORTessStripeIter::Reset()
{
  _index = 0;
  _offset = 0;
}

void KORTessStripeIter::GoToNext()
{
  _offset += GetStriNbPts();
  ++_index;
}

int KORTessStripeIter::GetStriNbPts() const { return IsExhausted() ? 0 : _mesh.stripCounts[static_cast<size_t>(_index)]; }

void KORTessStripeIter::GetStriNuPts(int* oPoints) const
{
  std::copy_n(_mesh.strips.begin() + _offset, GetStriNbPts(), oPoints);
}

long KORTessIsoparIter::GetNumberOfIsopars() const { return static_cast<long>(_mesh.isoCounts.size()); }

void KORTessIsoparIter::Reset()
{
  _index = 0;
  _offset = 0;
}

void KORTessIsoparIter::GoToNext()
{
  _offset += GetIsoparNbPts();
  ++_index;
}

int KORTessIsoparIter::GetIsoparNbPts() const
{
  return IsExhausted() ? 0 : _mesh.isoCounts[static_cast<size_t>(_index)];
}

void KORTessIsoparIter::GetIsoparNuPts(int* oPoints) const
{
  std::copy_n(_mesh.isoLines.begin() + _offset, GetIsoparNbPts(), oPoints);
}

void KORTessEdgeIter::GetEdgeNuPts(int iFace, int* oPoints) const
{
  if ((iFace != 1 && iFace != 2) || !_faces[iFace - 1] || !oPoints)
    return;
  std::copy(_points[iFace - 1].begin(), _points[iFace - 1].end(), oPoints);
}
