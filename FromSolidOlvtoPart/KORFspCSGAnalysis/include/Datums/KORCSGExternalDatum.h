#ifndef KORCSGExternalDatum_h
#define KORCSGExternalDatum_h

#include "KORCSGDatum.h"

// A primitive whose geometry is one legacy element (or, on a smart solid, the solid's own B-rep of
// the node), pasted into the part as a datum. Every construction counts one result on the solid.
class KORCSGExternalDatum : public KORCSGDatum
{
  KORDeclareClass

public:
  // The element is the primitive's single parent, or the solid's B-rep of the node when the node moves
  // or has external links; a parent count other than 1 when the parent is needed raises "Impossible".
  KORCSGExternalDatum(int iJele, KORCSGSolid* iSolid);
  // For the limits of an until operation: the element given.
  KORCSGExternalDatum(int iJele, KORCSGSolid* iSolid, int iElement);
  // A datum of one element for the node at iJele.
  KORCSGExternalDatum(int iJele, int iElement, KORCSGSolid* iSolid);
  ~KORCSGExternalDatum() override;

  // 1 when a datum was made; 0 without an element or when the paste made nothing.
  int Migre(int iPolarity) override;
  // 0, or 2 when the element's geometry fails its check or there is no element.
  int Check(int iMode) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
};

#endif
