#ifndef KORCSGSkin_h
#define KORCSGSkin_h

#include "KORCSGExternalDatum.h"

// A legacy skin (a set of faces) pasted as a datum. A skin with external links whose elements are not
// known otherwise stands for the items of its support set.
class KORCSGSkin : public KORCSGExternalDatum
{
  KORDeclareClass

public:
  // A support that cannot be read raises "Impossible".
  KORCSGSkin(int iJele, KORCSGSolid* iSolid);
  KORCSGSkin(int iJele, KORCSGSolid* iSolid, int iElement);
  ~KORCSGSkin() override;
};

#endif
