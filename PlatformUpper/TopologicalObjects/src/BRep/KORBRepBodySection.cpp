#include "KORBRepBodySection.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORDocumentSectionCodecs.h"
#include "KORFeatureDocument.h"
#include "KORListPtrKORCell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace
{
constexpr unsigned char kBodySectionVersion = 1;

// The smallest size of each record, so that a count is checked against the bytes left before any
// room is taken for it.
constexpr size_t kBodySectionUseSize = 4 + 1;
constexpr size_t kBodySectionChainSize = 4 + kBodySectionUseSize;
constexpr size_t kBodySectionBodySize = 8 + 1 + 6 * 4;
constexpr size_t kBodySectionVertexSize = 8 + 1 + 3 * 8;
constexpr size_t kBodySectionEdgeSize = 8 + 1 + 2 * 4 + 1 + 7 * 8;
constexpr size_t kBodySectionFaceSize = 8 + 1 + 1 + 7 * 8 + 1 + 4;
constexpr size_t kBodySectionVolumeSize = 8 + 1;
constexpr size_t kBodySectionShellSize = 4 + 4;

// What a section holds, read and checked before any object is made.
struct KORBRepSectionUse
{
  size_t index = 0;
  short orientation = 1;
};
using KORBRepSectionChain = std::vector<KORBRepSectionUse>;

struct KORBRepSectionCell
{
  unsigned long tag = 0;
  bool infinite = false;
};

struct KORBRepSectionVertex : KORBRepSectionCell
{
  KORMathPoint point;
};

struct KORBRepSectionEdge : KORBRepSectionCell
{
  size_t start = 0;
  size_t end = 0;
  KORBRepCurve curve;
};

struct KORBRepSectionFace : KORBRepSectionCell
{
  KORBRepSurface surface;
  short orientation = 1;
  std::vector<KORBRepSectionChain> loops;
};

struct KORBRepSectionShell
{
  // 0 when the shell bounds no volume, else the volume's index plus one.
  size_t volume = 0;
  KORBRepSectionChain faces;
};

struct KORBRepSectionBody : KORBRepSectionCell
{
  std::vector<KORBRepSectionVertex> vertices;
  std::vector<KORBRepSectionEdge> edges;
  std::vector<KORBRepSectionFace> faces;
  std::vector<KORBRepSectionCell> volumes;
  std::vector<KORBRepSectionShell> shells;
  std::vector<KORBRepSectionChain> wires;
};

struct KORBRepSectionImage
{
  unsigned long lastTag = 0;
  std::vector<KORBRepSectionBody> bodies;
};

class KORBRepSectionWriter
{
public:
  explicit KORBRepSectionWriter(std::vector<unsigned char>& oBytes) : _bytes(oBytes) {}

  void U8(unsigned char iValue) { _bytes.push_back(iValue); }
  void U32(size_t iValue) { Little(iValue, 4); }
  void U64(uint64_t iValue) { Little(iValue, 8); }
  void F64(double iValue)
  {
    uint64_t bits = 0;
    std::memcpy(&bits, &iValue, sizeof bits);
    U64(bits);
  }
  void Point(const KORMathPoint& iPoint)
  {
    F64(iPoint.GetX());
    F64(iPoint.GetY());
    F64(iPoint.GetZ());
  }
  void Vector(const KORMathVector& iVector)
  {
    F64(iVector.GetX());
    F64(iVector.GetY());
    F64(iVector.GetZ());
  }
  void Orientation(short iOrientation) { U8(iOrientation == 1 ? 1 : iOrientation == -1 ? 0xFF : 0); }
  void Cell(unsigned long iTag, int iInfinite)
  {
    U64(iTag);
    U8(iInfinite ? 1 : 0);
  }

private:
  void Little(uint64_t iValue, int iSize)
  {
    for (int i = 0; i < iSize; ++i)
      _bytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
  }

  std::vector<unsigned char>& _bytes;
};

// Reads the section's numbers; the first fault stops it (every later read answers 0 and no bytes
// remain), so that the callers check once at the end.
class KORBRepSectionReader
{
public:
  KORBRepSectionReader(const unsigned char* iBytes, size_t iLength) : _bytes(iBytes), _left(iBytes ? iLength : 0) {}

  bool Failed() const { return _failed; }
  size_t Left() const { return _left; }
  void Fail()
  {
    _failed = true;
    _left = 0;
  }

  unsigned char U8() { return static_cast<unsigned char>(Little(1)); }
  uint32_t U32() { return static_cast<uint32_t>(Little(4)); }
  uint64_t U64() { return Little(8); }
  // A finite real.
  double F64()
  {
    const uint64_t bits = Little(8);
    double value = 0.;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value))
      Fail();
    return _failed ? 0. : value;
  }
  KORMathPoint Point()
  {
    const double x = F64(), y = F64(), z = F64();
    return KORMathPoint(x, y, z);
  }
  KORMathVector Vector()
  {
    const double x = F64(), y = F64(), z = F64();
    return KORMathVector(x, y, z);
  }
  bool Flag() { return Within(U8(), 1) == 1; }
  short Orientation()
  {
    const unsigned char stored = U8();
    if (stored != 1 && stored != 0xFF)
      Fail();
    return stored == 0xFF ? -1 : 1;
  }
  // A count of records of at least iSize bytes each: no more than the bytes left can hold.
  size_t Count(size_t iSize) { return Within(U32(), _left / iSize); }
  // An index into iCount objects.
  size_t Index(size_t iCount)
  {
    const size_t index = U32();
    if (index >= iCount)
      Fail();
    return _failed ? 0 : index;
  }
  // A value up to iLargest.
  size_t Within(size_t iValue, size_t iLargest)
  {
    if (iValue > iLargest)
      Fail();
    return _failed ? 0 : iValue;
  }
  KORBRepSectionCell Cell()
  {
    KORBRepSectionCell cell;
    cell.tag = static_cast<unsigned long>(U64());
    cell.infinite = Flag();
    return cell;
  }
  KORBRepSectionUse Use(size_t iCount)
  {
    KORBRepSectionUse use;
    use.index = Index(iCount);
    use.orientation = Orientation();
    return use;
  }
  KORBRepSectionChain Chain(size_t iCount)
  {
    KORBRepSectionChain chain(Count(kBodySectionUseSize));
    if (chain.empty())
      Fail();
    for (KORBRepSectionUse& use : chain)
      use = Use(iCount);
    return chain;
  }

private:
  uint64_t Little(size_t iSize)
  {
    if (_failed || iSize > _left)
    {
      Fail();
      return 0;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < iSize; ++i)
      value |= static_cast<uint64_t>(_bytes[i]) << (8 * i);
    _bytes += iSize;
    _left -= iSize;
    return value;
  }

  const unsigned char* _bytes;
  size_t _left;
  bool _failed = false;
};

bool KORBRepSectionUnit(const KORMathVector& iVector) { return std::abs(iVector.SquareNorm() - 1.) <= 1e-9; }

KORBRepCurve KORBRepReadCurve(KORBRepSectionReader& ioReader)
{
  KORBRepCurve curve;
  curve.kind = static_cast<KORBRepCurve::Kind>(ioReader.Within(ioReader.U8(), KORBRepCurve::Circle));
  curve.center = ioReader.Point();
  curve.axis = ioReader.Vector();
  curve.radius = ioReader.F64();
  if (curve.kind == KORBRepCurve::Circle && (curve.radius <= 0. || !KORBRepSectionUnit(curve.axis)))
    ioReader.Fail();
  return curve;
}

KORBRepSurface KORBRepReadSurface(KORBRepSectionReader& ioReader)
{
  KORBRepSurface surface;
  surface.kind = static_cast<KORBRepSurface::Kind>(ioReader.Within(ioReader.U8(), KORBRepSurface::Cylinder));
  surface.origin = ioReader.Point();
  surface.direction = ioReader.Vector();
  surface.radius = ioReader.F64();
  const bool cylinder = surface.kind == KORBRepSurface::Cylinder;
  if (cylinder ? surface.radius <= 0. || !KORBRepSectionUnit(surface.direction) : surface.direction.SquareNorm() == 0.)
    ioReader.Fail();
  return surface;
}

// The vertex a use of an edge starts (iFirst) or ends at.
size_t KORBRepSectionVertexOf(const KORBRepSectionEdge& iEdge, short iOrientation, bool iFirst)
{
  return (iOrientation == 1) == iFirst ? iEdge.start : iEdge.end;
}

// Each use ends where the next starts; a loop also closes on its first.
bool KORBRepSectionChained(const KORBRepSectionChain& iChain, const std::vector<KORBRepSectionEdge>& iEdges,
                           bool iClosed)
{
  const size_t links = iClosed ? iChain.size() : iChain.size() - 1;
  for (size_t i = 0; i < links; ++i)
  {
    const KORBRepSectionUse& use = iChain[i];
    const KORBRepSectionUse& next = iChain[(i + 1) % iChain.size()];
    if (KORBRepSectionVertexOf(iEdges[use.index], use.orientation, false) !=
        KORBRepSectionVertexOf(iEdges[next.index], next.orientation, true))
      return false;
  }
  return true;
}

// In a shell that bounds a volume, every edge of its faces is used twice, in opposite senses.
bool KORBRepSectionShellsClosed(const KORBRepSectionBody& iBody)
{
  for (const KORBRepSectionShell& shell : iBody.shells)
  {
    if (!shell.volume)
      continue;
    std::unordered_map<size_t, std::vector<short>> uses;
    for (const KORBRepSectionUse& face : shell.faces)
    {
      for (const KORBRepSectionChain& loop : iBody.faces[face.index].loops)
      {
        for (const KORBRepSectionUse& use : loop)
          uses[use.index].push_back(use.orientation);
      }
    }
    for (const auto& [edge, senses] : uses)
    {
      if (senses.size() != 2 || senses[0] + senses[1] != 0)
        return false;
    }
  }
  return true;
}

void KORBRepReadBody(KORBRepSectionReader& ioReader, KORBRepSectionBody& oBody)
{
  static_cast<KORBRepSectionCell&>(oBody) = ioReader.Cell();
  oBody.vertices.resize(ioReader.Count(kBodySectionVertexSize));
  oBody.edges.resize(ioReader.Count(kBodySectionEdgeSize));
  oBody.faces.resize(ioReader.Count(kBodySectionFaceSize));
  oBody.volumes.resize(ioReader.Count(kBodySectionVolumeSize));
  oBody.shells.resize(ioReader.Count(kBodySectionShellSize));
  oBody.wires.resize(ioReader.Count(kBodySectionChainSize));
  for (KORBRepSectionVertex& vertex : oBody.vertices)
  {
    static_cast<KORBRepSectionCell&>(vertex) = ioReader.Cell();
    vertex.point = ioReader.Point();
  }
  for (KORBRepSectionEdge& edge : oBody.edges)
  {
    static_cast<KORBRepSectionCell&>(edge) = ioReader.Cell();
    edge.start = ioReader.Index(oBody.vertices.size());
    edge.end = ioReader.Index(oBody.vertices.size());
    edge.curve = KORBRepReadCurve(ioReader);
    // A line joins two vertices; only a circle may close on one.
    if (edge.curve.kind == KORBRepCurve::Line && edge.start == edge.end)
      ioReader.Fail();
  }
  for (KORBRepSectionFace& face : oBody.faces)
  {
    static_cast<KORBRepSectionCell&>(face) = ioReader.Cell();
    face.surface = KORBRepReadSurface(ioReader);
    face.orientation = ioReader.Orientation();
    face.loops.resize(ioReader.Count(kBodySectionChainSize));
    for (KORBRepSectionChain& loop : face.loops)
    {
      loop = ioReader.Chain(oBody.edges.size());
      if (!ioReader.Failed() && !KORBRepSectionChained(loop, oBody.edges, true))
        ioReader.Fail();
    }
  }
  for (KORBRepSectionCell& volume : oBody.volumes)
    volume = ioReader.Cell();
  std::vector<bool> inShell(oBody.faces.size(), false);
  for (KORBRepSectionShell& shell : oBody.shells)
  {
    shell.volume = ioReader.Within(ioReader.U32(), oBody.volumes.size());
    shell.faces.resize(ioReader.Count(kBodySectionUseSize));
    for (KORBRepSectionUse& use : shell.faces)
    {
      use = ioReader.Use(oBody.faces.size());
      // A face belongs to one shell, once.
      if (ioReader.Failed() || inShell[use.index])
        ioReader.Fail();
      else
        inShell[use.index] = true;
    }
  }
  if (!ioReader.Failed() && !KORBRepSectionShellsClosed(oBody))
    ioReader.Fail();
  for (KORBRepSectionChain& wire : oBody.wires)
  {
    wire = ioReader.Chain(oBody.edges.size());
    if (!ioReader.Failed() && !KORBRepSectionChained(wire, oBody.edges, false))
      ioReader.Fail();
  }
}

// Every tag from 1 to the last one given, none twice.
bool KORBRepSectionTagsDistinct(const KORBRepSectionImage& iImage)
{
  std::vector<unsigned long> tags;
  const auto add = [&tags](const KORBRepSectionCell& iCell) { tags.push_back(iCell.tag); };
  for (const KORBRepSectionBody& body : iImage.bodies)
  {
    add(body);
    std::for_each(body.vertices.begin(), body.vertices.end(), add);
    std::for_each(body.edges.begin(), body.edges.end(), add);
    std::for_each(body.faces.begin(), body.faces.end(), add);
    std::for_each(body.volumes.begin(), body.volumes.end(), add);
  }
  std::sort(tags.begin(), tags.end());
  return (tags.empty() || (tags.front() > 0 && tags.back() <= iImage.lastTag)) &&
         std::adjacent_find(tags.begin(), tags.end()) == tags.end();
}

bool KORBRepReadSection(const unsigned char* iBytes, size_t iLength, KORBRepSectionImage& oImage)
{
  KORBRepSectionReader reader(iBytes, iLength);
  if (reader.U8() != kBodySectionVersion)
    reader.Fail();
  oImage.lastTag = static_cast<unsigned long>(reader.U64());
  oImage.bodies.resize(reader.Count(kBodySectionBodySize));
  for (KORBRepSectionBody& body : oImage.bodies)
    KORBRepReadBody(reader, body);
  return !reader.Failed() && reader.Left() == 0 && KORBRepSectionTagsDistinct(oImage);
}

// The index of each object in its list.
template <class Object>
std::unordered_map<const void*, size_t> KORBRepSectionIndex(const std::vector<Object*>& iObjects)
{
  std::unordered_map<const void*, size_t> index;
  for (size_t i = 0; i < iObjects.size(); ++i)
    index.emplace(iObjects[i], i);
  return index;
}

// Writes a use of a cell found in the index; false when the cell is not there.
template <class Cell>
bool KORBRepWriteUses(KORBRepSectionWriter& ioWriter, const std::vector<std::pair<Cell*, short>>& iUses,
                      const std::unordered_map<const void*, size_t>& iIndex)
{
  ioWriter.U32(iUses.size());
  for (const auto& [cell, orientation] : iUses)
  {
    const auto found = iIndex.find(cell);
    if (found == iIndex.end())
      return false;
    ioWriter.U32(found->second);
    ioWriter.Orientation(orientation);
  }
  return true;
}

bool KORBRepWriteBody(KORBRepSectionWriter& ioWriter, const KORBRepBody& iBody)
{
  const auto vertexIndex = KORBRepSectionIndex(iBody.GetVertices());
  const auto edgeIndex = KORBRepSectionIndex(iBody.GetEdges());
  const auto faceIndex = KORBRepSectionIndex(iBody.GetFaces());
  const auto volumeIndex = KORBRepSectionIndex(iBody.GetVolumes());
  ioWriter.Cell(iBody.GetPersistentTag(), iBody.IsInfinite());
  ioWriter.U32(iBody.GetVertices().size());
  ioWriter.U32(iBody.GetEdges().size());
  ioWriter.U32(iBody.GetFaces().size());
  ioWriter.U32(iBody.GetVolumes().size());
  ioWriter.U32(static_cast<size_t>(iBody.GetNumberOfShells()));
  ioWriter.U32(static_cast<size_t>(iBody.GetNumberOfWires()));
  for (const KORBRepVertex* vertex : iBody.GetVertices())
  {
    ioWriter.Cell(vertex->GetPersistentTag(), vertex->IsInfinite());
    ioWriter.Point(vertex->GetPoint());
  }
  for (const KORBRepEdge* edge : iBody.GetEdges())
  {
    const auto start = vertexIndex.find(edge->GetBRepVertex(1));
    const auto end = vertexIndex.find(edge->GetBRepVertex(-1));
    if (start == vertexIndex.end() || end == vertexIndex.end())
      return false;
    ioWriter.Cell(edge->GetPersistentTag(), edge->IsInfinite());
    ioWriter.U32(start->second);
    ioWriter.U32(end->second);
    const KORBRepCurve& curve = edge->GetCurve();
    // The section holds lines and circles by value; a free curve lives in a geometry container.
    if (curve.kind == KORBRepCurve::Free)
      return false;
    ioWriter.U8(static_cast<unsigned char>(curve.kind));
    ioWriter.Point(curve.center);
    ioWriter.Vector(curve.axis);
    ioWriter.F64(curve.radius);
  }
  for (const KORBRepFace* face : iBody.GetFaces())
  {
    ioWriter.Cell(face->GetPersistentTag(), face->IsInfinite());
    const KORBRepSurface& surface = face->GetSurface();
    ioWriter.U8(static_cast<unsigned char>(surface.kind));
    ioWriter.Point(surface.origin);
    ioWriter.Vector(surface.direction);
    ioWriter.F64(surface.radius);
    ioWriter.Orientation(face->GetOrientation());
    ioWriter.U32(static_cast<size_t>(face->GetNumberOfLoops()));
    for (int i = 0; i < face->GetNumberOfLoops(); ++i)
    {
      if (!KORBRepWriteUses(ioWriter, face->GetLoop(i)->GetEdges(), edgeIndex))
        return false;
    }
  }
  for (const KORBRepVolume* volume : iBody.GetVolumes())
    ioWriter.Cell(volume->GetPersistentTag(), volume->IsInfinite());
  for (int i = 0; i < iBody.GetNumberOfShells(); ++i)
  {
    const KORBRepShell* shell = iBody.GetShell(i);
    const auto volume = volumeIndex.find(shell->GetVolume());
    if (shell->GetVolume() && volume == volumeIndex.end())
      return false;
    ioWriter.U32(shell->GetVolume() ? volume->second + 1 : 0);
    if (!KORBRepWriteUses(ioWriter, shell->GetFaces(), faceIndex))
      return false;
  }
  for (int i = 0; i < iBody.GetNumberOfWires(); ++i)
  {
    if (!KORBRepWriteUses(ioWriter, iBody.GetWire(i)->GetEdges(), edgeIndex))
      return false;
  }
  return true;
}
} // namespace

// Makes the objects of a checked section; the bodies' own construction is reached as their friend.
class KORBRepBodySectionBuilder
{
public:
  static KORBRepBody* Build(const KORBRepFactory& iFactory, const KORBRepSectionBody& iImage)
  {
    auto* body = new KORBRepBody(iFactory, iImage.tag);
    body->SetInfinite(iImage.infinite);
    std::vector<KORBRepVertex*> vertices;
    for (const KORBRepSectionVertex& vertex : iImage.vertices)
      vertices.push_back(Adopt(*body, new KORBRepVertex(vertex.tag, vertex.point), vertex, body->_vertices));
    std::vector<KORBRepEdge*> edges;
    for (const KORBRepSectionEdge& edge : iImage.edges)
    {
      auto* made = new KORBRepEdge(edge.tag, vertices[edge.start], vertices[edge.end], edge.curve);
      edges.push_back(Adopt(*body, made, edge, body->_edges));
    }
    std::vector<KORBRepFace*> faces;
    for (const KORBRepSectionFace& face : iImage.faces)
    {
      KORBRepFace* made = Adopt(*body, new KORBRepFace(face.tag, face.surface, face.orientation), face, body->_faces);
      for (const KORBRepSectionChain& loop : face.loops)
        made->AddLoop(Uses(loop, edges));
      faces.push_back(made);
    }
    std::vector<KORBRepVolume*> volumes;
    for (const KORBRepSectionCell& volume : iImage.volumes)
      volumes.push_back(Adopt(*body, new KORBRepVolume(volume.tag), volume, body->_volumes));
    for (const KORBRepSectionShell& image : iImage.shells)
    {
      KORBRepShell* shell = body->CreateShell();
      shell->Faces() = Uses(image.faces, faces);
      for (const auto& use : shell->GetFaces())
        use.first->SetShell(shell);
      if (image.volume)
      {
        shell->SetVolume(volumes[image.volume - 1]);
        volumes[image.volume - 1]->AddShell(shell);
      }
    }
    for (const KORBRepSectionChain& wire : iImage.wires)
      body->CreateWire(Uses(wire, edges));
    body->TopologyChanged();
    return body;
  }

private:
  template <class Cell>
  static Cell* Adopt(KORBRepBody& ioBody, Cell* iCell, const KORBRepSectionCell& iImage, std::vector<Cell*>& ioCells)
  {
    iCell->SetInfinite(iImage.infinite);
    iCell->SetBody(&ioBody);
    ioCells.push_back(iCell);
    return iCell;
  }

  template <class Cell>
  static std::vector<std::pair<Cell*, short>> Uses(const KORBRepSectionChain& iChain, const std::vector<Cell*>& iCells)
  {
    std::vector<std::pair<Cell*, short>> uses;
    uses.reserve(iChain.size());
    for (const KORBRepSectionUse& use : iChain)
      uses.emplace_back(iCells[use.index], use.orientation);
    return uses;
  }
};

int KORSaveBodySection(const std::vector<const KORBRepBody*>& iBodies, std::vector<unsigned char>& oBytes)
{
  oBytes.clear();
  unsigned long lastTag = 0;
  for (const KORBRepBody* body : iBodies)
  {
    if (!body || body->IsRemoved())
      return KORBRepSectionBadBody;
    lastTag = std::max(lastTag, body->GetFactory().GetLastTag());
  }
  KORBRepSectionWriter writer(oBytes);
  writer.U8(kBodySectionVersion);
  writer.U64(lastTag);
  writer.U32(iBodies.size());
  for (const KORBRepBody* body : iBodies)
  {
    if (!KORBRepWriteBody(writer, *body))
    {
      oBytes.clear();
      return KORBRepSectionBadBody;
    }
  }
  // What is saved must read back: a body the reader would refuse (shared tags, an open loop, a
  // degenerate curve) is refused here.
  KORBRepSectionImage image;
  if (!KORBRepReadSection(oBytes.data(), oBytes.size(), image))
  {
    oBytes.clear();
    return KORBRepSectionBadBody;
  }
  return KORBRepSectionOk;
}

int KORLoadBodySection(const unsigned char* iBytes, size_t iLength, std::vector<KORBRepBody*>& ioBodies)
{
  KORBRepSectionImage image;
  if (!KORBRepReadSection(iBytes, iLength, image))
    return KORBRepSectionBadBytes;
  const KORBRepFactory factory(image.lastTag);
  ioBodies.reserve(ioBodies.size() + image.bodies.size());
  for (const KORBRepSectionBody& body : image.bodies)
    ioBodies.push_back(KORBRepBodySectionBuilder::Build(factory, body));
  return KORBRepSectionOk;
}

namespace
{
// The user identifier of the bodies a document keeps.
constexpr const char* kDocumentBodiesId = "KORBRepBodies";

// What a document holds for its bodies: one reference on each.
class KORBRepDocumentBodies final : public KORBaseUnknown
{
public:
  ~KORBRepDocumentBodies() override
  {
    for (KORBRepBody* body : _bodies)
      body->Release();
  }
  const std::vector<KORBRepBody*>& Bodies() const { return _bodies; }
  bool Holds(const KORBRepBody* iBody) const { return std::find(_bodies.begin(), _bodies.end(), iBody) != _bodies.end(); }
  void Add(KORBRepBody* iBody)
  {
    iBody->AddRef();
    _bodies.push_back(iBody);
  }

private:
  std::vector<KORBRepBody*> _bodies;
};

KORBRepDocumentBodies* KORBRepBodiesOf(const KORFeatureDocument* iDocument)
{
  return iDocument ? dynamic_cast<KORBRepDocumentBodies*>(iDocument->FindContainer(kDocumentBodiesId)) : nullptr;
}

void KORBRepRegisterWithDocument(KORFeatureDocument& ioDocument, KORBRepBody* iBody)
{
  ioDocument.RegisterLinkable(iBody);
  KORListPtrKORCell cells;
  iBody->GetCells(cells);
  for (KORCell* cell : cells)
    ioDocument.RegisterLinkable(cell);
}

bool KORBRepWriteDocumentSection(const KORDocument& iDocument, std::vector<unsigned char>& ioBytes)
{
  std::vector<const KORBRepBody*> bodies;
  for (const KORBRepBody* body : KORGetDocumentBodies(dynamic_cast<const KORFeatureDocument*>(&iDocument)))
  {
    // A body an operation removed is no longer part of the document.
    if (!body->IsNull())
      bodies.push_back(body);
  }
  if (bodies.empty())
    return false;
  std::vector<unsigned char> bytes;
  if (KORSaveBodySection(bodies, bytes) != KORBRepSectionOk)
    throw std::runtime_error("the bodies cannot be written");
  ioBytes.insert(ioBytes.end(), bytes.begin(), bytes.end());
  return true;
}

KORDocumentSectionCodecs::Attach KORBRepReadDocumentSection(const unsigned char* iBytes, std::size_t iLength)
{
  std::vector<KORBRepBody*> read;
  if (KORLoadBodySection(iBytes, iLength, read) != KORBRepSectionOk)
    return nullptr;
  // The read references go with the last copy of the attach, taken by the document or not.
  std::shared_ptr<std::vector<KORBRepBody*>> bodies(new std::vector<KORBRepBody*>(std::move(read)),
                                                    [](std::vector<KORBRepBody*>* iBodies) {
                                                      for (KORBRepBody* body : *iBodies)
                                                        body->Release();
                                                      delete iBodies;
                                                    });
  return [bodies](KORDocument& ioDocument) {
    if (auto* document = dynamic_cast<KORFeatureDocument*>(&ioDocument))
      for (KORBRepBody* body : *bodies)
        KORAddDocumentBody(document, body);
  };
}

// Registered while the library is loaded.
struct KORBRepSectionRegistration
{
  KORBRepSectionRegistration()
  {
    KORDocumentSectionCodecs::Register("KORBRepBodies", {KORBRepWriteDocumentSection, KORBRepReadDocumentSection});
  }
  ~KORBRepSectionRegistration() { KORDocumentSectionCodecs::Unregister("KORBRepBodies"); }
};
const KORBRepSectionRegistration BRepSectionRegistration;
} // namespace

int KORAddDocumentBody(KORFeatureDocument* iDocument, KORBRepBody* iBody)
{
  if (!iDocument || !iBody)
    return 0;
  KORBRepDocumentBodies* held = KORBRepBodiesOf(iDocument);
  if (!held)
  {
    held = new KORBRepDocumentBodies;
    iDocument->AddContainer(kDocumentBodiesId, held);
    held->Release();
  }
  const bool added = !held->Holds(iBody);
  if (added)
    held->Add(iBody);
  KORBRepRegisterWithDocument(*iDocument, iBody);
  return added ? 1 : 0;
}

std::vector<KORBRepBody*> KORGetDocumentBodies(const KORFeatureDocument* iDocument)
{
  const KORBRepDocumentBodies* held = KORBRepBodiesOf(iDocument);
  return held ? held->Bodies() : std::vector<KORBRepBody*>();
}
