#ifndef KORBlendSurface_h
#define KORBlendSurface_h

class KORSurface;

// The blend operators' common interface: options along the two sides, Run, then the surfaces one blend
// after the other (BeginningBlend, NextBlend, GetSurface). Sides count from 1.
class KORBlendSurface
{
public:
  virtual ~KORBlendSurface() = default;

  virtual void Run() = 0;
  virtual void SetDefaultConfiguration(long& oCurveOrientation1, long& oCurveOrientation2,
                                       long& oTransitionOrientation1, long& oTransitionOrientation2) = 0;
  virtual void ReverseCurveOrientation(long iSide) = 0;
  virtual void SetCurveOrientation(long iSide, long iOrientation) = 0;
  virtual void SetTransitionContinuity(long iSide, long iContinuity) = 0;
  virtual void SetTransitionOrientation(long iSide, long iOrientation) = 0;
  virtual void SetTangencyParameter(long iSide, double iValue) = 0;
  virtual void SetCurvatureParameter(long iSide, double iValue) = 0;
  virtual long GetNumberOfBlends() const = 0;
  virtual void BeginningBlend() = 0;
  // 1 while the iteration stands on a result.
  virtual unsigned char NextBlend() = 0;
  virtual KORSurface* GetSurface() const = 0;
  virtual void SetTwistTreatment(long iTreatment) = 0;
  virtual long GetTwistTreatment() const = 0;
  virtual long GetValidity() = 0;

protected:
  KORBlendSurface() = default;
  KORBlendSurface(const KORBlendSurface&) = delete;
  KORBlendSurface& operator=(const KORBlendSurface&) = delete;
};

// Deletes any blend operator and nulls the pointer; null is accepted. The surfaces stay in their factory.
void Remove(KORBlendSurface*& ioOperator);

#endif
