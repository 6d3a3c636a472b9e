#ifndef KORMatchInternalReference_h
#define KORMatchInternalReference_h

#include "KORCrvLimits.h"

class KORGeoFactory;
class KORNurbsSurface;
class KORPLine;

// The surface two NURBS surfaces are brought onto when they are matched along one border each: cross
// curves of both surfaces, sampled at coupled places of the two borders, are combined into short Bezier
// curves whose first control point blends the two borders (position factor), whose second sets a common
// tangent plane (tangent factor) and whose third a common normal curvature (curvature factor); the
// combined curves are fitted into one surface, along the border a B-spline, across it a Bezier of
// degree n - 1. Works on clones: the given surfaces are never changed.
class KORMatchInternalReference
{
public:
  // iFactors holds at least max(n, 2) values (position, tangent, curvature; 0 keeps surface 1's, 1
  // surface 2's); they are copied. iFlags, when given, holds the two use-modified flags.
  KORMatchInternalReference(KORGeoFactory* iFactory, const KORPLine* iFirst, long iFirstSide,
                            const KORNurbsSurface* iFirstSurface, const KORPLine* iSecond, long iSecondSide,
                            const KORNurbsSurface* iSecondSurface, long iN, const double* iFactors,
                            long iTangentMode, long iCurvatureMode, const long* iFlags);
  ~KORMatchInternalReference();
  KORMatchInternalReference(const KORMatchInternalReference&) = delete;
  KORMatchInternalReference& operator=(const KORMatchInternalReference&) = delete;

  // Stores the options; 1 when any of them (or one of the first n factors) changed, else 0.
  long SetParameter(long iN, const double* iFactors, long iTangentMode, long iCurvatureMode, const long* iFlags);
  // The reference surface and its border p-line of the last Run; the caller removes them.
  void GetResult(KORNurbsSurface*& oSurface, KORPLine*& oPLine, KORCrvLimits& oLimits) const;
  void Run();

private:
  struct CrossSet;
  void ExtractCrossSetOfIsoCurves(KORNurbsSurface* iSurface, const KORPLine* iPLine, long iSide, CrossSet& ioSet,
                                  bool iBuildParameters) const;
  long GetBoundaryOrientation() const;
  void CombineRefMatch(const CrossSet& iFirst, const CrossSet& iSecond, long iRows, double* oPoles) const;
  void ReleaseCrossSet(CrossSet& ioSet) const;

  KORGeoFactory* _factory = nullptr;
  KORPLine* _firstPLine = nullptr;
  KORPLine* _secondPLine = nullptr;
  long _firstSide = 0;
  long _secondSide = 0;
  KORNurbsSurface* _firstClone = nullptr;
  KORNurbsSurface* _secondClone = nullptr;
  double _factors[3] = {0.0, 0.0, 0.0};
  long _tangentMode = 0;
  long _curvatureMode = 0;
  long _flags[2] = {0, 0};
  long _n = 2;
  KORNurbsSurface* _surface = nullptr;
  KORPLine* _pline = nullptr;
};

#endif
