#include "KORCldPolygonGeoTOV.h"

#include "KORCldGenEntity.h"
#include "KORCldScan.h"
#include "KORCldSetOfScans.h"
#include "KORGeoFactory.h"
#include "KORRawCollint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Neighbour links and orientations, fans of vertices and chains of free edges of the mesh.

void KORCldPolygonGeoTOV::ComputeConnexities()
{
  _upToDate = 0;
  _manifold = 0;
  _orientable = 0;
  _closed = 0;
  const int nbTriangles = _triangles.Size();
  const int nbVertices = _indexes.Size();

  // Edge records bucketed by their smaller vertex: counted, then placed in triangle and edge order,
  // then ordered by larger vertex within the bucket (stably: equal larger vertices keep that order).
  struct EdgeRecord
  {
    int larger;
    int slot; // 3 (triangle - 1) + edge, negated when the edge runs from the larger vertex
  };
  std::vector<int> starts(static_cast<std::size_t>(nbVertices) + 2, 0);
  for (int t = 1; t <= nbTriangles; ++t)
  {
    Triangle& triangle = _triangles.Place(t);
    triangle.orientation = 0;
    if (!IsLive(triangle))
      continue;
    for (int k = 0; k < 3; ++k)
    {
      triangle.neighbours[k] = 0;
      const int a = triangle.vertices[k];
      const int b = triangle.vertices[Next(k)];
      const int smaller = a < b ? a : b;
      if (smaller >= 0 && smaller <= nbVertices)
        ++starts[static_cast<std::size_t>(smaller) + 1];
    }
  }
  for (std::size_t v = 1; v < starts.size(); ++v)
    starts[v] += starts[v - 1];
  std::vector<EdgeRecord> records(static_cast<std::size_t>(starts.back()));
  std::vector<int> fill(starts.begin(), starts.end() - 1);
  for (int t = 1; t <= nbTriangles; ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    if (!IsLive(triangle))
      continue;
    for (int k = 0; k < 3; ++k)
    {
      const int a = triangle.vertices[k];
      const int b = triangle.vertices[Next(k)];
      const int smaller = a < b ? a : b;
      if (smaller < 0 || smaller > nbVertices)
        continue;
      const int slot = 3 * (t - 1) + k + 1;
      records[static_cast<std::size_t>(fill[static_cast<std::size_t>(smaller)]++)] = {a < b ? b : a,
                                                                                       a < b ? slot : -slot};
    }
  }
  for (int v = 0; v <= nbVertices; ++v)
  {
    EdgeRecord* first = records.data() + starts[static_cast<std::size_t>(v)];
    EdgeRecord* last = records.data() + starts[static_cast<std::size_t>(v) + 1];
    // Nothing to order (and with no records at all, first is null: first + 1 would not be a pointer).
    if (last - first < 2)
      continue;
    if (last - first > 16)
    {
      std::stable_sort(first, last, [](const EdgeRecord& iA, const EdgeRecord& iB) { return iA.larger < iB.larger; });
      continue;
    }
    for (EdgeRecord* r = first + 1; r < last; ++r)
    {
      const EdgeRecord moving = *r;
      EdgeRecord* place = r;
      while (place > first && (place - 1)->larger > moving.larger)
      {
        *place = *(place - 1);
        --place;
      }
      *place = moving;
    }
  }

  // Pairs of records of one edge link their triangles; the link is negative while their senses agree.
  _manifold = 1;
  for (int v = 0; v <= nbVertices; ++v)
  {
    const int end = starts[static_cast<std::size_t>(v) + 1];
    for (int r = starts[static_cast<std::size_t>(v)]; r + 1 < end;)
    {
      const EdgeRecord& first = records[static_cast<std::size_t>(r)];
      const EdgeRecord& second = records[static_cast<std::size_t>(r) + 1];
      if (first.larger != second.larger)
      {
        ++r;
        continue;
      }
      if (r + 2 < end && records[static_cast<std::size_t>(r) + 2].larger == first.larger)
        _manifold = 0;
      const int slot1 = std::abs(first.slot) - 1;
      const int slot2 = std::abs(second.slot) - 1;
      const int t1 = slot1 / 3 + 1;
      const int t2 = slot2 / 3 + 1;
      const bool sameSense = (first.slot > 0) == (second.slot > 0);
      _triangles.Place(t1).neighbours[slot1 % 3] = sameSense ? -t2 : t2;
      _triangles.Place(t2).neighbours[slot2 % 3] = sameSense ? -t1 : t1;
      r += 2;
    }
  }

  // Orientation of each connected part, breadth first from its first triangle.
  _closed = 1;
  int conflicts = 0;
  std::vector<unsigned char> visited(static_cast<std::size_t>(nbTriangles) + 1, 0);
  std::vector<int> queue;
  queue.reserve(static_cast<std::size_t>(nbTriangles));
  for (int start = 1; start <= nbTriangles; ++start)
  {
    if (visited[static_cast<std::size_t>(start)])
      continue;
    visited[static_cast<std::size_t>(start)] = 1;
    _triangles.Place(start).orientation = 1;
    queue.clear();
    queue.push_back(start);
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
      Triangle& triangle = _triangles.Place(queue[head]);
      for (int k = 0; k < 3; ++k)
      {
        int neighbour = triangle.neighbours[k];
        if (neighbour == 0)
        {
          _closed = 0;
          continue;
        }
        int required = triangle.orientation;
        if (neighbour < 0)
        {
          neighbour = -neighbour;
          triangle.neighbours[k] = neighbour;
          required = -required;
        }
        Triangle& other = _triangles.Place(neighbour);
        if (!visited[static_cast<std::size_t>(neighbour)])
        {
          visited[static_cast<std::size_t>(neighbour)] = 1;
          other.orientation = required;
          queue.push_back(neighbour);
        }
        else if (other.orientation != required)
          ++conflicts;
      }
    }
  }
  _orientable = conflicts == 0 ? 1 : 0;
  _upToDate = 1;
}

void KORCldPolygonGeoTOV::GetNeighbours(int iVertex, KORRawCollint& oTriangles) const
{
  oTriangles.RemoveAll();
  UpdateConnexities();
  const int nbTriangles = _triangles.Size();
  int first = 0;
  int position = 0;
  for (int t = 1; t <= nbTriangles && first == 0; ++t)
    if (IsLive(_triangles.Place(t)) && IsAVertexOf(iVertex, _triangles.Place(t), position))
      first = t;
  if (first == 0)
    return;
  oTriangles.Append(first);
  // Crosses, in iTriangle, the edge between the vertex and iOther; returns the triangle beyond (0 at
  // a free edge) and, in ioOther, the third vertex of that triangle.
  const auto cross = [&](int iTriangle, int iOther) {
    const Triangle& triangle = _triangles.Place(iTriangle);
    int edge = 0;
    int sense = 0;
    if (!IsAnEdgeOf(iVertex, iOther, triangle, edge, sense))
      return 0;
    return std::abs(triangle.neighbours[edge]);
  };
  const auto third = [&](int iTriangle, int iOther) {
    const Triangle& triangle = _triangles.Place(iTriangle);
    for (int k = 0; k < 3; ++k)
      if (triangle.vertices[k] != iVertex && triangle.vertices[k] != iOther)
        return triangle.vertices[k];
    return 0;
  };
  const Triangle& start = _triangles.Place(first);
  // One way: across the edge to the vertex before, then on, at most once round the mesh.
  int current = first;
  int other = start.vertices[Prev(position)];
  for (int step = 0; step < nbTriangles; ++step)
  {
    const int next = cross(current, other);
    if (next == 0)
      break;
    if (next == first)
      return;
    oTriangles.Append(next);
    other = third(next, other);
    current = next;
  }
  // The other way, from the edge to the vertex after, put in front.
  std::vector<int> before;
  current = first;
  other = start.vertices[Next(position)];
  for (int step = 0; step < nbTriangles; ++step)
  {
    const int next = cross(current, other);
    if (next == 0 || next == first)
      break;
    before.push_back(next);
    other = third(next, other);
    current = next;
  }
  if (before.empty())
    return;
  KORRawCollint fan;
  for (auto t = before.rbegin(); t != before.rend(); ++t)
    fan.Append(*t);
  for (int t : oTriangles)
    fan.Append(t);
  oTriangles = fan;
}

int KORCldPolygonGeoTOV::NextFreeEdge(int iTriangle, int iB, int iC, int& oFar) const
{
  const int nbTriangles = _triangles.Size();
  int current = iTriangle;
  int previous = iB;
  for (int step = 0; step <= nbTriangles; ++step)
  {
    const Triangle& triangle = _triangles.Place(current);
    int far = 0;
    for (int k = 0; k < 3; ++k)
      if (triangle.vertices[k] != previous && triangle.vertices[k] != iC)
        far = triangle.vertices[k];
    int edge = 0;
    int sense = 0;
    if (!IsAnEdgeOf(iC, far, triangle, edge, sense))
      return 0;
    const int neighbour = std::abs(triangle.neighbours[edge]);
    if (neighbour == 0)
    {
      oFar = far;
      return current;
    }
    if (neighbour == iTriangle)
      return 0;
    previous = far;
    current = neighbour;
  }
  return 0;
}

KORCldSetOfScans* KORCldPolygonGeoTOV::FreeEdges() const
{
  UpdateConnexities();
  KORGeoFactory* factory = GetFactory();
  auto* self = static_cast<KORCldGenEntity*>(GetInterface());
  KORCldSetOfScans* scans = factory->CreateCldSetOfScans(self);
  const int nbTriangles = _triangles.Size();
  std::vector<unsigned char> used(static_cast<std::size_t>(nbTriangles) + 1, 0);
  for (int t = 1; t <= nbTriangles; ++t)
  {
    const Triangle& triangle = _triangles.Place(t);
    if (used[static_cast<std::size_t>(t)] || !IsLive(triangle))
      continue;
    int startEdge = -1;
    for (int k = 0; k < 3 && startEdge < 0; ++k)
      if (triangle.neighbours[k] == 0)
        startEdge = k;
    if (startEdge < 0)
    {
      used[static_cast<std::size_t>(t)] = 1;
      continue;
    }
    const int startFrom = triangle.vertices[startEdge];
    const int startTo = triangle.vertices[Next(startEdge)];
    KORCldScan* scan = factory->CreateCldScan(self);
    scan->AddPoint(GetIndex(startFrom));
    int current = t;
    int from = startFrom;
    int to = startTo;
    // A chain has at most one edge per free edge of the mesh: 3 T steps end any walk.
    for (int step = 0; step < 3 * nbTriangles; ++step)
    {
      scan->AddPoint(GetIndex(to));
      used[static_cast<std::size_t>(current)] = 1;
      int far = 0;
      const int next = NextFreeEdge(current, from, to, far);
      if (next == 0 || (next == t && to == startFrom && far == startTo))
        break;
      current = next;
      from = to;
      to = far;
    }
    scan->SetClosed(1);
    scan->EndOfModification();
    scan->SetAsFreeEdge(1);
    scans->AddScan(scan);
  }
  scans->EndOfModification();
  return scans;
}
