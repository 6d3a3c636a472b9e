#ifndef KORCSGVolume_h
#define KORCSGVolume_h

#include "KORCSGExternalDatum.h"

// A legacy volume pasted as a datum; its own class lets the operations tell it apart.
class KORCSGVolume : public KORCSGExternalDatum
{
  KORDeclareClass

public:
  KORCSGVolume(int iJele, KORCSGSolid* iSolid);
  ~KORCSGVolume() override;
};

#endif
