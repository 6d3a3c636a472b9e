#include "KORCldPolygonGeoTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORMathBox.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <cmath>
#include <new>
#include <vector>

// Compact exports, type, size, copy, dump and record of the mesh geometry.

template <class Real>
void KORCldPolygonGeoTOV::ExportTriangles(int& oNbPoints, Real** ioCoords, Real** ioNormals, int** ioIndices,
                                          int& oNbTriangles, int** ioTriangles, int** ioNeighbours,
                                          bool iOriented) const
{
  oNbPoints = 0;
  oNbTriangles = 0;
  if (_indexes.Size() == 0 || _triangles.Size() == 0)
    return;
  if (iOriented)
    UpdateConnexities();
  const int nbTriangles = _triangles.Size();
  const int nbTotal = GetNbTotalPoints();
  // Local numbers of the points in order of first use, and new numbers of the live triangles.
  std::vector<int> localOf(static_cast<std::size_t>(nbTotal) + 1, -1);
  std::vector<int> indexOfLocal;
  std::vector<int> newNumbers(static_cast<std::size_t>(nbTriangles) + 1, -1);
  for (int t = 1; t <= nbTriangles; ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    if (!IsLive(triangle))
      continue;
    newNumbers[static_cast<std::size_t>(t)] = oNbTriangles++;
    for (int vertex : triangle.vertices)
    {
      const int index = GetIndex(vertex);
      if (index < 1 || index > nbTotal)
        KORCldBlockArray<int>::RaiseRange(nbTotal);
      if (localOf[static_cast<std::size_t>(index)] >= 0)
        continue;
      localOf[static_cast<std::size_t>(index)] = static_cast<int>(indexOfLocal.size());
      indexOfLocal.push_back(index);
    }
  }
  oNbPoints = static_cast<int>(indexOfLocal.size());
  if (oNbPoints == 0 || oNbTriangles == 0)
    return;
  Real* coords = ioCoords ? KORCldServices::OutputArray(*ioCoords, 3L * oNbPoints) : nullptr;
  Real* normals = ioNormals ? KORCldServices::OutputArray(*ioNormals, 3L * oNbPoints) : nullptr;
  int* indexes = ioIndices ? KORCldServices::OutputArray(*ioIndices, oNbPoints) : nullptr;
  int* triangles = ioTriangles ? KORCldServices::OutputArray(*ioTriangles, 3L * oNbTriangles) : nullptr;
  int* neighbours = ioNeighbours ? KORCldServices::OutputArray(*ioNeighbours, 3L * oNbTriangles) : nullptr;

  std::vector<double> sums(normals ? 3 * indexOfLocal.size() : 0, 0.0);
  for (int local = 0; local < oNbPoints; ++local)
  {
    if (coords)
    {
      double xyz[3];
      GetIdxCoords(indexOfLocal[static_cast<std::size_t>(local)], xyz);
      for (int k = 0; k < 3; ++k)
        coords[3 * local + k] = static_cast<Real>(xyz[k]);
    }
    if (indexes)
      indexes[local] = indexOfLocal[static_cast<std::size_t>(local)];
  }
  for (int t = 1; t <= nbTriangles; ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    const int number = newNumbers[static_cast<std::size_t>(t)];
    if (number < 0)
      continue;
    int entries[3];
    int across[3];
    for (int k = 0; k < 3; ++k)
    {
      entries[k] = localOf[static_cast<std::size_t>(GetIndex(triangle.vertices[k]))];
      const int neighbour = std::abs(triangle.neighbours[k]);
      across[k] = neighbour > 0 && neighbour <= nbTriangles ? newNumbers[static_cast<std::size_t>(neighbour)] : -1;
    }
    if (iOriented && triangle.orientation == -1)
    {
      std::swap(entries[1], entries[2]);
      std::swap(across[0], across[2]);
    }
    for (int k = 0; k < 3; ++k)
    {
      if (triangles)
        triangles[3 * number + k] = entries[k];
      if (neighbours)
        neighbours[3 * number + k] = across[k];
    }
    if (normals)
    {
      double normal[3];
      ComputeTriangleNormal(t, normal, 0);
      for (int point : entries)
        for (int k = 0; k < 3; ++k)
          sums[3 * static_cast<std::size_t>(point) + k] += normal[k];
    }
  }
  for (int local = 0; normals && local < oNbPoints; ++local)
  {
    const double* sum = sums.data() + 3 * local;
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    for (int k = 0; k < 3; ++k)
      normals[3 * local + k] = static_cast<Real>(length == 0.0 ? 0.0 : sum[k] / length);
  }
}

void KORCldPolygonGeoTOV::GetTriangles(int& oNbPoints, double*& ioCoords, double*& ioNormals, int& oNbTriangles,
                                       int*& ioTriangles, int*& ioNeighbours, unsigned char) const
{
  ExportTriangles<double>(oNbPoints, &ioCoords, &ioNormals, nullptr, oNbTriangles, &ioTriangles, &ioNeighbours, true);
}

void KORCldPolygonGeoTOV::GetTriangles(int& oNbPoints, float*& ioCoords, float*& ioNormals, int& oNbTriangles,
                                       int*& ioTriangles, int*& ioNeighbours, unsigned char) const
{
  ExportTriangles<float>(oNbPoints, &ioCoords, &ioNormals, nullptr, oNbTriangles, &ioTriangles, &ioNeighbours, true);
}

void KORCldPolygonGeoTOV::GetTriangles(int& oNbPoints, double*& ioCoords, int& oNbTriangles, int*& ioTriangles) const
{
  ExportTriangles<double>(oNbPoints, &ioCoords, nullptr, nullptr, oNbTriangles, &ioTriangles, nullptr, true);
}

void KORCldPolygonGeoTOV::GetTriangles(int& oNbPoints, float*& ioCoords, int& oNbTriangles, int*& ioTriangles) const
{
  ExportTriangles<float>(oNbPoints, &ioCoords, nullptr, nullptr, oNbTriangles, &ioTriangles, nullptr, true);
}

void KORCldPolygonGeoTOV::GetTriangles(int& oNbPoints, int*& ioIndices, int& oNbTriangles, int*& ioTriangles,
                                       int*& ioNeighbours) const
{
  ExportTriangles<double>(oNbPoints, nullptr, nullptr, &ioIndices, oNbTriangles, &ioTriangles, &ioNeighbours, false);
}

// --- Object model -------------------------------------------------------------------------------------------

int KORCldPolygonGeoTOV::GetType() const { return KORCldPolygonGeoTOVConstants.typeNumber; }

long KORCldPolygonGeoTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldPolygonGeoTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _indexes.Size() + 28L * _triangles.Size();
}

void KORCldPolygonGeoTOV::Clear()
{
  _triangles.Clear();
  KORCldUniCellGeoTOV::Clear();
}

KORITOVObject* KORCldPolygonGeoTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldPolygonGeoTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  copy->_upToDate = _upToDate;
  copy->_manifold = _manifold;
  copy->_orientable = _orientable;
  copy->_closed = _closed;
  copy->_triangles = _triangles;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldPolygonGeoTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldPolygonGeo :" << KORTOVOutput::endl;
  oOutput << "  _____________________" << KORTOVOutput::endl;
}

void KORCldPolygonGeoTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetSetOfPoints());
  StreamIndexes(ioStream);
  // The reader makes the links anew from the vertices: the record carries them as they are then, so
  // that what was read is saved again with the same bytes.
  UpdateConnexities();
  ioStream.WriteLong(_triangles.Size());
  for (int t = 1; t <= _triangles.Size(); ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    for (int vertex : triangle.vertices)
      ioStream.WriteLong(vertex);
    for (int neighbour : triangle.neighbours)
      ioStream.WriteLong(std::abs(neighbour));
  }
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldPolygonGeoTOV::UnStream(KORTOVStream& ioStream)
{
  KORCldServices::RequireLinkCount(ioStream, 1);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORCldBlockArray<int> indexes = UnStreamIndexes(ioStream, set);
  const long nbTriangles = KORCldServices::ReadCount(ioStream, 24);
  KORCldBlockArray<Triangle> triangles(10, 100, 100);
  for (long t = 0; t < nbTriangles; ++t)
  {
    Triangle triangle{{0, 0, 0}, {0, 0, 0}, 0};
    long value = 0;
    for (int& vertex : triangle.vertices)
    {
      ioStream.ReadLong(value);
      if (value < 0 || value > indexes.Size())
        KORCldServices::RaiseBadRecord();
      vertex = static_cast<int>(value);
    }
    for (int& neighbour : triangle.neighbours)
    {
      ioStream.ReadLong(value);
      if (value < 0 || value > nbTriangles)
        KORCldServices::RaiseBadRecord();
      neighbour = static_cast<int>(value);
    }
    if (triangles.Append(triangle) == 0)
      throw std::bad_alloc();
  }
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  _indexes.Swap(indexes);
  _triangles.Swap(triangles);
  SetBox(std::move(box));
  AttachSet(set);
  ComputeConnexities();
}
