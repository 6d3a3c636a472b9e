#ifndef KORCSGComplex_h
#define KORCSGComplex_h

#include "KORCSGPrimitive.h"

class KORCSGExternalDatum;

// A primitive built on another legacy surface (its single parent): the surface comes into the part as
// a datum that the primitive's own feature is then made from. No operation applies inside it.
class KORCSGComplex : public KORCSGPrimitive
{
  KORDeclareClass

public:
  KORCSGComplex(int iJele, KORCSGSolid* iSolid);
  ~KORCSGComplex() override;

  int SupportOperation() override { return 0; }

  // The datum node of the surface once migrated; null before.
  KORCSGExternalDatum* GetSurfaceNode() const { return _surface; }

protected:
  // The single parent of the element; any other parent count raises "Impossible".
  int GetSingleParent();
  // The faces of the parent: those of a skin, else 1; none raises "Impossible".
  int GetParentFaceCount();
  // Migrates the parent as a datum of this node and makes the part's tool of before current again:
  // the datum's migration answer.
  int MigreSurface(int iPolarity);
  // The face label of the node's feature over sub-element iSubElement of the surface datum.
  KORUnicodeString BuildFaceLabel(int iSubElement, const KORUnicodeString& iText);

private:
  KORCSGExternalDatum* _surface = nullptr;
};

#endif
