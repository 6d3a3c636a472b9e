#ifndef KORCSGClose_h
#define KORCSGClose_h

#include "KORCSGComplex.h"

// 1 when the legacy close primitive at iJele can be rebuilt as the solid bounded by its single parent:
// a closed surface or a skin. Raises "Impossible" when the surface's closure cannot be read.
int KORCSGCloseSpec(KORCSGSolid* iSolid, int iJele);

// A legacy close primitive: its surface, pasted as a datum, made into a solid.
class KORCSGClose : public KORCSGComplex
{
  KORDeclareClass

public:
  KORCSGClose(int iJele, KORCSGSolid* iSolid);
  ~KORCSGClose() override;

  int Migre(int iPolarity) override;
  // Faces of the surface itself (itysur 21, numbers up to the surface's face count) by the datum's
  // sub-element; any other face over the sub-element after them.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
};

#endif
