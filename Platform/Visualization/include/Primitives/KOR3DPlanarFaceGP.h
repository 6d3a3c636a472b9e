#ifndef KOR3DPlanarFaceGP_h
#define KOR3DPlanarFaceGP_h

#include "KOR3DFaceGP.h"

// A mesh lying in one plane: the arrays of KOR3DFaceGP with one normal for the whole mesh.
class KOR3DPlanarFaceGP final : public KOR3DFaceGP
{
public:
  KOR3DPlanarFaceGP(const float* iVertices, int iVertexFloats, const float iNormal[3], const int* iTriangles,
                    int iTriangleCount, const int* iStrips, int iStripCount, const int* iStripCounts,
                    const int* iFans, int iFanCount, const int* iFanCounts, const float* iTextures, int iFlag1,
                    int iFlag2)
    : KOR3DFaceGP(iVertices, iVertexFloats, iNormal, 3, iTriangles, iTriangleCount, iStrips, iStripCount,
                  iStripCounts, iFans, iFanCount, iFanCounts, iTextures, iFlag1, iFlag2)
  {
  }
  Type GetType() const override { return Type::PlanarFace3D; }
};

#endif
