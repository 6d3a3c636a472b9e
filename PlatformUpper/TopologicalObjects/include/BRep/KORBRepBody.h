#ifndef KORBRepBody_h
#define KORBRepBody_h

#include "KORBRepCurve.h"
#include "KORBRepFactory.h"
#include "KORBRepObject.h"
#include "KORBRepSurface.h"
#include "KORListPtrKORCell.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class KORBody;
class KORBRepEdge;
class KORBRepFace;
class KORBRepShell;
class KORBRepVertex;
class KORBRepVolume;
class KORBRepWire;
class KORCell;
class KORDomain;
class KORMathPoint;

// A body of the B-rep: its cells (volumes, faces, edges, vertices) and domains (shells, wires; the
// loops belong to the faces). A geometry with a persistent tag; served as KORBody by query.
// The body holds one reference on each of its cells; a cell an operation removes, or every cell when
// the body ends, reports itself null from then on and no longer answers its neighbours.
class KORBRepBody : public KORBRepObject<KORGeometry>
{
  KORDeclareClass

public:
  explicit KORBRepBody(const KORBRepFactory& iFactory);
  ~KORBRepBody() override;

  void GetBoundingBox(KORMathBox& oBox) const override;
  const char* GetLateType() const override { return "KORMKBody"; }
  // When only its linked extensions still hold the body, they are given back first, so that it ends.
  ULONG Release() override;

  // The links of extensions of the body or of a B-rep cell behind a handle; null for anything else.
  static KORBRepExtensionLinks* ExtensionLinksOf(const KORBaseUnknown* iObject);

  // The B-rep body behind a handle of any of its interfaces; null for anything else.
  static KORBRepBody* From(const KORBaseUnknown* iObject);
  // The B-rep cell behind a handle (the cell itself, or a KOREdge or KORVertex of it); null otherwise.
  static KORCell* CellFrom(const KORBaseUnknown* iObject);
  static KORBRepFace* FaceFrom(const KORBaseUnknown* iObject);
  static KORBRepEdge* EdgeFrom(const KORBaseUnknown* iObject);
  static KORBRepVertex* VertexFrom(const KORBaseUnknown* iObject);
  // The body a B-rep cell belongs to; null for a removed cell or anything else.
  static KORBRepBody* BodyOf(const KORBaseUnknown* iObject);

  // KORBody, through its interface.
  long GetNumberOfDomains() const;
  KORDomain* GetDomain(long iNumber) const;

  KORBRepFactory& GetFactory() { return _factory; }
  const KORBRepFactory& GetFactory() const { return _factory; }
  const std::vector<KORBRepVolume*>& GetVolumes() const { return _volumes; }
  const std::vector<KORBRepFace*>& GetFaces() const { return _faces; }
  const std::vector<KORBRepEdge*>& GetEdges() const { return _edges; }
  const std::vector<KORBRepVertex*>& GetVertices() const { return _vertices; }
  int GetNumberOfShells() const { return static_cast<int>(_shells.size()); }
  KORBRepShell* GetShell(int iIndex) const { return _shells[static_cast<size_t>(iIndex)].get(); }
  int GetNumberOfWires() const { return static_cast<int>(_wires.size()); }
  KORBRepWire* GetWire(int iIndex) const { return _wires[static_cast<size_t>(iIndex)].get(); }
  // Every cell: volumes, faces, edges, vertices, each by persistent tag.
  void GetCells(KORListPtrKORCell& oCells) const;
  int Contains(const KORCell* iCell) const;

  // The cells of the next higher dimension a cell bounds here, once per use, with its orientation in
  // each: a vertex in its edges (-1 start, 1 end), an edge in its faces (its orientation in the loop),
  // a face in its volume (its orientation in the shell). Empty for a cell not in the body.
  const std::vector<std::pair<KORCell*, short>>& GetUpward(const KORCell* iCell) const;
  // The edge two faces share (the first by tag), null when none.
  KORBRepEdge* FindEdgeBetween(const KORBRepFace* iFirst, const KORBRepFace* iSecond) const;
  // The face's orientation in its shell; 0 when it is not in the body.
  short GetFaceOrientationInShell(const KORBRepFace* iFace) const;

  // Construction, used by the makers and the operations: each new cell gets the next tag.
  KORBRepVertex* CreateVertex(const KORMathPoint& iPoint);
  KORBRepEdge* CreateEdge(KORBRepVertex* iStart, KORBRepVertex* iEnd, const KORBRepCurve& iCurve);
  KORBRepFace* CreateFace(const KORBRepSurface& iSurface, short iOrientation);
  KORBRepVolume* CreateVolume();
  KORBRepShell* CreateShell();
  KORBRepWire* CreateWire(std::vector<std::pair<KORBRepEdge*, short>> iEdges);
  // Takes a cell out of the body (and out of its shell); it reports itself null from then on.
  void Remove(KORCell* iCell);
  void RemoveShell(KORBRepShell* iShell);
  // To be called after a change of loops or shells.
  void TopologyChanged() { _upwardValid = false; }

private:
  // Bodies read back keep the tags they were saved with.
  friend class KORBRepBodySectionBuilder;
  KORBRepBody(const KORBRepFactory& iFactory, unsigned long iTag);

  void BuildUpward() const;
  std::vector<std::pair<KORCell*, short>>& UpwardOf(const KORCell* iCell) const;
  template <class Cell>
  Cell* Adopt(Cell* iCell, std::vector<Cell*>& ioCells);

  KORBRepFactory _factory;
  std::vector<KORBRepVolume*> _volumes;
  std::vector<KORBRepFace*> _faces;
  std::vector<KORBRepEdge*> _edges;
  std::vector<KORBRepVertex*> _vertices;
  std::vector<std::unique_ptr<KORBRepShell>> _shells;
  std::vector<std::unique_ptr<KORBRepWire>> _wires;
  mutable bool _upwardValid = false;
  // The upward lists, found through a flat index by persistent tag less _upwardBase (the cell checked by
  // pointer: a cell whose tag another holds, or out of range, goes to the map).
  struct UpwardSlot
  {
    const KORCell* cell = nullptr;
    size_t list = 0;
  };
  mutable std::vector<std::vector<std::pair<KORCell*, short>>> _upwardLists;
  mutable std::vector<UpwardSlot> _upwardIndex;
  mutable unsigned long _upwardBase = 0;
  mutable std::unordered_map<const KORCell*, size_t> _upwardOthers;
};

#endif
