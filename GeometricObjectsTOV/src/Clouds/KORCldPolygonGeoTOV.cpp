#include "KORCldPolygonGeoTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldPolygonGeo.h"
#include "KORMathBox.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCldPolygonGeo.h"

#include <atomic>
#include <cmath>
#include <new>
#include <vector>

KORImplementTOVClass(KORCldPolygonGeoTOV, KORCldUniCellGeoTOV)
KORImplementTIE(KORCldPolygonGeo, KORCldPolygonGeoTOV)
KORRegisterTOVType(KORCldPolygonGeoTOV)

KORCldPolygonGeoTOV::KORCldPolygonGeoTOV() : _triangles(10, 100, 100)
{
  BindInterfaceInPlace<TIEKORCldPolygonGeo<KORCldPolygonGeoTOV>>(this);
}

KORCldPolygonGeoTOV::~KORCldPolygonGeoTOV() = default;

// --- Numbering of a triangle ------------------------------------------------------------------------------

int KORCldPolygonGeoTOV::IsAVertexOf(int iVertex, const Triangle& iTriangle, int& oPosition)
{
  for (int k = 0; k < 3; ++k)
    if (iTriangle.vertices[k] == iVertex)
    {
      oPosition = k;
      return 1;
    }
  return 0;
}

int KORCldPolygonGeoTOV::IsAnEdgeOf(int iFirst, int iSecond, const Triangle& iTriangle, int& oEdge, int& oSense)
{
  int i = 0;
  if (!IsAVertexOf(iFirst, iTriangle, i))
    return 0;
  if (iTriangle.vertices[Next(i)] == iSecond)
  {
    oEdge = i;
    oSense = 1;
    return 1;
  }
  if (iTriangle.vertices[Prev(i)] == iSecond)
  {
    oEdge = Prev(i);
    oSense = -1;
    return 1;
  }
  return 0;
}

// --- End of modification -----------------------------------------------------------------------------------

unsigned char KORCldPolygonGeoTOV::EndOfModification()
{
  ComputeBoundingBox();
  ComputeConnexities();
  return 1;
}

unsigned char KORCldPolygonGeoTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldPolygonGeoTOV::EndOfCreation()). remplacer "
                               "par boolean KORCldPolygonGeoTOV::EndOfModification().");
  return EndOfModification();
}

void KORCldPolygonGeoTOV::UpdateConnexities() const
{
  if (!_upToDate)
    const_cast<KORCldPolygonGeoTOV*>(this)->ComputeConnexities();
}

// --- Adding and removing triangles ---------------------------------------------------------------------------

void KORCldPolygonGeoTOV::RequireVertices(int iCount, const int* iVertices, int iHigh) const
{
  for (int i = 0; i < iCount; ++i)
    if (iVertices[i] < 1 || iVertices[i] > iHigh)
      KORCldBlockArray<int>::RaiseRange(iHigh);
}

void KORCldPolygonGeoTOV::AppendTriangle(const int iVertices[3])
{
  const Triangle triangle{{iVertices[0], iVertices[1], iVertices[2]}, {0, 0, 0}, 0};
  if (_triangles.Append(triangle) == 0)
    throw std::bad_alloc();
  _upToDate = 0;
}

void KORCldPolygonGeoTOV::AddTriangle(const int* const iVertices)
{
  RequireVertices(3, iVertices, _indexes.Size());
  AppendTriangle(iVertices);
}

void KORCldPolygonGeoTOV::AddTriangles(int iNbTriangles, const int* iTriangles)
{
  if (iNbTriangles <= 0)
    return;
  RequireVertices(3 * iNbTriangles, iTriangles, _indexes.Size());
  for (int t = 0; t < iNbTriangles; ++t)
    AppendTriangle(iTriangles + 3 * t);
}

namespace
{
// Entries of triangles given into an array of iCount items: each in [0, iCount).
void RequireMeshEntries(int iNbTriangles, const int* iTriangles, int iCount)
{
  for (int i = 0; i < 3 * iNbTriangles; ++i)
    if (iTriangles[i] < 0 || iTriangles[i] >= iCount)
      KORCldServices::RaiseBetween("iTriangles", 0, iCount - 1);
}
} // namespace

int KORCldPolygonGeoTOV::AddTrianglesByIndex(int iNbIndices, const int* iIndices, int iNbTriangles,
                                             const int* iTriangles)
{
  if (iNbTriangles > 0)
    RequireMeshEntries(iNbTriangles, iTriangles, iNbIndices);
  const int nbPoints = GetNbTotalPoints();
  for (int i = 0; i < iNbIndices; ++i)
    if (iIndices[i] < 1 || iIndices[i] > nbPoints)
      KORCldServices::RaiseBetween("iIndices", 1, nbPoints);
  const int before = _indexes.Size();
  std::vector<int> nums(static_cast<std::size_t>(iNbIndices > 0 ? iNbIndices : 0));
  if (before == 0)
  {
    for (int i = 0; i < iNbIndices; ++i)
      nums[static_cast<std::size_t>(i)] = AppendIndex(iIndices[i]);
  }
  else
  {
    std::vector<int> firstNums = OptimizeSearchNum();
    for (int i = 0; i < iNbIndices; ++i)
    {
      int& num = firstNums[static_cast<std::size_t>(iIndices[i])];
      if (num == 0)
        num = AppendIndex(iIndices[i]);
      nums[static_cast<std::size_t>(i)] = num;
    }
  }
  for (int t = 0; t < iNbTriangles; ++t)
  {
    const int vertices[3] = {nums[static_cast<std::size_t>(iTriangles[3 * t])],
                             nums[static_cast<std::size_t>(iTriangles[3 * t + 1])],
                             nums[static_cast<std::size_t>(iTriangles[3 * t + 2])]};
    AppendTriangle(vertices);
  }
  return _indexes.Size() - before;
}

void KORCldPolygonGeoTOV::AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles)
{
  AddTrianglesByIndex(iNbIndices, iIndices, iNbTriangles, iTriangles);
}

template <class Real>
int KORCldPolygonGeoTOV::AddTrianglesByCoords(int iNbPoints, const Real* iCoords, int iNbTriangles,
                                              const int* iTriangles)
{
  if (iNbTriangles > 0)
    RequireMeshEntries(iNbTriangles, iTriangles, iNbPoints);
  if (iNbPoints <= 0)
    return 0;
  std::vector<int> nums(static_cast<std::size_t>(iNbPoints));
  int* numsData = nums.data();
  KORCldUniCellGeoTOV::AddPointsNum(iNbPoints, iCoords, numsData);
  for (int t = 0; t < iNbTriangles; ++t)
  {
    const int vertices[3] = {nums[static_cast<std::size_t>(iTriangles[3 * t])],
                             nums[static_cast<std::size_t>(iTriangles[3 * t + 1])],
                             nums[static_cast<std::size_t>(iTriangles[3 * t + 2])]};
    AppendTriangle(vertices);
  }
  return iNbPoints;
}

void KORCldPolygonGeoTOV::AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles)
{
  AddTrianglesByCoords(iNbPoints, iCoords, iNbTriangles, iTriangles);
}

void KORCldPolygonGeoTOV::AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles)
{
  AddTrianglesByCoords(iNbPoints, iCoords, iNbTriangles, iTriangles);
}

void KORCldPolygonGeoTOV::RemoveTriangle(int iTriangle)
{
  Triangle& triangle = _triangles.At(iTriangle);
  for (int k = 0; k < 3; ++k)
  {
    const int neighbour = std::abs(triangle.neighbours[k]);
    if (neighbour < 1 || neighbour > _triangles.Size())
      continue;
    Triangle& other = _triangles.Place(neighbour);
    int edge = 0;
    int sense = 0;
    if (IsAnEdgeOf(triangle.vertices[k], triangle.vertices[Next(k)], other, edge, sense) &&
        std::abs(other.neighbours[edge]) == iTriangle)
      other.neighbours[edge] = 0;
  }
  triangle = Triangle{{0, 0, 0}, {0, 0, 0}, 0};
}

void KORCldPolygonGeoTOV::RemoveVertex(int iVertex)
{
  for (int t = 1; t <= _triangles.Size(); ++t)
  {
    int position = 0;
    if (IsLive(_triangles.Place(t)) && IsAVertexOf(iVertex, _triangles.Place(t), position))
      RemoveTriangle(t);
  }
}

void KORCldPolygonGeoTOV::RemovePoint(int iNum)
{
  _indexes.Check(iNum);
  RemoveVertex(iNum);
  _indexes.Place(iNum) = 0;
}

void KORCldPolygonGeoTOV::RemovePoints(int iNbPoints, const int* iNums)
{
  if (iNbPoints <= 0)
    return;
  for (int i = 0; i < iNbPoints; ++i)
    _indexes.Check(iNums[i]);
  for (int i = 0; i < iNbPoints; ++i)
    RemoveVertex(iNums[i]);
  for (int i = 0; i < iNbPoints; ++i)
    _indexes.Place(iNums[i]) = 0;
}

// --- Queries -----------------------------------------------------------------------------------------------

unsigned char KORCldPolygonGeoTOV::IsAVertex(int iVertex) const
{
  for (int t = 1; t <= _triangles.Size(); ++t)
  {
    int position = 0;
    if (IsLive(_triangles.Place(t)) && IsAVertexOf(iVertex, _triangles.Place(t), position))
      return 1;
  }
  return 0;
}

int KORCldPolygonGeoTOV::GetNbTriangles(unsigned char iAll) const
{
  if (iAll)
    return _triangles.Size();
  int count = 0;
  for (int t = 1; t <= _triangles.Size(); ++t)
    count += IsLive(_triangles.Place(t)) ? 1 : 0;
  return count;
}

void KORCldPolygonGeoTOV::GetTriangle(int iTriangle, int* const oVertices, int* const oNeighbours) const
{
  _triangles.Check(iTriangle);
  UpdateConnexities();
  const Triangle& triangle = _triangles.Place(iTriangle);
  for (int k = 0; k < 3; ++k)
  {
    oVertices[k] = triangle.vertices[k];
    oNeighbours[k] = triangle.neighbours[k];
  }
}

void KORCldPolygonGeoTOV::GetNeighbours(int iFirstVertex, int iSecondVertex, int& oTriangle,
                                        int& oOtherTriangle) const
{
  oTriangle = 0;
  oOtherTriangle = 0;
  UpdateConnexities();
  for (int t = 1; t <= _triangles.Size(); ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    int edge = 0;
    int sense = 0;
    if (IsLive(triangle) && IsAnEdgeOf(iFirstVertex, iSecondVertex, triangle, edge, sense))
    {
      oTriangle = t;
      oOtherTriangle = std::abs(triangle.neighbours[edge]);
      return;
    }
  }
}

void KORCldPolygonGeoTOV::ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const
{
  oNormal[0] = oNormal[1] = oNormal[2] = 0.0;
  const Triangle& triangle = _triangles.At(iTriangle);
  if (!IsLive(triangle))
    return;
  double p[3][3];
  for (int k = 0; k < 3; ++k)
    GetNumCoords(triangle.vertices[k], p[k]);
  const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
  const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  double divisor = triangle.orientation;
  if (iUnit)
    divisor *= std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (divisor == 0.0)
    return;
  for (int k = 0; k < 3; ++k)
    oNormal[k] = n[k] / divisor;
}

void KORCldPolygonGeoTOV::ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const
{
  double normal[3];
  ComputeTriangleNormal(iTriangle, normal, iUnit);
  for (int k = 0; k < 3; ++k)
    oNormal[k] = static_cast<float>(normal[k]);
}

void KORCldPolygonGeoTOV::ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const
{
  UpdateConnexities();
  oNormal[0] = oNormal[1] = oNormal[2] = 0.0;
  KORRawCollint fan;
  GetNeighbours(iVertex, fan);
  for (int t : fan)
  {
    double normal[3];
    ComputeTriangleNormal(t, normal, iUnit);
    for (int k = 0; k < 3; ++k)
      oNormal[k] += normal[k];
  }
  const double length = std::sqrt(oNormal[0] * oNormal[0] + oNormal[1] * oNormal[1] + oNormal[2] * oNormal[2]);
  if (length == 0.0)
    return;
  for (int k = 0; k < 3; ++k)
    oNormal[k] /= length;
}

void KORCldPolygonGeoTOV::ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const
{
  double normal[3];
  ComputeVertexNormal(iVertex, normal, iUnit);
  for (int k = 0; k < 3; ++k)
    oNormal[k] = static_cast<float>(normal[k]);
}

// --- Flip and compaction ---------------------------------------------------------------------------------------

void KORCldPolygonGeoTOV::FlipEdge(int iFirstVertex, int iSecondVertex)
{
  const int a = iFirstVertex;
  const int b = iSecondVertex;
  int t1 = 0;
  int t2 = 0;
  GetNeighbours(a, b, t1, t2);
  if (t1 == 0 || t2 == 0 || t1 == t2)
    return;
  Triangle& first = _triangles.Place(t1);
  Triangle& second = _triangles.Place(t2);
  int e1 = 0, e2 = 0, e4 = 0, e5 = 0, sense = 0;
  if (!IsAnEdgeOf(a, b, first, e1, sense) || !IsAnEdgeOf(a, b, second, e2, sense))
    return;
  const int c = first.vertices[OppositeVertex(e1)];
  const int d = second.vertices[OppositeVertex(e2)];
  if (!IsAnEdgeOf(b, c, first, e4, sense) || !IsAnEdgeOf(a, d, second, e5, sense))
    return;
  const int firstAcross = first.neighbours[e4];
  const int secondAcross = second.neighbours[e5];
  int position = 0;
  IsAVertexOf(b, first, position);
  first.vertices[position] = d;
  IsAVertexOf(a, second, position);
  second.vertices[position] = c;
  first.neighbours[e1] = secondAcross;
  second.neighbours[e2] = firstAcross;
  first.neighbours[e4] = t2;
  second.neighbours[e5] = t1;
  // The triangles beyond the two outer edges that changed sides now face the other triangle.
  const auto relink = [this](int iAcross, int iFrom, int iTo, int iOld, int iNew) {
    const int across = std::abs(iAcross);
    if (across < 1 || across > _triangles.Size())
      return;
    Triangle& triangle = _triangles.Place(across);
    int edge = 0;
    int edgeSense = 0;
    if (IsAnEdgeOf(iFrom, iTo, triangle, edge, edgeSense) && std::abs(triangle.neighbours[edge]) == iOld)
      triangle.neighbours[edge] = iNew;
  };
  relink(secondAcross, a, d, t2, t1);
  relink(firstAcross, b, c, t1, t2);
}

void KORCldPolygonGeoTOV::Compact()
{
  std::vector<int> positions(static_cast<std::size_t>(_indexes.Size()) + 1, 0);
  int keptPositions = 0;
  for (int num = 1; num <= _indexes.Size(); ++num)
    if (const int index = _indexes.Place(num))
    {
      positions[static_cast<std::size_t>(num)] = ++keptPositions;
      _indexes.Place(keptPositions) = index;
    }
  std::vector<int> triangles(static_cast<std::size_t>(_triangles.Size()) + 1, 0);
  int keptTriangles = 0;
  for (int t = 1; t <= _triangles.Size(); ++t)
    if (IsLive(_triangles.Place(t)))
      triangles[static_cast<std::size_t>(t)] = ++keptTriangles;
  for (int t = 1; t <= _triangles.Size(); ++t)
  {
    const int target = triangles[static_cast<std::size_t>(t)];
    if (target == 0)
      continue;
    Triangle triangle = _triangles.Place(t);
    for (int k = 0; k < 3; ++k)
    {
      const int vertex = triangle.vertices[k];
      triangle.vertices[k] =
        vertex >= 0 && vertex < static_cast<int>(positions.size()) ? positions[static_cast<std::size_t>(vertex)] : 0;
      const int neighbour = std::abs(triangle.neighbours[k]);
      triangle.neighbours[k] = neighbour > 0 && neighbour < static_cast<int>(triangles.size())
                                 ? triangles[static_cast<std::size_t>(neighbour)]
                                 : 0;
    }
    _triangles.Place(target) = triangle;
  }
  _indexes.Resize(keptPositions);
  _triangles.Resize(keptTriangles);
}

void KORCldPolygonGeoTOV::DuplicateInside(const KORCldUniCellGeo* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::PolygonGeoCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldPolygonGeo");
  const auto* other = static_cast<const KORCldPolygonGeoTOV*>(GetImpl(iOther));
  const int triangles = _triangles.Size();
  const int positions = _indexes.Size();
  const int otherTriangles = other->_triangles.Size();
  DuplicatePositions(*other);
  _upToDate = other->_upToDate;
  _manifold = other->_manifold;
  _orientable = other->_orientable;
  _closed = other->_closed;
  for (int t = 1; t <= otherTriangles; ++t)
  {
    Triangle triangle = other->_triangles.Place(t);
    if (IsLive(triangle))
      for (int k = 0; k < 3; ++k)
      {
        triangle.vertices[k] += triangle.vertices[k] != 0 ? positions : 0;
        triangle.neighbours[k] += triangle.neighbours[k] > 0 ? triangles : (triangle.neighbours[k] < 0 ? -triangles : 0);
      }
    if (_triangles.Append(triangle) == 0)
      throw std::bad_alloc();
  }
}
