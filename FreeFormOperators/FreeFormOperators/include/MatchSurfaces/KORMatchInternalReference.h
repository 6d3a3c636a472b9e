#ifndef KORMatchInternalReference_h
#define KORMatchInternalReference_h

#include "KORCrvLimits.h"

class KORGeoFactory;
class KORNurbsSurface;
class KORPLine;

// The surface two NURBS surfaces are matched onto along one border each: cross curves of both
// surfaces at corresponding places are blended into short Bezier curves (position, tangent plane and,
// with three rows, normal curvature weighted by the factors: 0 takes the first surface's, 1 the
// second's) and fitted into one surface whose first row is the blended border. Works on copies of the
// surfaces; the caller owns each result surface and p-line.
class KORMatchInternalReference
{
public:
  // iFactors holds the position, tangent and curvature factors (as many as the rows need; they are
  // copied); iFlags the two use-modified flags (null: both 0). Sides: 0 v-minimum, 1 u-minimum,
  // 2 v-maximum, 3 u-maximum.
  KORMatchInternalReference(KORGeoFactory* iFactory, const KORPLine* iFirst, long iFirstSide,
                            const KORNurbsSurface* iFirstSurface, const KORPLine* iSecond, long iSecondSide,
                            const KORNurbsSurface* iSecondSurface, long iRows, const double* iFactors,
                            long iTangentMode, long iCurvatureMode, const long* iFlags);
  ~KORMatchInternalReference();
  KORMatchInternalReference(const KORMatchInternalReference&) = delete;
  KORMatchInternalReference& operator=(const KORMatchInternalReference&) = delete;

  // 1 when a value differs from the stored one (then stored), else 0.
  long SetParameter(long iRows, const double* iFactors, long iTangentMode, long iCurvatureMode, const long* iFlags);
  // The last run's surface and border p-line (the caller's) and the p-line's limits.
  void GetResult(KORNurbsSurface*& oSurface, KORPLine*& oLine, KORCrvLimits& oLimits) const;
  void Run();

private:
  struct CrossCurves;
  void ExtractCrossSetOfIsoCurves(const KORNurbsSurface* iSurface, const KORPLine* iLine, long iSide,
                                  CrossCurves& ioCurves, bool iBuildParameters) const;
  bool GetBoundaryOrientation() const;
  void CombineRefMatch(const CrossCurves& iFirst, const CrossCurves& iSecond, double* oPoles) const;
  long RowCount() const { return _rows < 2 ? 2 : _rows; }

  KORGeoFactory* _factory = nullptr;
  KORPLine* _lines[2] = {nullptr, nullptr};
  long _sides[2] = {0, 0};
  KORNurbsSurface* _clones[2] = {nullptr, nullptr};
  double _factors[3] = {0.0, 0.0, 0.0};
  long _tangentMode = 0;
  long _curvatureMode = 0;
  long _useModified[2] = {0, 0};
  long _rows = 2;
  KORNurbsSurface* _surface = nullptr;
  KORPLine* _line = nullptr;
};

#endif
