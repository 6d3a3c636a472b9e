#ifndef KOROldPlnPln_h
#define KOROldPlnPln_h

#include "KORContourPCurves.h"
#include "KORIntersectionSurSur.h"
#include "KORMathLine.h"
#include "KORSurLimits.h"

#include <array>
#include <optional>
#include <vector>

class KORLine;
class KORMathLine2D;
class KORMathPlane;
class KORPlane;

// The former intersection of two planes: the line where they meet cut by their rectangles (or at the
// caller's starting points), the point where they only touch at a corner, or the face common to both
// when they coincide. Results are in the parameters (u1, v1, u2, v2) of the two planes. Its public
// IntersectLineInsidePlane clips a line to a limited plane for other operators.
class KOROldPlnPln : public KORIntersectionSurSur
{
public:
  // iOffsetFlag 1: the planes are offsets of one another; without starting points Run gives nothing.
  KOROldPlnPln(KORGeoFactory* iFactory, KORSurface* iPlane1, KORSurface* iPlane2, int iOffsetFlag);
  ~KOROldPlnPln() override;
  KOROldPlnPln(const KOROldPlnPln&) = delete;
  KOROldPlnPln& operator=(const KOROldPlnPln&) = delete;

  int Run() override;

  long GetNumberOfPoints() const override { return _pointCount; }
  long GetNumberOfCurves() const override { return static_cast<long>(_curves.size()); }
  // Warns on every call that GetNumberOfCurves replaces it.
  long GetNumberOfCurveSolutions() const override;
  long GetNumberOfSurfaces() const override { return _faceCount; }
  void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const override;
  void GetSingularPoints(KORSetOfCrvParams*&) override {}
  void GetExitPoints(KORSetOfCrvParams*&) override {}

  void BeginningPoint() override { _currentPoint = -1; }
  unsigned char NextPoint() override;
  void GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) override;
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) override;
  KORCartesianPoint* GetCartesianPoint() override;

  void BeginningCurve() override { _currentCurve = -1; }
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve(long iSurfaceIndex) override;
  KORPCurve* GetPCurve(KORSurface* iSurface) override;
  KORCurve* GetCurve() override;
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& ioStart, KORPointOnEdgeCurve*& ioEnd) override;
  KOREdgeCurve* GetEdgeCurve() override;
  KORIntersectionSign GetSignatureOn(KORSurface* iSurface) override;
  KORIntersectionCrossing GetCrossingOn(KORSurface* iSurface) override;
  void GetStartingPointsIndex(long& oFirst, long& oLast) override;

  void BeginningSurface() override { _currentFace = -1; }
  unsigned char NextSurface() override;
  KORListPtrKOREdgeCurve GetSurfaceBoundaries(short** oOrientations, short* oFirstSense, short* oSecondSense) override;
  KORListPtrKORPCurve GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations, short* oSense) override;

  // Raises 0x20008 unless the new surface is a plane.
  void SetSurface(KORSurface* iSurface) override;
  void SearchInBox(const KORMathBox&) override {}
  void SetLimits(KORSurLimits*, KORSurLimits*) override {}
  void HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;
  void SetExtrapol(unsigned char iExtrapol) override { _extrapolation = iExtrapol != 0 ? 1 : 0; }
  // Null signs mean that the points have none.
  void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2, KORIntersectionSign* iSigns,
                         double* iTangents, unsigned char iMode) override;
  void SetCanonicalPCurveOnPlane() override {}
  void SetNonCutting(unsigned char) override {}
  void SetOnlyBetweenInits(unsigned char) override {}
  void SetConvergeInit(unsigned char) override {}

  void Reset();

  // Clips [ioLow, ioHigh] of a line of iMathPlane's frame to the plane's domain rectangle: 0 the line
  // misses it, 1 clipped, 2 along a side, 3 hits on both sides of the interval, 4 nothing hit while a
  // reach flag is set, 5 hits on one side outside the interval. In mode 1 the interval is in the
  // parameters of the operator's line; iWiden widens the rectangle across a nearly parallel line.
  long IntersectLineInsidePlane(KORMathLine2D& iLine, KORMathPlane& iMathPlane, const KORPlane* iPlane,
                                KORSurLimits* iLimits, double& ioLow, double& ioHigh, long iMode, long iWiden);

private:
  // A segment of the line: its ends (u1, v1, u2, v2) and the indices of the starting points at its ends.
  struct Segment
  {
    std::array<double, 4> start;
    std::array<double, 4> end;
    long startIndex;
    long endIndex;
  };
  // A corner of a plane's rectangle lying in the other plane.
  struct Touching
  {
    int plane = 0;
    int count = 0;
    int corners[2] = {0, 0};
    KORMathPoint points[2];
  };

  void TakeSecondPlane(KORSurface* iPlane);
  void ReleaseSecondPlane();
  void ReleaseResults();
  KORSurLimits DomainOf(int iPlane) const;
  void MathPlaneOf(int iPlane, KORMathPlane& oPlane) const;
  double CornerTest(Touching& oTouching, int& oFirstPlaneTouches) const;
  void FindSolutionExtremities(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2]);
  void StartingPointTreatment(double iLow, double iHigh);
  void AppendSetOfPoints(double iLow, double iHigh, long iStartIndex, long iEndIndex);
  void FindPlaneConfusionContour(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2]);
  void ContourOfSide(int iPlane, const double (&iSide)[2][2], int iFixed, double iFixedValue,
                     KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2], bool& ioMarked);
  void InsertPiece(int iPlane, const KORMathPoint& iStart, const KORMathPoint& iEnd, int iFixed, double iFixedValue,
                   KORMathPlane (&ioPlanes)[2], bool& ioMarked);
  void ConfusionTreatment(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2], const Touching& iTouching);
  void ParamsOf(int iPlane, const KORMathPoint& iPoint, double& oU, double& oV) const;
  std::array<double, 4> PointOfBoth(const KORMathPoint& iPoint) const;
  KORMathPoint PointOn(int iPlane, double iU, double iV) const;
  KORIntersectionSign LineSignatureOnFirst() const;
  void ComputeSignatures();
  int IndexOf(const KORSurface* iSurface) const { return iSurface == _planes[0] ? 0 : 1; }

  void CheckPoint(const char* iName) const;
  void CheckCurve(const char* iName) const;
  void CheckFace(const char* iName) const;
  void CheckOperand(const KORSurface* iSurface, const char* iName) const;

  KORSurface* _planes[2];
  const KORPlane* _representations[2];
  // Whether this operator locked the plane, so that it unlocks only what it locked.
  bool _locked[2] = {false, false};
  KORMathLine _line;
  double _parameterTolerance = 0.;
  int _offsetFlag;
  long _currentPoint = -1;
  long _currentCurve = -1;
  long _currentFace = -1;
  long _pointCount = 0;
  long _faceCount = 0;
  double _point[4] = {0., 0., 0., 0.};
  KORCartesianPoint* _cartesianPoint = nullptr;
  KORPointOnSurface* _pointsOnSurface[2] = {nullptr, nullptr};
  std::vector<Segment> _curves;
  std::vector<KORPCurve*> _pCurves[2];
  KORLine* _lineCurve = nullptr;
  KORListPtrKORPCurve _boundaries[2];
  KORContourPCurves _contour;
  std::optional<KORSurLimits> _heldDomains[2];
  bool _reachFirst = false;
  bool _reachSecond = false;
  std::vector<std::array<double, 4>> _givenPoints;
  std::vector<KORIntersectionSign> _givenSigns;
  long _signatureCurve = -1;
  KORIntersectionSign _signatures[2] = {0, 0};
  long _crossingCurve = -1;
  KORIntersectionCrossing _crossings[2] = {6, 6};
  double _resolution;
  long _extrapolation = 0;
};

#endif
