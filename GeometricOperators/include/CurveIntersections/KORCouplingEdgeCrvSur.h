#ifndef KORCouplingEdgeCrvSur_h
#define KORCouplingEdgeCrvSur_h

#include "KORMathIntervalND.h"
#include "KORSurParam.h"

#include <memory>

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathVector;
class KOROperatorMaker;
class KORPCurve;
class KORPSpline;
class KORPointOnEdgeCurve;
class KORSurface;

// Tells whether two intersection points of an edge curve with a surface belong to one contact: the
// edge curve touches or runs along the surface between them, or both are one meeting point seen on
// the edge curve's two working curves. Coupled points that are not confused give the merged curve
// along which the edge curve lies on the surface. The inputs are borrowed; the merged curve and its
// points belong to the factory. In deformation mode, coupled points that are not confused instead
// deform the p-splines of two edge curves onto one common point and rebuild those edge curves.
class KORCouplingEdgeCrvSur
{
public:
  KORCouplingEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                        const KORPointOnEdgeCurve* iEnd, KORCurve* iCurve1, KORCurve* iCurve2, KORSurface* iSurface,
                        const KOROperatorMaker* iMaker = nullptr);
  // The open equations are held for the object's life: copies are not made.
  KORCouplingEdgeCrvSur(const KORCouplingEdgeCrvSur&) = delete;
  KORCouplingEdgeCrvSur& operator=(const KORCouplingEdgeCrvSur&) = delete;
  ~KORCouplingEdgeCrvSur();

  // Either point may be null. A curve of iP2 that is neither working curve means the one other than iP1's.
  void SetInputData(const KORPointOnEdgeCurve* iP1, KORCurve* iCurve1, const KORSurParam& iOnSurface1,
                    const KORPointOnEdgeCurve* iP2, KORCurve* iCurve2, const KORSurParam& iOnSurface2);
  // The given input point lies where the edge curve runs along the surface.
  void SetConfusionPoint(const KORPointOnEdgeCurve* iPoint);

  // Bit 1 of iMask deforms A and C at iPoint1 (far point iPoint3) and rebuilds iEdgeA, bit 2 B and D at
  // iPoint2 (far point iPoint4) and iEdgeB; a bit whose p-curves are not both p-splines is dropped. With
  // both guides, the targets of C and D are the feet on the guides, else on the surface.
  void SetInputDataForDeformation(KORPCurve* iA, KORPCurve* iB, KORPCurve* iC, KORPCurve* iD, KOREdgeCurve* iEdgeA,
                                  KOREdgeCurve* iEdgeB, KORPointOnEdgeCurve* iPoint1, KORPointOnEdgeCurve* iPoint2,
                                  KORPointOnEdgeCurve* iPoint3, KORPointOnEdgeCurve* iPoint4, const KORPCurve* iGuide1,
                                  const KORPCurve* iGuide2, const KORPointOnEdgeCurve* iIgnored1,
                                  const KORPointOnEdgeCurve* iIgnored2, unsigned char iOption, long iLevel,
                                  long iMask);

  void Run();

  unsigned char GetCoupling() const { return _coupling; }
  // Null when the points are not coupled or are confused.
  KOREdgeCurve* GetMergedCurve(KORPCurve*& oPLine);
  // The merged curve's point matching input point 1 or 2; null for another point or without a merged
  // curve. Raises 0x20005 when the merged curve exists but GetMergedCurve has not built it yet.
  KORPointOnEdgeCurve* GetCorrespondingPOEC(const KORPointOnEdgeCurve* iPoint);
  // The point found when only one input point was given.
  const KORPointOnEdgeCurve* GetOutputPOEC() const { return _output; }
  // In deformation mode, the p-curves and edge curves in the order given, deformed and rebuilt where
  // the mask said; otherwise the outputs are left as they are.
  void GetDeformedEdgeCurve(KORPCurve*& oA, KORPCurve*& oB, KORPCurve*& oC, KORPCurve*& oD, KOREdgeCurve*& oEdgeA,
                            KOREdgeCurve*& oEdgeB) const;

private:
  struct InputPoint
  {
    const KORPointOnEdgeCurve* point = nullptr;
    unsigned char confusion = 0;
    KORSurParam onSurface;
    double u = 0.;
    double v = 0.;
    double t = 0.;      // on its own working curve
    double tOther = 0.; // on the other working curve
    int curve = 0;      // 0: curve 1, 1: curve 2
    double crossing = 0.; // T.(Su x Sv)
    double scale = 0.;    // |T|^2 |Su|^2 |Sv|^2
  };
  struct Equations;

  void OpenEquations();
  void ReadPoint(InputPoint& oPoint, const KORPointOnEdgeCurve* iPoint, int iCurve, const KORSurParam& iOnSurface);
  void SetInterval(double iUMin, double iUMax, double iVMin, double iVMax);
  void AcrossSeams();
  void Measure(InputPoint& ioPoint) const;
  bool IsTransversal(const InputPoint& iPoint) const;
  bool IsTangent(const InputPoint& iPoint) const;
  bool OnePointTest(const InputPoint& iPoint);
  bool SameCurveTest() const;
  bool TwoCurveTest() const;
  bool Project(double iT, int iCurve, double* ioUV) const;
  bool AreConfused() const;
  bool ConfusedOn(int iCurve, double iT1, double iT2) const;
  KORMathPoint CurvePoint(int iCurve, double iT) const;
  KORMathVector CurveTangent(int iCurve, double iT) const;
  KORMathPoint SurfacePoint(double iU, double iV) const;
  void SurfaceDerivatives(double iU, double iV, KORMathVector& oSu, KORMathVector& oSv) const;
  // From the surface point at (iU, iV) along its normal; unsigned (oSigned false) where there is no normal.
  double SignedDistance(const KORMathPoint& iPoint, double iU, double iV, bool& oSigned) const;
  bool DeformTracks();
  void DeformationTargets(KORSurParam& oFirst, KORSurParam& oSecond) const;
  void MatchingTargets(const KORSurParam& iFirst, const KORSurParam& iSecond, KORSurParam& oFirst,
                       KORSurParam& oSecond) const;
  KORPCurve* DeformPSpline(KORPCurve* iSpline, double iPoint, double iFar, const KORSurParam& iTarget) const;
  KOREdgeCurve* Rebuild(const KOREdgeCurve* iOld, const KORPCurve* iFirst, const KORPCurve* iSecond) const;
  double LimitOn(int iCurve, bool iEnd) const { return _limitParams[iEnd ? 2 + iCurve : iCurve]; }

  KORGeoFactory* _factory;
  KOREdgeCurve* _edgeCurve;
  KORCurve* _curves[2];
  int _orientation;
  const KORPointOnEdgeCurve* _start;
  const KORPointOnEdgeCurve* _end;
  double _limitParams[4]; // start on curve 1, start on curve 2, end on curve 1, end on curve 2
  KORSurface* _surface;
  InputPoint _points[2];
  KORMathIntervalND _interval; // (u, v, t)
  double _maxLimits[4];        // uMin, vMin, uMax, vMax of the surface
  std::unique_ptr<Equations> _equations;
  const KORMathFunctionXY* _surfaceEquations[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionX* _curveEquations[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
  unsigned char _coupling = 0;
  unsigned char _merged = 0;
  KORPCurve* _mergedPLine = nullptr;
  KOREdgeCurve* _mergedCurve = nullptr;
  KORPointOnEdgeCurve* _corresponding[2] = {nullptr, nullptr};
  const KORPointOnEdgeCurve* _output = nullptr;

  // Deformation data: the p-curves and edge curves as in SetInputDataForDeformation.
  struct Track
  {
    KORPCurve* pcurves[2] = {nullptr, nullptr}; // A and C, or B and D
    KOREdgeCurve* edge = nullptr;
    KORPointOnEdgeCurve* point = nullptr; // the common point's side
    KORPointOnEdgeCurve* far = nullptr;   // kept in place
    const KORPCurve* guide = nullptr;
  };
  int _deformation = 0;
  long _deformationLevel = 0;  // kept for the caller; not read
  unsigned char _deformationOption = 0; // kept for the caller; not read
  long _deformationMask = 0;
  Track _tracks[2];
  const KOROperatorMaker* _maker;
};

#endif
