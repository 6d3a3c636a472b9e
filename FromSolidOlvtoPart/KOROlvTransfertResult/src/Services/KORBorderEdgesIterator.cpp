#include "KORBorderEdgesIterator.h"

#include "KORCSGError.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace
{
constexpr int BorderFaceType = 6;
constexpr int BorderSkinType = 13;
constexpr int BorderHoledType = 253;
constexpr int BorderHoleEdgeClass = 123;
// More parents than this is no skin the legacy model could hold.
constexpr int BorderMostSkinFaces = 1 << 20;

void BorderCheck(int iCode)
{
  if (iCode != 0)
    KORCSGRaiseImpossible();
}

int BorderTypeOf(int iElement)
{
  int holder = 0, code = 0;
  giucnz(iElement, holder, code);
  BorderCheck(code);
  int type = -1, subtype = -1;
  lectyp(holder, type, subtype);
  return type;
}

std::vector<int> BorderEdgesOfFace(int iFace)
{
  std::vector<int> edges;
  int cursor = 0, edge = 0, end = 0, code = 0;
  for (;;)
  {
    lecpas(iFace, cursor, edge, end, code);
    BorderCheck(code);
    if (end)
      return edges;
    edges.push_back(edge);
  }
}

std::vector<int> BorderFacesOf(int iElement)
{
  std::vector<int> faces;
  int cursor = 0, number = 0, face = 0, end = 0, code = 0;
  for (;;)
  {
    lecpsu(iElement, cursor, number, face, end, code);
    BorderCheck(code);
    if (end)
      return faces;
    faces.push_back(face);
  }
}

int BorderElementNumberOf(int iEdge)
{
  int record = 0, code = 0;
  giurec(iEdge, record, code);
  BorderCheck(code);
  return record;
}

// The edges that bound one face of the skin only.
std::vector<int> BorderFreeOf(int iSkin)
{
  int count = 0, code = 0;
  lectp0(iSkin, count, code);
  BorderCheck(code);
  if (count < 0 || count > BorderMostSkinFaces)
    KORCSGRaiseImpossible();
  std::vector<int> faces(static_cast<size_t>(std::max(count, 1)));
  lectp1(iSkin, count, faces.data(), code);
  BorderCheck(code);
  void* buffer = nullptr;
  int borderCount = 0;
  ytlkf2b(count, faces.data(), buffer, borderCount, code);
  // The work buffer goes back to the legacy model on every exit.
  const std::unique_ptr<void, void (*)(void*)> held(buffer, [](void* iBuffer) { detes(iBuffer); });
  BorderCheck(code);
  if (borderCount < 0 || (borderCount > 0 && !buffer))
    KORCSGRaiseImpossible();
  const int* border = static_cast<const int*>(buffer);
  return std::vector<int>(border, border + borderCount);
}

// An edge along a hole: its chain 124, then that entity's chain 122, reaches an entity of type 246 to
// 248 that the legacy model classes as a hole edge.
bool BorderIsHoleEdge(int iEdge)
{
  int reached = 0;
  lecchn(124, iEdge, 0, reached);
  if (reached == 0)
    return false;
  int entity = 0;
  lecchn(122, reached, 0, entity);
  if (entity == 0)
    return false;
  int type = -1, subtype = -1;
  lectyp(entity, type, subtype);
  if (type < 246 || type > 248)
    return false;
  int edgeClass = 0, code = 0;
  soacvf(entity, edgeClass, code);
  BorderCheck(code);
  return edgeClass == BorderHoleEdgeClass;
}
} // namespace

KORBorderEdgesIterator::KORBorderEdgesIterator(int iElement)
{
  std::vector<int> found;
  switch (BorderTypeOf(iElement))
  {
  case BorderFaceType:
    for (int edge : BorderEdgesOfFace(iElement))
      found.push_back(BorderElementNumberOf(edge));
    break;
  case BorderSkinType:
  {
    const std::vector<int> free = BorderFreeOf(iElement);
    const std::unordered_set<int> border(free.begin(), free.end());
    for (int face : BorderFacesOf(iElement))
      for (int edge : BorderEdgesOfFace(face))
        if (border.count(edge) != 0)
          found.push_back(BorderElementNumberOf(edge));
    break;
  }
  case BorderHoledType:
    for (int face : BorderFacesOf(iElement))
      for (int edge : BorderEdgesOfFace(face))
        if (BorderIsHoleEdge(edge))
          found.push_back(BorderElementNumberOf(edge));
    break;
  default:
    break;
  }
  for (int edge : found)
    _edges.Append(edge);
}

int KORBorderEdgesIterator::Next()
{
  if (_position >= _edges.Size())
    return 0;
  return _edges[++_position];
}
