#ifndef KORPositionPtVol_h
#define KORPositionPtVol_h

#include "KORMathPoint.h"

#include <vector>

class KORCrvParam;
class KORGeoFactory;
class KORMathBox;
class KORMathDirection;
class KOROperatorMaker;
class KORPCurve;
class KORPoint;
class KORSurParam;

// Whether a point lies inside, on the boundary of, or outside a closed volume given by its trimmed
// faces. Face f owns the p-curves from index s(f) on (s(0) = 0, s(f + 1) = s(f) + its count); its
// support is the surface of its first p-curve and its loop the arcs [start, end] of its p-curves. Every
// input is borrowed. The point is looked for on a face within the tolerance first (on its surface and
// in its loop, then on the edges of the faces it projects outside of); otherwise rays cast from it
// count the faces they cross.
class KORPositionPtVol
{
public:
  // iMaker: how the operators of other families are obtained (the creation functions when null).
  KORPositionPtVol(KORGeoFactory* iFactory, long iFaceCount, const long* iPCurveCounts,
                   const KORPCurve* const* iPCurves, const KORCrvParam* iStarts, const KORCrvParam* iEnds,
                   const KORMathBox* iFaceBoxes, const KORMathPoint& iPoint, double iTolerance,
                   const KOROperatorMaker* iMaker = nullptr);

  void Run();
  // 1 inside, 0 on the boundary (within the tolerance), -1 outside; 0 before Run.
  long GetPosition() const { return _position; }
  // The faces crossed inside their loops by the segment from the point of that length along iDirection.
  int InterRayFaces(const KORMathDirection& iDirection, double iLength) const;

private:
  long FirstPCurve(long iFace) const { return _firsts[iFace]; }
  // Whether the point lies on a face's support within the tolerance and in its loop; oOutside marks
  // the faces where it lies on the support only outside the loop.
  bool IsOnAFace(KORPoint* iPoint, std::vector<unsigned char>& oOutside) const;
  // Whether it lies within the tolerance of an edge of one of those faces.
  bool IsOnAnEdge(KORPoint* iPoint, const std::vector<unsigned char>& iOutside) const;
  long PositionInLoop(long iFace, const KORSurParam& iParam) const;

  KORGeoFactory* _factory;
  long _faceCount;
  const long* _pcurveCounts;
  const KORPCurve* const* _pcurves;
  const KORCrvParam* _starts;
  const KORCrvParam* _ends;
  const KORMathBox* _faceBoxes;
  KORMathPoint _point;
  double _tolerance;
  const KOROperatorMaker* _maker;
  long _position = 0;
  // Index of each face's first p-curve, and one past the last face.
  std::vector<long> _firsts;
};

#endif
