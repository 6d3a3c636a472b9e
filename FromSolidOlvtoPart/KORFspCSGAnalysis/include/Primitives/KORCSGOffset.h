#ifndef KORCSGOffset_h
#define KORCSGOffset_h

#include "KORCSGComplex.h"

// 1 when the legacy offset primitive at iJele stands on exactly one surface.
int KORCSGOffsetSpec(KORCSGSolid* iSolid, int iJele);

// A legacy offset primitive: the solid between two offsets of its surface, rebuilt as a thick surface
// on the surface pasted as a datum.
class KORCSGOffset : public KORCSGComplex
{
  KORDeclareClass

public:
  KORCSGOffset(int iJele, KORCSGSolid* iSolid);
  ~KORCSGOffset() override;

  // Reads the two offsets; a refused or non-finite one raises "Impossible".
  void InitInternalValues() override;
  int Migre(int iPolarity) override;
  // Offset faces (itysur 21): side 1 past the surface's face count, else side 2; other faces after
  // the surface's faces.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  virtual void GetOffsets(double& oFirst, double& oSecond);

private:
  double _firstOffset = 0.0;
  double _secondOffset = 0.0;
};

#endif
