#ifndef KORBlendCurveMk2_h
#define KORBlendCurveMk2_h

#include "KORBlendCurve.h"
#include "KORMathPoint.h"

#include <memory>

class KORBlendCurveResult;
class KORFrFNurbsMultiForm;
class KORMathDirection;

// The blend of two curves by one Bezier arc. Side index 0 stands for side 1, index 1 for side 2.
class KORBlendCurveMk2 : public KORBlendCurve
{
public:
  KORBlendCurveMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCrvParam& iParam1,
                   const KORCurve* iCurve2, const KORCrvParam& iParam2);
  ~KORBlendCurveMk2() override;
  KORBlendCurveMk2(const KORBlendCurveMk2&) = delete;
  KORBlendCurveMk2& operator=(const KORBlendCurveMk2&) = delete;

  void Run() override;
  void SetCurve(long iSide, const KORCurve* iCurve) override;
  void SetCurveParam(long iSide, KORCrvParam iParam) override;
  void SetDefaultConfiguration(long& oOrientation1, long& oOrientation2) override;
  void SetTransitionContinuity(long iSide, long iContinuity) override;
  void SetTransitionOrientation(long iSide, long iOrientation) override;
  void SetTangencyParameter(long iSide, double iFactor) override;
  void SetCurvatureParameter(long iSide, double iFactor) override;
  void SetSupportTrimmingMode(long iMode) override;

  long GetNumberOfBlends() override { return _numberOfBlends; }
  void BeginningBlend() override { _current = nullptr; }
  unsigned char NextBlend() override;
  KORNurbsCurve* GetCurve() override;
  KORNurbsCurve* GetFirstTrimmedCurve() override;
  KORNurbsCurve* GetSecondTrimmedCurve() override;

private:
  // What Run reads of one side at its blend point.
  struct SideData
  {
    KORMathPoint point;
    KORMathVector direction;
    KORMathVector normal;
    double curvature = 0.0;
  };

  static long SideIndex(long iSide) { return iSide == 1 ? 0 : (iSide == 2 ? 1 : -1); }
  void CheckInputs() const;
  SideData ReadSide(long iIndex) const;
  // The multiform of a side restricted to its kept range, or null when that range is empty.
  std::unique_ptr<KORFrFNurbsMultiForm> TrimmedForm(long iIndex) const;
  void MakeOrRefillTrimmed(long iIndex);
  KORBlendCurveResult& Current(const char* iWhat) const;

  KORGeoFactory* _factory = nullptr;
  const KORCurve* _curves[2] = {nullptr, nullptr};
  KORCrvParam _params[2];
  long _trimmingMode = 0;
  long _numberOfBlends = 0;
  KORBlendCurveResult* _results = nullptr;
  KORBlendCurveResult* _current = nullptr;
  long _continuity[2] = {1, 1};
  long _orientation[2] = {1, 1};
  double _tangency[2] = {1.0, 1.0};
  double _curvatureParameter[2] = {1.0, 1.0};
  long _numberOfPoles = 0;
};

#endif
