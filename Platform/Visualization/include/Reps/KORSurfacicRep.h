#ifndef KORSurfacicRep_h
#define KORSurfacicRep_h

#include "KORGraphicAttributeSet.h"
#include "KORRep.h"

#include <memory>
#include <vector>

class KORBodyIdentificators;
class KORGraphicPrimitive;
struct KORLodMesh;

// The shaded representation of a body or a surface: face meshes, elements of ten types (0 boundary
// edges, 1 internal sharp edges, 2 internal smooth edges, 3 end points, 4 sharp points, 5 smooth
// points, 6 surfacic points, 7 free points, 8 free edges, 9 planes), groups of isoparametric polylines
// and levels of detail. Each face, element and group added gets the next sub-element number (from 0),
// which is what a pick through it reports. Every primitive added is taken over with the caller's
// reference and released with the representation; every attribute set passed by pointer and every
// array of polylines passed to AddGeomIso (allocated with new[]) belong to the representation from then
// on. Elements without a set of their own use the shared set of their type.
class KORSurfacicRep final : public KORRep
{
public:
  static constexpr int ElementTypeCount = 10;

  KORSurfacicRep();
  ~KORSurfacicRep() override;

  // Nothing is added (and what was passed is freed) for a null primitive.
  void AddGeomFace(KORGraphicPrimitive* iFace, KORGraphicAttributeSet* iSet);
  void AddGeomElt(int iType, KORGraphicPrimitive* iElement, KORGraphicAttributeSet* iSet);
  void AddGeomIso(KORGraphicPrimitive** iLines, KORGraphicAttributeSet* iSet, int iCount);
  void AddLOD(KORGraphicPrimitive* iFace, KORGraphicAttributeSet* iSet, float iSag);

  void SetGeomEltAttribut(int iType, const KORGraphicAttributeSet& iSet);
  // The shared set of a type, whether elements of it are held or not; null for a type out of range.
  const KORGraphicAttributeSet* GetGeomEltSharedAttribut(int iType) const
  {
    return iType >= 0 && iType < ElementTypeCount ? &_shared[iType] : nullptr;
  }
  // The element's own set, else its type's shared set; null for a type or index out of range.
  KORGraphicAttributeSet* GeomEltAttribut(int iType, int iIndex);
  // Puts iNew (taken over) in the place of element iIndex of type iType and releases the old one;
  // false, with iNew released, out of range.
  bool ReplaceGeomElt(int iType, KORGraphicPrimitive* iNew, int iIndex);

  int GetGeomEltCount(int iType) const;
  KORGraphicPrimitive* GetGeomElt(int iType, int iIndex) const;
  int GetFaceCount() const { return static_cast<int>(_faces.size()); }
  KORGraphicPrimitive* GetFace(int iIndex) const;
  KORGraphicAttributeSet* GetFaceAttribut(int iIndex);
  int GetIsoGroupCount() const { return static_cast<int>(_isos.size()); }
  int GetIsoLineCount(int iGroup) const;
  KORGraphicPrimitive* GetIsoLine(int iGroup, int iLine) const;
  KORGraphicAttributeSet* GetIsoAttribut(int iGroup);
  int GetLodCount() const { return static_cast<int>(_lods.size()); }
  KORGraphicPrimitive* GetLod(int iIndex) const;
  KORGraphicAttributeSet* GetLodAttribut(int iIndex);
  float GetLodSag(int iIndex) const;

  // The representation's own attribute set.
  KORGraphicAttributeSet& GetGraphicAttributeSet() { return _ownSet; }
  // The attribute set that stands for the representation: its first face's, else its own.
  const KORGraphicAttributeSet& DominantAttribute() const;
  void SetGeomSag(float iSag) { _sag = iSag; }
  float GetGeomSag() const { return _sag; }
  // The table of the cells shown (not owned).
  void SetIdentificators(KORBodyIdentificators* iTable) { _identificators = iTable; }
  KORBodyIdentificators* GetIdentificators() const { return _identificators; }

  // All face meshes merged into one set of arrays (offsets moved past the earlier faces' vertices; a
  // single normal is repeated for each point of its face); false, with oMesh emptied, without faces.
  bool GroupFaces(KORLodMesh& oMesh) const;

  int GetGraphicPrimitiveCount() const override;
  const KORGraphicPrimitive* GetGraphicPrimitive(int iIndex) const override;
  const KORGraphicAttributeSet* GetGraphicPrimitiveAttribut(int iIndex) const override;
  int GetGraphicPrimitiveSubElement(int iIndex) const override;

private:
  struct Item
  {
    KORGraphicPrimitive* primitive = nullptr;
    std::unique_ptr<KORGraphicAttributeSet> set;
    int subElement = -1;
    float sag = 0.0f;
  };
  struct IsoGroup
  {
    std::vector<KORGraphicPrimitive*> lines;
    std::unique_ptr<KORGraphicAttributeSet> set;
    int subElement = -1;
  };
  struct Flat
  {
    const KORGraphicPrimitive* primitive;
    const KORGraphicAttributeSet* set;
    int subElement;
  };
  void Flatten() const;

  std::vector<Item> _faces;
  std::vector<Item> _elements[ElementTypeCount];
  KORGraphicAttributeSet _shared[ElementTypeCount];
  std::vector<IsoGroup> _isos;
  std::vector<Item> _lods;
  KORGraphicAttributeSet _ownSet;
  float _sag = 0.0f;
  int _nextSubElement = 0;
  KORBodyIdentificators* _identificators = nullptr;
  mutable std::vector<Flat> _flat;
  mutable bool _flatValid = false;
};

#endif
