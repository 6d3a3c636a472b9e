#ifndef KORCSGRedge_h
#define KORCSGRedge_h

#include "KORCSGPath.h"

#include <vector>

// A rolling-edge path: the edge where its two supports meet, bounded by its limits when the
// orientation asks for them. It also counts the legacy edges its supports share.
class KORCSGRedge : public KORCSGPath
{
public:
  KORCSGRedge(int iJele, KORCSGSolid* iSolid, int iOwnerJfc);

  // The edge feature; null, with the report KO, when it cannot be made.
  KORIMfBRepFeature_var Migre(KORCSGExpression* iExpr, int iOrientation) override;
  // The legacy edges the faces of the two supports share in the solid's B-rep that covers iExpr's
  // primitives (iForbidden: the element that B-rep must not stand for, 0 for none); 0 without two
  // supports, on a solid that is not smart, or without such a B-rep. Bad legacy data raises "Impossible".
  virtual int OnlyAppuis(KORCSGExpression* iExpr, int iForbidden);
  // The edges of face iFace2 (each counted as often as its steps list it) lying on face iFace1.
  virtual int GetNbCrvIntersection(int iFace1, int iFace2);

private:
  // The faces of the first face record of relation (iPrimitive, iRelation) of each support.
  void FindSupportFaces(int iBody, const int iPrimitive[2], const int iRelation[2]);

  // Work lists kept between calls.
  std::vector<int> _faces[2];
  std::vector<int> _elements;
  std::vector<int> _chain;
};

#endif
