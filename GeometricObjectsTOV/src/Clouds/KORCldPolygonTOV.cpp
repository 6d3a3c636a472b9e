#include "KORCldPolygonTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldPolygon.h"
#include "KORCldPolygonGeo.h"
#include "KORCldPolygonGeoTOV.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCldPolygon.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

KORImplementTOVClass(KORCldPolygonTOV, KORCldUniCellTOV)
KORImplementTIE(KORCldPolygon, KORCldPolygonTOV)
KORRegisterTOVType(KORCldPolygonTOV)

namespace
{
// Valid, active, visible and meshed.
constexpr unsigned int kMeshedPoint = 0x55u;
} // namespace

KORCldPolygonTOV::KORCldPolygonTOV() : _triangleFlags(10, 100, 100)
{
  BindInterfaceInPlace<TIEKORCldPolygon<KORCldPolygonTOV>>(this);
}

KORCldPolygonTOV::~KORCldPolygonTOV() = default;

KORCldPolygonGeoTOV& KORCldPolygonTOV::Mesh() const { return static_cast<KORCldPolygonGeoTOV&>(Geometry()); }

unsigned char KORCldPolygonTOV::EndOfModification()
{
  ComputeBoundingBox();
  return Mesh().EndOfModification();
}

unsigned char KORCldPolygonTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldPolygonTOV::EndOfCreation()). remplacer par "
                               "boolean KORCldPolygonTOV::EndOfModification().");
  return EndOfModification();
}

void KORCldPolygonTOV::SetGeometry(KORCldUniCellGeo* iGeometry)
{
  AttachGeometry(iGeometry, KORCldServices::PolygonGeoCode, "KORCldPolygonGeo");
}

void KORCldPolygonTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::PolygonCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldPolygon");
  const auto* other = static_cast<const KORCldPolygonTOV*>(GetImpl(iOther));
  const int count = other->_triangleFlags.Size();
  DuplicateCell(iOther);
  for (int t = 1; t <= count; ++t)
    if (_triangleFlags.Append(other->_triangleFlags.Place(t)) == 0)
      throw std::bad_alloc();
}

// --- Flags kept in step with the mesh ---------------------------------------------------------------------

void KORCldPolygonTOV::AppendTriangleFlags(int iCount)
{
  KORCldFlgTriangle flag;
  flag.Init();
  for (int i = 0; i < iCount; ++i)
    if (_triangleFlags.Append(flag) == 0)
      throw std::bad_alloc();
}

void KORCldPolygonTOV::AppendMeshedPointFlags(int iCount)
{
  KORCldFlgPoint flag;
  flag.UIntToFlag(kMeshedPoint);
  for (int i = 0; i < iCount; ++i)
    if (_flags.Append(flag) == 0)
      throw std::bad_alloc();
}

// The meshed bit on the vertices of the last iNbTriangles triangles of the mesh.
void KORCldPolygonTOV::SetMeshedVertices(int iNbTriangles, const int*)
{
  const KORCldPolygonGeoTOV& mesh = Mesh();
  const int last = mesh.GetNbTriangles(1);
  for (int t = last - iNbTriangles + 1; t <= last; ++t)
    for (int vertex : mesh.TriangleAt(t).vertices)
      if (vertex >= 1 && vertex <= _flags.Size())
        _flags.Place(vertex).SetMeshed();
}

void KORCldPolygonTOV::AddTriangle(const int* const iVertices)
{
  Mesh().AddTriangle(iVertices);
  SetMeshedVertices(1, iVertices);
  AppendTriangleFlags(1);
}

void KORCldPolygonTOV::AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles)
{
  const int appended = Mesh().AddTrianglesByIndex(iNbIndices, iIndices, iNbTriangles, iTriangles);
  AppendMeshedPointFlags(appended);
  SetMeshedVertices(iNbTriangles > 0 ? iNbTriangles : 0, iTriangles);
  AppendTriangleFlags(iNbTriangles);
}

void KORCldPolygonTOV::AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles)
{
  Mesh().AddTriangles(iNbPoints, iCoords, iNbTriangles, iTriangles);
  AppendMeshedPointFlags(iNbPoints);
  AppendTriangleFlags(iNbTriangles);
}

void KORCldPolygonTOV::AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles)
{
  Mesh().AddTriangles(iNbPoints, iCoords, iNbTriangles, iTriangles);
  AppendMeshedPointFlags(iNbPoints);
  AppendTriangleFlags(iNbTriangles);
}

void KORCldPolygonTOV::AddTriangles(int iNbTriangles, const int* iTriangles)
{
  if (iNbTriangles <= 0)
    return;
  Mesh().AddTriangles(iNbTriangles, iTriangles);
  SetMeshedVertices(iNbTriangles, iTriangles);
  AppendTriangleFlags(iNbTriangles);
}

void KORCldPolygonTOV::RemoveTriangle(int iTriangle)
{
  KORCldPolygonGeoTOV& mesh = Mesh();
  int vertices[3];
  int neighbours[3];
  mesh.GetTriangle(iTriangle, vertices, neighbours);
  mesh.RemoveTriangle(iTriangle);
  // A vertex both of whose edges in the triangle were free may have left the mesh.
  for (int k = 0; k < 3; ++k)
  {
    if (neighbours[k] != 0 || neighbours[(k + 2) % 3] != 0)
      continue;
    const int vertex = vertices[k];
    if (vertex < 1 || vertex > _flags.Size())
      continue;
    if (mesh.IsAVertex(vertex))
      _flags.Place(vertex).SetMeshed();
    else
      _flags.Place(vertex).SetUnmeshed();
  }
}

void KORCldPolygonTOV::RemoveVertex(int iVertex)
{
  Mesh().RemoveVertex(iVertex);
  if (iVertex >= 1 && iVertex <= _flags.Size())
    _flags.Place(iVertex).SetUnmeshed();
}

void KORCldPolygonTOV::RemovePoint(int iNum)
{
  KORCldFlgPoint& flag = _flags.At(iNum);
  Mesh().RemovePoint(iNum);
  unsigned int word = 0;
  flag.FlagToUInt(word);
  flag.UIntToFlag(word & ~kMeshedPoint);
}

void KORCldPolygonTOV::RemovePoints(int iNbPoints, const int* iNums)
{
  for (int i = 0; i < iNbPoints; ++i)
    RemovePoint(iNums[i]);
}

void KORCldPolygonTOV::Compact()
{
  KORCldPolygonGeoTOV& mesh = Mesh();
  const int positions = std::min(mesh.GetNbPoints(1), _flags.Size());
  int kept = 0;
  for (int num = 1; num <= positions; ++num)
  {
    if (mesh.GetIndex(num) == 0)
      continue;
    const KORCldFlgPoint flag = _flags.Place(num);
    if (flag.IsValid())
      _flags.Place(++kept) = flag;
    else
      mesh.RemovePoint(num);
  }
  _flags.Resize(kept);
  const int triangles = std::min(mesh.GetNbTriangles(1), _triangleFlags.Size());
  int keptTriangles = 0;
  for (int t = 1; t <= triangles; ++t)
  {
    if (mesh.TriangleAt(t).vertices[0] <= 0)
      continue;
    const KORCldFlgTriangle flag = _triangleFlags.Place(t);
    if (flag.IsValid())
      _triangleFlags.Place(++keptTriangles) = flag;
    else
      mesh.RemoveTriangle(t);
  }
  _triangleFlags.Resize(keptTriangles);
  mesh.Compact();
}

// --- Vertices and forwarded mesh operations --------------------------------------------------------------

int KORCldPolygonTOV::GetNbVertices() const
{
  const KORCldPolygonGeoTOV& mesh = Mesh();
  const int positions = std::min(mesh.GetNbPoints(1), _flags.Size());
  int count = 0;
  for (int num = 1; num <= positions; ++num)
    count += mesh.GetIndex(num) != 0 && _flags.Place(num).IsMeshed() ? 1 : 0;
  return count;
}

void KORCldPolygonTOV::GetVertices(int, int*& ioVertices) const
{
  const int count = GetNbVertices();
  if (count < 1)
    return;
  KORCldServices::OutputArray(ioVertices, count);
  const KORCldPolygonGeoTOV& mesh = Mesh();
  const int positions = std::min(mesh.GetNbPoints(1), _flags.Size());
  int written = 0;
  for (int num = 1; num <= positions; ++num)
    if (mesh.GetIndex(num) != 0 && _flags.Place(num).IsMeshed())
      ioVertices[written++] = num;
}

void KORCldPolygonTOV::ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const
{
  Mesh().ComputeVertexNormal(iVertex, oNormal, iUnit);
}

void KORCldPolygonTOV::ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const
{
  Mesh().ComputeVertexNormal(iVertex, oNormal, iUnit);
}

unsigned char KORCldPolygonTOV::IsManifold() const { return Mesh().IsManifold(); }

unsigned char KORCldPolygonTOV::IsOrientable() const { return Mesh().IsOrientable(); }

unsigned char KORCldPolygonTOV::IsClosed() const { return Mesh().IsClosed(); }

int KORCldPolygonTOV::GetNbTriangles(unsigned char iAll) const { return Mesh().GetNbTriangles(iAll); }

void KORCldPolygonTOV::GetTriangle(int iTriangle, int* const oVertices, int* const oNeighbours) const
{
  Mesh().GetTriangle(iTriangle, oVertices, oNeighbours);
}

void KORCldPolygonTOV::GetTriangles(int& oNbPoints, double*& ioCoords, double*& ioNormals, int& oNbTriangles,
                                    int*& ioTriangles, int*& ioNeighbours, unsigned char iFlag) const
{
  Mesh().GetTriangles(oNbPoints, ioCoords, ioNormals, oNbTriangles, ioTriangles, ioNeighbours, iFlag);
}

void KORCldPolygonTOV::GetTriangles(int& oNbPoints, float*& ioCoords, float*& ioNormals, int& oNbTriangles,
                                    int*& ioTriangles, int*& ioNeighbours, unsigned char iFlag) const
{
  Mesh().GetTriangles(oNbPoints, ioCoords, ioNormals, oNbTriangles, ioTriangles, ioNeighbours, iFlag);
}

void KORCldPolygonTOV::GetTriangles(int& oNbPoints, double*& ioCoords, int& oNbTriangles, int*& ioTriangles) const
{
  Mesh().GetTriangles(oNbPoints, ioCoords, oNbTriangles, ioTriangles);
}

void KORCldPolygonTOV::GetTriangles(int& oNbPoints, float*& ioCoords, int& oNbTriangles, int*& ioTriangles) const
{
  Mesh().GetTriangles(oNbPoints, ioCoords, oNbTriangles, ioTriangles);
}

void KORCldPolygonTOV::GetTriangles(int& oNbPoints, int*& ioIndices, int& oNbTriangles, int*& ioTriangles,
                                    int*& ioNeighbours) const
{
  Mesh().GetTriangles(oNbPoints, ioIndices, oNbTriangles, ioTriangles, ioNeighbours);
}

void KORCldPolygonTOV::GetNeighbours(int iFirstVertex, int iSecondVertex, int& oTriangle, int& oOtherTriangle) const
{
  Mesh().GetNeighbours(iFirstVertex, iSecondVertex, oTriangle, oOtherTriangle);
}

void KORCldPolygonTOV::GetNeighbours(int iVertex, KORRawCollint& oTriangles) const
{
  Mesh().GetNeighbours(iVertex, oTriangles);
}

void KORCldPolygonTOV::FlipEdge(int iFirstVertex, int iSecondVertex) { Mesh().FlipEdge(iFirstVertex, iSecondVertex); }

void KORCldPolygonTOV::ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const
{
  Mesh().ComputeTriangleNormal(iTriangle, oNormal, iUnit);
}

void KORCldPolygonTOV::ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const
{
  Mesh().ComputeTriangleNormal(iTriangle, oNormal, iUnit);
}

KORCldSetOfScans* KORCldPolygonTOV::FreeEdges() const { return Mesh().FreeEdges(); }

KORCldPolygon* KORCldPolygonTOV::ExtractSubPolygon(int iNbTriangles, const int* iTriangles) const
{
  const KORCldPolygonGeoTOV& mesh = Mesh();
  for (int i = 0; i < iNbTriangles; ++i)
    _triangleFlags.Check(iTriangles[i]);
  KORCldPolygon* result = GetFactory()->CreateCldPolygon(static_cast<KORCldGenEntity*>(GetInterface()));
  if (iNbTriangles > 0)
  {
    int low = 0;
    int high = 0;
    for (int i = 0; i < iNbTriangles; ++i)
      for (int vertex : mesh.TriangleAt(iTriangles[i]).vertices)
      {
        low = low == 0 || vertex < low ? vertex : low;
        high = vertex > high ? vertex : high;
      }
    std::vector<int> newNums(static_cast<std::size_t>(high - low + 1), 0);
    for (int i = 0; i < iNbTriangles; ++i)
    {
      const KORCldPolygonGeoTOV::Triangle& triangle = mesh.TriangleAt(iTriangles[i]);
      if (triangle.vertices[0] <= 0)
        continue;
      int mapped[3];
      for (int k = 0; k < 3; ++k)
      {
        const int vertex = triangle.vertices[k];
        int& newNum = newNums[static_cast<std::size_t>(vertex - low)];
        if (newNum == 0)
        {
          result->AddPointNum(mesh.GetIndex(vertex), newNum);
          result->SetFlag(newNum, _flags.At(vertex));
        }
        mapped[k] = newNum;
      }
      result->AddTriangle(mapped);
      result->SetTriangleFlag(result->GetNbTriangles(1), _triangleFlags.Place(iTriangles[i]));
    }
  }
  result->EndOfModification();
  return result;
}

// --- Object model -------------------------------------------------------------------------------------------

int KORCldPolygonTOV::GetType() const { return KORCldPolygonTOVConstants.typeNumber; }

long KORCldPolygonTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldPolygonTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _flags.Size() + 4L * _triangleFlags.Size();
}

void KORCldPolygonTOV::Clear()
{
  _triangleFlags.Clear();
  KORCldUniCellTOV::Clear();
}

KORITOVObject* KORCldPolygonTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldPolygonTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  copy->_triangleFlags = _triangleFlags;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldPolygonTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldPolygon :" << KORTOVOutput::endl;
  oOutput << "  __________________" << KORTOVOutput::endl;
}

void KORCldPolygonTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(GetSetOfPoints());
  ioStream.WriteObject(GetGeometry());
  ioStream.WriteUChar(_protected);
  StreamFlags(ioStream);
  ioStream.WriteLong(_triangleFlags.Size());
  for (int t = 1; t <= _triangleFlags.Size(); ++t)
    KORCldServices::StreamFlag(ioStream, _triangleFlags.Place(t));
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldPolygonTOV::UnStream(KORTOVStream& ioStream)
{
  // Everything read and checked first: a refused record leaves the cell empty.
  KORCldServices::RequireLinkCount(ioStream, 2);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* geometry = dynamic_cast<KORCldUniCellGeo*>(link);
  if (!geometry || !geometry->IsATypeOf(KORCldServices::PolygonGeoCode) || !GetImpl(geometry))
    KORCldServices::RaiseBadRecord();
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::RequireRoom(ioStream, 1);
  unsigned char protection = 0;
  ioStream.ReadUChar(protection);
  KORCldBlockArray<KORCldFlgPoint> flags = UnStreamFlags(ioStream);
  KORCldBlockArray<KORCldFlgTriangle> triangleFlags(10, 100, 100);
  const long count = KORCldServices::ReadCount(ioStream, 4);
  for (long t = 0; t < count; ++t)
  {
    KORCldFlgTriangle flag;
    flag.UIntToFlag(KORCldServices::UnStreamFlagWord(ioStream));
    if (triangleFlags.Append(flag) == 0)
      throw std::bad_alloc();
  }
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  _protected = protection;
  _flags.Swap(flags);
  _triangleFlags.Swap(triangleFlags);
  SetBox(std::move(box));
  AttachSet(set);
  SetGeometry(geometry);
}
