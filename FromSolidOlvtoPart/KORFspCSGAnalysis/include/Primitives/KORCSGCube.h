#ifndef KORCSGCube_h
#define KORCSGCube_h

#include "KORCSGExtrusion.h"

// A legacy box: centre, three edge directions and lengths, and a wall thickness. Its sketch is the
// face at -L1/2 along the first direction, padded by L1 along it; a box with walls migrates a second
// sketch, the inner or outer box, with the opposite polarity.
class KORCSGCube : public KORCSGExtrusion
{
  KORDeclareClass

public:
  KORCSGCube(int iJele, KORCSGSolid* iSolid);
  ~KORCSGCube() override;

  // One domain of four lines.
  void InitInternalValues() override;
  // Faces 1 to 6 of the first feature, 7 to 12 of the second: 1 top, 4 bottom, 2, 3, 5, 6 the sides
  // swept by sketch lines 3, 2, 1, 4.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  // (L1 + 2 ThkL) times the scale of the positioning, and 0; after CreateSketch of the same sketch.
  void GetOffset(double& oEnd, double& oStart) override;
  KORISketch_var CreateSketch(int iSketchNumber) override;
  // 1 for a box with walls.
  int SeveralSketchNeeded() override;

  double GetThicknessOffset() const { return ThkL; }

private:
  double ThkL = 0.0;
};

#endif
