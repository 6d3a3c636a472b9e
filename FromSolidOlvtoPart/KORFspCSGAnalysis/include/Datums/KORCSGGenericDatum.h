#ifndef KORCSGGenericDatum_h
#define KORCSGGenericDatum_h

#include "KORCSGDatum.h"

// The fallback of a primitive that cannot be rebuilt as a feature: the solid's B-rep elements of the
// node (on a smart solid) pasted as datums and assembled into one body.
class KORCSGGenericDatum : public KORCSGDatum
{
  KORDeclareClass

public:
  KORCSGGenericDatum(int iJele, KORCSGSolid* iSolid);
  ~KORCSGGenericDatum() override;

  // 1 when every element was pasted and assembled; 0 without elements or as soon as a paste or an
  // assembly makes nothing (what was made before stays on the node).
  int Migre(int iPolarity) override;
  // 0, or 2 at the first element whose geometry fails its check, or without elements.
  int Check(int iMode) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
};

#endif
