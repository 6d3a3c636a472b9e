#ifndef KORFrFCCvLimits_h
#define KORFrFCCvLimits_h

#include "KORFrFCCvParam.h"

class KORFrFCompositeCurve;

// An interval of a composite curve between two composite-curve parameters (0 the start, 1 the end).
// The flag and the resolution are kept for the caller. The composite curve is not owned.
class KORFrFCCvLimits
{
public:
  KORFrFCCvLimits() = default;
  // The whole chain, global parameters 0 and 1.
  explicit KORFrFCCvLimits(KORFrFCompositeCurve* iCcv);
  KORFrFCCvLimits(KORFrFCCvParam iStart, KORFrFCCvParam iEnd, KORFrFCompositeCurve* iCcv, long iFlag,
                  double iResolution);
  KORFrFCCvLimits(const KORFrFCCvLimits& iOther);
  // Copies the two limits and the composite curve; the flag and resolution stay.
  KORFrFCCvLimits& operator=(const KORFrFCCvLimits& iOther);
  virtual ~KORFrFCCvLimits() { _ccv = nullptr; }

  virtual long Check() const { return 1; }
  virtual KORFrFCCvParam GetLimit(long iRank) const { return _limits[iRank ? 1 : 0]; }
  virtual long GetFlag() const { return _flag; }
  virtual double GetResolution() const { return _resolution; }
  virtual KORFrFCompositeCurve* GetCCv() const { return _ccv; }
  virtual void SetLimit(KORFrFCCvParam iParam, long iRank) { _limits[iRank ? 1 : 0] = iParam; }
  virtual void SetFlag(long iFlag) { _flag = iFlag; }
  virtual void SetResolution(double iResolution) { _resolution = iResolution; }
  virtual void SetCCv(KORFrFCompositeCurve* iCcv) { _ccv = iCcv; }

private:
  KORFrFCCvParam _limits[2];
  long _flag = 0;
  double _resolution = 0.0;
  KORFrFCompositeCurve* _ccv = nullptr;
};

#endif
