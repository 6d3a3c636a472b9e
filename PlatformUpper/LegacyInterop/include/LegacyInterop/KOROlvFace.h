#ifndef KOROlvFace_h
#define KOROlvFace_h

#include "KORBRepObject.h"
#include "KORBaseUnknown_var.h"
#include "KORFace.h"

// A legacy face element ("KOR_6_1") served as a topological face: its surface is its first parent
// (a legacy surface served in place), its orientation 1. It lies in no body; its identifier is the
// B-rep kind and the element's number. Made for each query of KORFace on the element, it holds the
// element's object.
class KOROlvFace : public KORBRepObject<KORFace>
{
  KORDeclareClass

public:
  explicit KOROlvFace(KORBaseUnknown* iElementObject);
  ~KOROlvFace() override;

  short GetDimension() const override { return 2; }
  KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody*) const override { return nullptr; }
  // The box of its surface; empty when the surface cannot be read.
  void GetBoundingBox(KORMathBox& oBox) const override;
  short GetOrientation() const override { return 1; }
  // The first parent asked for KORSurface; null for an erased face or a parent that is no surface.
  KORSurface* GetSupportSurface(const KORBody* iBody) const override;
  // The point of its surface at the middle of the surface's limits.
  int GetPointOnFace(KORMathPoint& oPoint) const override;

  // Registers the face on "KOR_6_1" (done at load; answers 1).
  static int Register();

private:
  KORBaseUnknown_var _element;
};

#endif
