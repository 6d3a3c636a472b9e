#ifndef KOR3DEdgeGP_h
#define KOR3DEdgeGP_h

#include "KORGraphicPrimitive.h"

class KOR3DFaceGP;

// An edge drawn through the vertices of the meshes of its faces: n offsets (point number times 3) into
// the vertex array of the first face (of the second when the first is null). It holds a reference to
// each face given. Offsets outside that array give an edge without points.
class KOR3DEdgeGP final : public KORGraphicPrimitive
{
public:
  KOR3DEdgeGP(KOR3DFaceGP* iFirstFace, KOR3DFaceGP* iSecondFace, const int* iOffsets, int iCount);
  ~KOR3DEdgeGP() override;
  Type GetType() const override { return Type::Edge3D; }
  KOR3DFaceGP* GetFirstFace() const { return _faces[0]; }
  KOR3DFaceGP* GetSecondFace() const { return _faces[1]; }
  const std::vector<int>& GetOffsets() const { return _offsets; }
  // The points the edge passes through, three floats each.
  const std::vector<float>& GetPoints() const { return _points; }
  void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const override;

private:
  KOR3DFaceGP* _faces[2];
  std::vector<int> _offsets;
  std::vector<float> _points;
};

#endif
