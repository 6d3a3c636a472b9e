#ifndef KORCSGCone_h
#define KORCSGCone_h

#include "KORCSGRevol.h"

// A legacy cone (or truncated cone): base centre and radius, top centre and radius. Its profile is
// the half section on one side of the axis: base radius, slant side, top radius, closed by the axis.
class KORCSGCone : public KORCSGRevol
{
  KORDeclareClass

public:
  KORCSGCone(int iJele, KORCSGSolid* iSolid);
  ~KORCSGCone() override;

  // Caps (itysur 10) by the first or last profile line, the slant face by the one before the last.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  // The one profile (1); null for any other.
  KORISketch_var CreateSketch(int iProfile) override;

  // The lines of the last profile drawn: 3 for a truncated cone, 2 for a cone with an apex.
  int GetContourLineCount() const { return _contourLineCount; }

private:
  int _contourLineCount = 0;
};

#endif
