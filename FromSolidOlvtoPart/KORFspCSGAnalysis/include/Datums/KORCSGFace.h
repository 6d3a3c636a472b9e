#ifndef KORCSGFace_h
#define KORCSGFace_h

#include "KORCSGExternalDatum.h"

// A legacy face pasted as a datum; its own class lets the operations tell it apart.
class KORCSGFace : public KORCSGExternalDatum
{
  KORDeclareClass

public:
  KORCSGFace(int iJele, KORCSGSolid* iSolid);
  KORCSGFace(int iJele, KORCSGSolid* iSolid, int iElement);
  ~KORCSGFace() override;
};

#endif
