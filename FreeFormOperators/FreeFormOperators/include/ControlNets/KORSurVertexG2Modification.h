#ifndef KORSurVertexG2Modification_h
#define KORSurVertexG2Modification_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathGridOfVectors;
class KORNurbsSurface;

// Moves the control points of a NURBS surface in place by one displacement per control point while
// each border keeps its join: code -1 free (the border row moves like the interior), 0 G0 (the border
// row stays), 1 G1 (the tangent plane along the border stays), 2 G2 (also the normal curvature across
// the border). Borders are V-start P(i,1), V-end P(i,nV), U-start P(1,j), U-end P(nU,j).
class KORSurVertexG2Modification
{
public:
  virtual ~KORSurVertexG2Modification() = default;
  // Applies the field; a second call applies it again to the moved surface.
  virtual void Run() = 0;
  // Codes of the V-start, V-end, U-start and U-end borders; the border normals are taken again from
  // the surface as it is now.
  virtual void SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd) = 0;
  // Entry (i-1, j-1) displaces P(i, j); not owned; null leaves Run without effect. A grid that is not
  // nU x nV raises 0x20008.
  virtual void SetMovingField(const KORMathGridOfVectors* iField) = 0;
};

// The codes are those of the V-start, V-end, U-start and U-end borders. A null surface raises 0x20003,
// a code outside -1..2 or a field not of nU x nV entries 0x20008; BASIC runs at once.
KORSurVertexG2Modification* CreateSurVertexG2Modification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                          long iVStart, long iVEnd, long iUStart, long iUEnd,
                                                          const KORMathGridOfVectors* iField, KORSkillValue iSkill);
void Remove(KORSurVertexG2Modification*& ioOperator);

#endif
