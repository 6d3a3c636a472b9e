#ifndef KORFrFCompositeCurve_h
#define KORFrFCompositeCurve_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORCloneManager;
class KORCrvEvalCommand;
class KORCurve;
class KORGeoFactory;
class KORListPtrKORCurve;
class KORMathBox;
class KORMathDirection;
class KORSurParam;
class KORSurface;

// An ordered chain of curves, each taken between its limits, forwards (+1) or backwards (-1), that the
// free-form operators treat as one curve. A point is named by a curve index and a parameter on that
// curve (KORFrFCCvParam); a global parameter is the business of the mapping.
class KORFrFCompositeCurve
{
public:
  virtual ~KORFrFCompositeCurve() = default;

  virtual void Eval(const KORFrFCCvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirst, KORMathVector* oSecond, KORMathVector* oThird) const = 0;
  virtual void EvalPoint(const KORFrFCCvParam& iParam, KORMathPoint* oPoint) const = 0;
  virtual void EvalPointUVOnSupport(const KORFrFCCvParam& iParam, KORSurParam& oUV) const = 0;
  virtual void EvalFirstDeriv(const KORFrFCCvParam& iParam, KORMathVector* oFirst) const = 0;
  virtual void EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORSurface*& oSupport, KORSurParam& oUV,
                                   KORMathDirection& oNormal) const = 0;
  virtual void EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORMathDirection& oNormal) const = 0;
  virtual void EvalNormalCurvatureOnSupportInOneDir(const KORFrFCCvParam& iParam, const KORMathDirection* iDir,
                                                    double& oCurvature) const = 0;
  virtual long GetNumberOfCurves() const = 0;
  virtual KORListPtrKORCurve* GetCurves() const = 0;
  virtual KORCurve* GetOneCurve(long iIndex) const = 0;
  virtual void GetExtremities(KORFrFCCvParam& oStart, KORFrFCCvParam& oEnd) const = 0;
  virtual KORCrvLimits GetOneCrvLimits(long iIndex) const = 0;
  virtual void SetOneCrvLimits(long iIndex, KORCrvLimits& iLimits) = 0;
  virtual void GetOneCrvLimit(long iIndex, long iSide, KORCrvParam& oParam) const = 0;
  virtual KORCrvParam GetOneCrvLimit(long iIndex, long iSide) = 0;
  virtual KORMathPoint GetOneStartPoint(long iIndex) = 0;
  virtual KORMathPoint GetOneEndPoint(long iIndex) = 0;
  virtual KORMathVector GetOneStartFirstDerivative(long iIndex) = 0;
  virtual KORMathVector GetOneEndFirstDerivative(long iIndex) = 0;
  virtual long GetOneCrvOrientation(long iIndex) const = 0;
  virtual void SetOneCrvOrientation(long iIndex, long iOrientation) const = 0;
  virtual long GetOneSupportOrientation(long iIndex) const = 0;
  virtual void GetContinuityCvCv(double iTolerance, long* oContinuity, long iMode, double* oGaps,
                                 double* oAngles) const = 0;
  virtual void GetContinuitySurSur(double iTolerance, long* oContinuity) const = 0;
  virtual void SetClosure(short iClosure) = 0;
  virtual short GetClosure() const = 0;
  virtual void SetFactory(KORGeoFactory* iFactory) = 0;
  virtual double CheckCCv() const = 0;
  virtual unsigned char ComputeCrvOrientation(double iTolerance) = 0;
  virtual void ComputeSupportOrientation() = 0;
  virtual unsigned char ReplaceCurve(KORCurve* iCurve, long iIndex, long iOrientation, KORCrvLimits* iLimits,
                                     long iSupportOrientation) = 0;
  virtual unsigned char IsNotALimit(KORFrFCCvParam iParam) const = 0;
  virtual unsigned char IsSuperior(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const = 0;
  virtual unsigned char IsEqualWithResolution(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const = 0;
  virtual unsigned char IsEqualWithTolerance(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2,
                                             double iTolerance) const = 0;
  virtual long PositionOf(KORFrFCCvParam iParam, KORFrFCCvParam iLow, KORFrFCCvParam iHigh) const = 0;
  virtual long PositionOf(KORFrFCCvParam iParam) const = 0;
  virtual long CompareWithTolerance(double iTolerance, KORFrFCCvParam iParam1, KORFrFCCvParam iParam2) const = 0;
  virtual long CompareWithResolution(KORFrFCCvParam iParam1, KORFrFCCvParam iParam2) const = 0;
  virtual double GetSignedLength(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const = 0;
  virtual double GetParametricLength(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const = 0;
  virtual KORFrFCompositeCurve* DeepClone(KORCloneManager& ioManager, int iMode, KORListPtrKORCurve* oClones) = 0;

private:
  virtual void RemoveGeometry(unsigned char iRemove) = 0;

public:
  virtual KORMathBox* GetBox() const = 0;

protected:
  KORFrFCompositeCurve() = default;
  KORFrFCompositeCurve(const KORFrFCompositeCurve&) = default;
  KORFrFCompositeCurve& operator=(const KORFrFCompositeCurve&) = default;
};

// Deletes a composite curve and nulls the pointer.
void Remove(KORFrFCompositeCurve*& ioCcv);

#endif
