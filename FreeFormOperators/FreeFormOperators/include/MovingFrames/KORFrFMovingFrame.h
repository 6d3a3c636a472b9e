#ifndef KORFrFMovingFrame_h
#define KORFrFMovingFrame_h

#include "KORMovingFrameStruct.h"
#include "KORMovingFrameType.h"

class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORFrFCoupling;
class KORGeoFactory;
class KORMathAxis;
class KORMathDirection;
class KORMathInterval;
class KORMathPlane;
class KORMathPoint;
class KORMathTransformation;

// An axis system carried along a master guide: at each frame parameter t (the guide's normalised arc
// length unless the frame follows a coupling) an origin on the guide, two directions spanning the section
// plane and its normal. Returned objects are new and the caller's unless said otherwise.
class KORFrFMovingFrame
{
public:
  virtual ~KORFrFMovingFrame() = default;

  virtual unsigned char IsATypeOf(KORMovingFrameType iType) const = 0;
  virtual long GetNumberOfDomains() const = 0;
  virtual KORMathInterval* GetOneDomain(long iIndex) const = 0;
  virtual void SetDomains(KORMathInterval* iDomains, long iCount, long* iStartArcs, long* iEndArcs) = 0;
  virtual void SetCoupling(KORFrFCoupling* iCoupling) = 0;
  virtual void SetINumDom(long iCurveNumber) = 0;
  virtual void SetFactory(KORGeoFactory* iFactory) = 0;
  virtual void IsParametric() = 0;
  virtual void SetWorkingDomain(long iIndex) = 0;
  virtual long GetWorkingDomain() const = 0;
  virtual const KORMathInterval* GetMovingDomain() const = 0;
  virtual KORFrFCompositeCurve* GetCcvMasterGuide() const = 0;
  virtual KORFrFCompositeCurveMapping* GetMapping() const = 0;
  virtual const KORMathDirection* GetViewingDirection() = 0;
  virtual KORMovingFrameStruct GetMFStruct() = 0;
  virtual void SetViewingDirection(const KORMathDirection& iDirection) = 0;
  virtual void SetCcvMasterGuide(KORFrFCompositeCurve* iGuide) = 0;
  virtual void SetMovingDomain(KORMathInterval* iDomain) = 0;

  virtual void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) = 0;
  virtual void GetAxisSystem(double iT, KORMathAxis& oAxis) = 0;
  virtual void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                             KORMathDirection& oD3) = 0;
  virtual KORMathTransformation* TransformGlobalToLocal(double iT) = 0;
  virtual KORMathTransformation* TransformLocalToGlobal(double iT) = 0;
  virtual KORMathPlane* GetSectionPlane(double iT) = 0;
  virtual void ComputeMovingDomain(KORGeoFactory* iFactory, KORMathPoint& iA, KORMathPoint& iB) = 0;

  // Projections of a point: the frame parameters at which the section plane passes through it.
  virtual void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams,
                       long iGuideRank, double iTolerance) = 0;
  virtual void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount,
                       KORFrFCCvParam*& oParams) = 0;
  virtual void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus) = 0;
  virtual void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams) = 0;
  virtual double Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus) = 0;

  // Section-plane point and normal (P, N) with their t-derivatives; 0 when the kind cannot give them.
  virtual unsigned char EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                                   double* oN2) = 0;
  // Origin and directions with their t-derivatives; 0 when the kind cannot give them.
  virtual unsigned char EvalAxis(double iT, double* oValues, double* oD1, double* oD2) = 0;
};

// A copy of the frame; with iCloneMapping 0 the copy shares the frame's guide mapping.
KORFrFMovingFrame* CreateMovingFrame(KORFrFMovingFrame* iFrame, unsigned char iCloneMapping);
void Remove(KORFrFMovingFrame*& ioFrame);

#endif
