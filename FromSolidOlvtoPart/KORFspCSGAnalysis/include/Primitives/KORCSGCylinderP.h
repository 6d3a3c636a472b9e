#ifndef KORCSGCylinderP_h
#define KORCSGCylinderP_h

#include "KORCSGExtrusion.h"

// A legacy cylinder: bottom and top centres, outer radius and inner radius (0 for a full cylinder).
// Its sketch holds one circle per domain on the bottom plane, padded up to the top.
class KORCSGCylinderP : public KORCSGExtrusion
{
  KORDeclareClass

public:
  KORCSGCylinderP(int iJele, KORCSGSolid* iSolid);
  ~KORCSGCylinderP() override;

  // Two domains for a tube, else one; one circle each. Keeps both centres.
  void InitInternalValues() override;
  // The extrusion's labels with the caps exchanged: the bottom is cap 1.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  // Unit vector from the bottom to the top centre, moved by the positioning.
  KORMathVector GetDirection() override;
  // The distance between the centres times the scale of the positioning, and 0.
  void GetOffset(double& oEnd, double& oStart) override;
  KORISketch_var CreateSketch(int iSketchNumber) override;

private:
  double _bottom[3] = {0.0, 0.0, 0.0};
  double _top[3] = {0.0, 0.0, 0.0};
};

#endif
