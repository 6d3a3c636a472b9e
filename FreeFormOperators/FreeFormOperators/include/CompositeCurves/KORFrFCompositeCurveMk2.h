#ifndef KORFrFCompositeCurveMk2_h
#define KORFrFCompositeCurveMk2_h

#include "KORFrFCompositeCurve.h"
#include "KORListPtrKORCurve.h"

#include <cstddef>
#include <memory>
#include <vector>

class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathNormal;
class KORPUXMEMPool;

// The composite curve. It holds every curve (and the support of every p-curve) referenced and locked
// from construction to destruction, and caches their equations so that the fast evaluations work on
// raw doubles. Orientation 0 (not determined) reads as +1.
class KORFrFCompositeCurveMk2 : public KORFrFCompositeCurve
{
public:
  KORFrFCompositeCurveMk2();
  // The curves with copies of their limits and the orientations as given; a null support-orientation
  // array means +1 everywhere.
  KORFrFCompositeCurveMk2(long iCount, KORCurve** iCurves, KORCrvLimits* iLimits, long* iOrientations,
                          long* iSupportOrientations);
  // The curves between their own limits, chained with the resolution of the first curve's factory.
  KORFrFCompositeCurveMk2(long iCount, KORCurve** iCurves);
  KORFrFCompositeCurveMk2(KORCurve* iCurve, KORCrvLimits iLimits);
  explicit KORFrFCompositeCurveMk2(KORCurve* iCurve);
  // The same curves (held again), closure, limits and orientations; no factory.
  explicit KORFrFCompositeCurveMk2(const KORFrFCompositeCurve* iOther);
  ~KORFrFCompositeCurveMk2() override;
  KORFrFCompositeCurveMk2(const KORFrFCompositeCurveMk2&) = delete;
  KORFrFCompositeCurveMk2& operator=(const KORFrFCompositeCurveMk2&) = delete;

  void Eval(const KORFrFCCvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirst, KORMathVector* oSecond, KORMathVector* oThird) const override;
  void EvalPoint(const KORFrFCCvParam& iParam, KORMathPoint* oPoint) const override;
  void EvalPointUVOnSupport(const KORFrFCCvParam& iParam, KORSurParam& oUV) const override;
  void EvalFirstDeriv(const KORFrFCCvParam& iParam, KORMathVector* oFirst) const override;
  void EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORSurface*& oSupport, KORSurParam& oUV,
                           KORMathDirection& oNormal) const override;
  void EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORMathDirection& oNormal) const override;
  void EvalNormalCurvatureOnSupportInOneDir(const KORFrFCCvParam& iParam, const KORMathDirection* iDir,
                                            double& oCurvature) const override;
  long GetNumberOfCurves() const override { return static_cast<long>(_links.size()); }
  KORListPtrKORCurve* GetCurves() const override { return &_curves; }
  KORCurve* GetOneCurve(long iIndex) const override { return _links[iIndex].curve; }
  void GetExtremities(KORFrFCCvParam& oStart, KORFrFCCvParam& oEnd) const override;
  KORCrvLimits GetOneCrvLimits(long iIndex) const override { return _links[iIndex].limits; }
  void SetOneCrvLimits(long iIndex, KORCrvLimits& iLimits) override { _links[iIndex].limits = iLimits; }
  void GetOneCrvLimit(long iIndex, long iSide, KORCrvParam& oParam) const override;
  KORCrvParam GetOneCrvLimit(long iIndex, long iSide) override;
  KORMathPoint GetOneStartPoint(long iIndex) override;
  KORMathPoint GetOneEndPoint(long iIndex) override;
  KORMathVector GetOneStartFirstDerivative(long iIndex) override;
  KORMathVector GetOneEndFirstDerivative(long iIndex) override;
  long GetOneCrvOrientation(long iIndex) const override { return _links[iIndex].orientation; }
  void SetOneCrvOrientation(long iIndex, long iOrientation) const override
  {
    _links[iIndex].orientation = iOrientation;
  }
  long GetOneSupportOrientation(long iIndex) const override { return _links[iIndex].supportOrientation; }
  void GetContinuityCvCv(double iTolerance, long* oContinuity, long iMode, double* oGaps,
                         double* oAngles) const override;
  void GetContinuitySurSur(double iTolerance, long* oContinuity) const override;
  void SetClosure(short iClosure) override { _closure = iClosure; }
  short GetClosure() const override { return _closure; }
  void SetFactory(KORGeoFactory* iFactory) override { _factory = iFactory; }
  double CheckCCv() const override;
  unsigned char ComputeCrvOrientation(double iTolerance) override;
  void ComputeSupportOrientation() override;
  unsigned char ReplaceCurve(KORCurve* iCurve, long iIndex, long iOrientation, KORCrvLimits* iLimits,
                             long iSupportOrientation) override;
  unsigned char IsNotALimit(KORFrFCCvParam iParam) const override;
  unsigned char IsSuperior(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const override;
  unsigned char IsEqualWithResolution(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const override;
  unsigned char IsEqualWithTolerance(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2,
                                     double iTolerance) const override;
  long PositionOf(KORFrFCCvParam iParam, KORFrFCCvParam iLow, KORFrFCCvParam iHigh) const override;
  long PositionOf(KORFrFCCvParam iParam) const override;
  long CompareWithTolerance(double iTolerance, KORFrFCCvParam iParam1, KORFrFCCvParam iParam2) const override;
  long CompareWithResolution(KORFrFCCvParam iParam1, KORFrFCCvParam iParam2) const override;
  double GetSignedLength(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const override;
  double GetParametricLength(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const override;
  KORFrFCompositeCurve* DeepClone(KORCloneManager& ioManager, int iMode, KORListPtrKORCurve* oClones) override;
  KORMathBox* GetBox() const override;

  // Inner-loop evaluations on raw doubles, curve by index.
  void FastEvalPoint(long iIndex, double iT, double* oXYZ) const;
  void FastEvalPointUV(long iIndex, double iT, double* oUV) const;
  void FastEvalFirstDeriv(long iIndex, double iT, double* oD) const;
  void FastEvalNormal(long iIndex, double* iUV, double* oN);
  void FastEvalNormalCurvatureInOneDir(long iIndex, double* iUV, double* iDir, double& oK) const;

  static void* operator new(std::size_t iSize);
  static void operator delete(void* iBlock);
  static KORPUXMEMPool& Pool();

private:
  void RemoveGeometry(unsigned char iRemove) override { _removeGeometry = iRemove; }

  // One curve of the chain with what is cached of it.
  struct Link
  {
    KORCurve* curve = nullptr;
    KORCrvLimits limits;
    mutable long orientation = 0;
    long supportOrientation = 1;
    const KORMathFunctionX* xyz[3] = {nullptr, nullptr, nullptr};
    KORSurface* support = nullptr;
    const KORMathFunctionXY* surfaceXYZ[3] = {nullptr, nullptr, nullptr};
    const KORMathFunctionX* uv[2] = {nullptr, nullptr};
    std::unique_ptr<KORMathNormal> normal;
    // False for a curve that a copy shares with its source: it is never removed from the factory.
    bool removable = true;
  };

  void Append(KORCurve* iCurve, const KORCrvLimits& iLimits, long iOrientation, long iSupportOrientation);
  static void Hold(Link& ioLink);
  void Release(Link& ioLink) const;
  void RebuildCurveList();
  double Resolution() const;
  // The curve's own parameter at the start (0) or end (1) of its stored limits, orientation ignored.
  KORCrvParam OwnLimit(long iIndex, long iSide) const;
  // Arc length between two parameters of one curve (absolute value).
  double LengthBetween(long iIndex, const KORCrvParam& iFrom, const KORCrvParam& iTo) const;
  double FullLength(long iIndex) const;
  // The comparison; where both lie on one curve and it measured them, oLength is that length (else -1).
  long CompareMeasured(double iTolerance, const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2,
                       double& oLength) const;
  double AngleAtJoint(const KORMathVector& iD, const KORMathVector& iF) const;
  long ContinuityOrder(long iCurve, long iNext) const;

  std::vector<Link> _links;
  mutable KORListPtrKORCurve _curves;
  short _closure = 0;
  KORGeoFactory* _factory = nullptr;
  unsigned char _removeGeometry = 0;

  friend class KORFrFCompositeCurveCloner;
};

#endif
