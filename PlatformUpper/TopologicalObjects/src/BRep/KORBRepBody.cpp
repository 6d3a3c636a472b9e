#include "KORBRepBody.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORBody.h"
#include "KORCell.h"
#include "TIE_KORBody.h"
#include "TIE_KORILinkableObject.h"

#include <algorithm>

KORImplementClass(KORBRepBody, Implementation, KORGeometry, TopologicalObjects)
KORImplementTIE(KORBody, KORBRepBody)
KORImplementTIE(KORILinkableObject, KORBRepBody)

namespace
{
template <class Cell>
void KORBRepEndCells(std::vector<Cell*>& ioCells)
{
  for (Cell* cell : ioCells)
  {
    cell->MarkRemoved();
    cell->Release();
  }
  ioCells.clear();
}

template <class Cell>
bool KORBRepTakeOut(std::vector<Cell*>& ioCells, const KORCell* iCell)
{
  const auto found = std::find(ioCells.begin(), ioCells.end(), iCell);
  if (found == ioCells.end())
    return false;
  Cell* cell = *found;
  ioCells.erase(found);
  cell->MarkRemoved();
  cell->Release();
  return true;
}
} // namespace

KORBRepBody::KORBRepBody(const KORBRepFactory& iFactory) : KORBRepObject(KORBRepFactory(iFactory).NextTag()), _factory(iFactory) {}

KORBRepBody::KORBRepBody(const KORBRepFactory& iFactory, unsigned long iTag) : KORBRepObject(iTag), _factory(iFactory) {}

KORBRepBody::~KORBRepBody()
{
  // Faces first: they hold the loops that name the edges.
  KORBRepEndCells(_faces);
  KORBRepEndCells(_volumes);
  KORBRepEndCells(_edges);
  KORBRepEndCells(_vertices);
}

KORBRepBody* KORBRepBody::From(const KORBaseUnknown* iObject)
{
  if (!iObject)
    return nullptr;
  KORBaseUnknown* implementation = iObject->GetImpl(0);
  if (!implementation || implementation->GetMetaObject() != MetaObject())
    return nullptr;
  return static_cast<KORBRepBody*>(implementation);
}

KORCell* KORBRepBody::CellFrom(const KORBaseUnknown* iObject)
{
  if (!iObject)
    return nullptr;
  KORBaseUnknown* implementation = iObject->GetImpl(0);
  if (!implementation)
    return nullptr;
  const KORMetaClass* meta = implementation->GetMetaObject();
  if (meta == KORBRepVertex::MetaObject())
    return static_cast<KORBRepVertex*>(implementation);
  if (meta == KORBRepEdge::MetaObject())
    return static_cast<KORBRepEdge*>(implementation);
  if (meta == KORBRepFace::MetaObject())
    return static_cast<KORBRepFace*>(implementation);
  if (meta == KORBRepVolume::MetaObject())
    return static_cast<KORBRepVolume*>(implementation);
  return nullptr;
}

namespace
{
// The object's implementation when it is a cell of that kind: one look at its class, as the border
// and vertex services ask it per edge.
template <class Cell>
Cell* KORBRepCellOfKind(const KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  return implementation && implementation->GetMetaObject() == Cell::MetaObject() ? static_cast<Cell*>(implementation)
                                                                                 : nullptr;
}
} // namespace

ULONG KORBRepBody::Release()
{
  KORBRepExtensionLinks& links = GetExtensionLinks();
  if (links.GetCount() && GetOwnCount() == static_cast<uint32_t>(links.GetCount()) + 1)
  {
    // Held once more for the links' own releases.
    AddRef();
    links.Drop();
    KORBRepObject::Release();
  }
  return KORBRepObject::Release();
}

KORBRepExtensionLinks* KORBRepBody::ExtensionLinksOf(const KORBaseUnknown* iObject)
{
  // One look at the implementation's class: the body store asks it per cell.
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation)
    return nullptr;
  const KORMetaClass* meta = implementation->GetMetaObject();
  if (meta == MetaObject())
    return &static_cast<KORBRepBody*>(implementation)->GetExtensionLinks();
  if (meta == KORBRepFace::MetaObject())
    return &static_cast<KORBRepFace*>(implementation)->GetExtensionLinks();
  if (meta == KORBRepEdge::MetaObject())
    return &static_cast<KORBRepEdge*>(implementation)->GetExtensionLinks();
  if (meta == KORBRepVertex::MetaObject())
    return &static_cast<KORBRepVertex*>(implementation)->GetExtensionLinks();
  return nullptr;
}

KORBRepFace* KORBRepBody::FaceFrom(const KORBaseUnknown* iObject) { return KORBRepCellOfKind<KORBRepFace>(iObject); }

KORBRepEdge* KORBRepBody::EdgeFrom(const KORBaseUnknown* iObject) { return KORBRepCellOfKind<KORBRepEdge>(iObject); }

KORBRepVertex* KORBRepBody::VertexFrom(const KORBaseUnknown* iObject)
{
  return KORBRepCellOfKind<KORBRepVertex>(iObject);
}

void KORBRepBody::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  for (const KORBRepVertex* vertex : _vertices)
    oBox.AddInside(vertex->GetPoint());
  for (const KORBRepEdge* edge : _edges)
    oBox.AddInside(edge->GetBox());
}

long KORBRepBody::GetNumberOfDomains() const { return static_cast<long>(_shells.size() + _wires.size()); }

KORDomain* KORBRepBody::GetDomain(long iNumber) const
{
  if (iNumber < 1 || iNumber > GetNumberOfDomains())
    return nullptr;
  const auto index = static_cast<size_t>(iNumber - 1);
  if (index < _shells.size())
    return _shells[index].get();
  return _wires[index - _shells.size()].get();
}

void KORBRepBody::GetCells(KORListPtrKORCell& oCells) const
{
  for (KORBRepVolume* volume : _volumes)
    oCells.Append(volume);
  for (KORBRepFace* face : _faces)
    oCells.Append(face);
  for (KORBRepEdge* edge : _edges)
    oCells.Append(edge);
  for (KORBRepVertex* vertex : _vertices)
    oCells.Append(vertex);
}

KORBRepBody* KORBRepBody::BodyOf(const KORBaseUnknown* iObject)
{
  KORCell* cell = CellFrom(iObject);
  if (!cell)
    return nullptr;
  const KORMetaClass* meta = cell->GetMetaObject();
  if (meta == KORBRepVertex::MetaObject())
    return static_cast<KORBRepVertex*>(cell)->GetBody();
  if (meta == KORBRepEdge::MetaObject())
    return static_cast<KORBRepEdge*>(cell)->GetBody();
  if (meta == KORBRepFace::MetaObject())
    return static_cast<KORBRepFace*>(cell)->GetBody();
  return static_cast<KORBRepVolume*>(cell)->GetBody();
}

int KORBRepBody::Contains(const KORCell* iCell) const { return iCell && BodyOf(iCell) == this ? 1 : 0; }

const std::vector<std::pair<KORCell*, short>>& KORBRepBody::GetUpward(const KORCell* iCell) const
{
  static const std::vector<std::pair<KORCell*, short>> none;
  if (!iCell)
    return none;
  if (!_upwardValid)
    BuildUpward();
  const unsigned long slot = iCell->GetPersistentTag() - _upwardBase;
  if (slot < _upwardIndex.size() && _upwardIndex[slot].cell == iCell)
    return _upwardLists[_upwardIndex[slot].list];
  if (_upwardOthers.empty())
    return none;
  const auto found = _upwardOthers.find(iCell);
  return found == _upwardOthers.end() ? none : _upwardLists[found->second];
}

std::vector<std::pair<KORCell*, short>>& KORBRepBody::UpwardOf(const KORCell* iCell) const
{
  const unsigned long slot = iCell->GetPersistentTag() - _upwardBase;
  if (slot < _upwardIndex.size())
  {
    UpwardSlot& entry = _upwardIndex[slot];
    if (entry.cell == iCell)
      return _upwardLists[entry.list];
    if (!entry.cell)
    {
      entry = {iCell, _upwardLists.size()};
      return _upwardLists.emplace_back();
    }
  }
  const auto [found, added] = _upwardOthers.try_emplace(iCell, _upwardLists.size());
  if (added)
    _upwardLists.emplace_back();
  return _upwardLists[found->second];
}

void KORBRepBody::BuildUpward() const
{
  _upwardLists.clear();
  _upwardIndex.clear();
  _upwardOthers.clear();
  // The index spans the tags of the body's own cells; a sparse range is not indexed.
  unsigned long low = ~0UL, high = 0;
  size_t count = 0;
  const auto span = [&](const auto& iCells) {
    for (const auto* cell : iCells)
    {
      low = std::min(low, cell->GetPersistentTag());
      high = std::max(high, cell->GetPersistentTag());
    }
    count += iCells.size();
  };
  span(_vertices);
  span(_edges);
  span(_faces);
  span(_volumes);
  _upwardBase = count ? low : 0;
  if (count && high - low < 4 * count + 1024)
    _upwardIndex.resize(high - low + 1);
  _upwardLists.reserve(count);
  for (KORBRepVertex* vertex : _vertices)
    UpwardOf(vertex);
  for (KORBRepEdge* edge : _edges)
  {
    UpwardOf(edge);
    if (KORBRepVertex* start = edge->GetBRepVertex(1))
      UpwardOf(start).emplace_back(edge, -1);
    if (KORBRepVertex* end = edge->GetBRepVertex(-1))
      UpwardOf(end).emplace_back(edge, 1);
  }
  for (KORBRepFace* face : _faces)
  {
    UpwardOf(face);
    for (int i = 0; i < face->GetNumberOfLoops(); ++i)
    {
      for (const auto& [edge, orientation] : face->GetLoop(i)->GetEdges())
        UpwardOf(edge).emplace_back(face, orientation);
    }
  }
  for (KORBRepVolume* volume : _volumes)
    UpwardOf(volume);
  for (const auto& shell : _shells)
  {
    if (!shell->GetVolume())
      continue;
    for (const auto& [face, orientation] : shell->GetFaces())
      UpwardOf(face).emplace_back(shell->GetVolume(), orientation);
  }
  _upwardValid = true;
}

KORBRepEdge* KORBRepBody::FindEdgeBetween(const KORBRepFace* iFirst, const KORBRepFace* iSecond) const
{
  for (KORBRepEdge* edge : _edges)
  {
    bool first = false;
    bool second = false;
    for (const auto& [face, orientation] : GetUpward(edge))
    {
      first = first || face == iFirst;
      second = second || face == iSecond;
    }
    if (first && second)
      return edge;
  }
  return nullptr;
}

short KORBRepBody::GetFaceOrientationInShell(const KORBRepFace* iFace) const
{
  if (!iFace || iFace->GetBody() != this || !iFace->GetShell())
    return 0;
  for (const auto& [face, orientation] : iFace->GetShell()->GetFaces())
  {
    if (face == iFace)
      return orientation;
  }
  return 0;
}

template <class Cell>
Cell* KORBRepBody::Adopt(Cell* iCell, std::vector<Cell*>& ioCells)
{
  iCell->SetBody(this);
  ioCells.push_back(iCell);
  _upwardValid = false;
  return iCell;
}

KORBRepVertex* KORBRepBody::CreateVertex(const KORMathPoint& iPoint)
{
  return Adopt(new KORBRepVertex(_factory.NextTag(), iPoint), _vertices);
}

KORBRepEdge* KORBRepBody::CreateEdge(KORBRepVertex* iStart, KORBRepVertex* iEnd, const KORBRepCurve& iCurve)
{
  return Adopt(new KORBRepEdge(_factory.NextTag(), iStart, iEnd, iCurve), _edges);
}

KORBRepFace* KORBRepBody::CreateFace(const KORBRepSurface& iSurface, short iOrientation)
{
  return Adopt(new KORBRepFace(_factory.NextTag(), iSurface, iOrientation), _faces);
}

KORBRepVolume* KORBRepBody::CreateVolume() { return Adopt(new KORBRepVolume(_factory.NextTag()), _volumes); }

KORBRepShell* KORBRepBody::CreateShell()
{
  _shells.push_back(std::make_unique<KORBRepShell>());
  _upwardValid = false;
  return _shells.back().get();
}

KORBRepWire* KORBRepBody::CreateWire(std::vector<std::pair<KORBRepEdge*, short>> iEdges)
{
  _wires.push_back(std::make_unique<KORBRepWire>(std::move(iEdges)));
  _upwardValid = false;
  return _wires.back().get();
}

void KORBRepBody::Remove(KORCell* iCell)
{
  if (!iCell)
    return;
  if (KORBRepFace* face = FaceFrom(iCell); face && face->GetShell())
    std::erase_if(face->GetShell()->Faces(), [face](const auto& iEntry) { return iEntry.first == face; });
  _upwardValid = false;
  if (KORBRepTakeOut(_faces, iCell) || KORBRepTakeOut(_edges, iCell) || KORBRepTakeOut(_vertices, iCell))
    return;
  if (const auto found = std::find(_volumes.begin(), _volumes.end(), iCell); found != _volumes.end())
  {
    for (const auto& shell : _shells)
    {
      if (shell->GetVolume() == *found)
        shell->SetVolume(nullptr);
    }
    KORBRepTakeOut(_volumes, iCell);
  }
}

void KORBRepBody::RemoveShell(KORBRepShell* iShell)
{
  std::erase_if(_shells, [iShell](const auto& iOwned) { return iOwned.get() == iShell; });
  _upwardValid = false;
}
