#ifndef KORCSGSurface_h
#define KORCSGSurface_h

#include "KORCSGExternalDatum.h"

// A legacy surface pasted as a datum (the tool of a split or the limit of an until); its own class
// lets the operations tell it apart.
class KORCSGSurface : public KORCSGExternalDatum
{
  KORDeclareClass

public:
  KORCSGSurface(int iJele, KORCSGSolid* iSolid);
  // For an until node at iJele limited by the surface iElement.
  KORCSGSurface(int iJele, KORCSGSolid* iSolid, int iElement);
  ~KORCSGSurface() override;
};

#endif
