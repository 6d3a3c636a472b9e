#ifndef KORFrFMovingFrameMk2_h
#define KORFrFMovingFrameMk2_h

#include "KORFrFMovingFrame.h"
#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

// What every kind of moving frame shares: the evaluation of the master guide at t (by its mapping,
// or by a coupling in parametric mode), domains with their working window, the viewing direction,
// the moving domain and the transformations. The kinds choose the three directions.
class KORFrFMovingFrameMk2 : public KORFrFMovingFrame
{
public:
  KORFrFMovingFrameMk2();
  // The guide is borrowed; the frame makes and owns its mapping.
  explicit KORFrFMovingFrameMk2(const KORFrFCompositeCurve* iGuide);
  // The copy the kinds' Duplicate make; the coupling is not taken over.
  explicit KORFrFMovingFrameMk2(KORFrFMovingFrameMk2* iSource);
  ~KORFrFMovingFrameMk2() override;
  KORFrFMovingFrameMk2(const KORFrFMovingFrameMk2&) = delete;
  KORFrFMovingFrameMk2& operator=(const KORFrFMovingFrameMk2&) = delete;

  unsigned char IsATypeOf(KORMovingFrameType iType) const override;
  long GetNumberOfDomains() const override { return _domainCount; }
  KORMathInterval* GetOneDomain(long iIndex) const override;
  void SetDomains(KORMathInterval* iDomains, long iCount, long* iStartArcs, long* iEndArcs) override;
  void SetCoupling(KORFrFCoupling* iCoupling) override { _coupling = iCoupling; }
  void SetINumDom(long iCurveNumber) override { _couplingCurve = iCurveNumber; }
  void SetFactory(KORGeoFactory* iFactory) override { _factory = iFactory; }
  void IsParametric() override { _parametric = 1; }
  void SetWorkingDomain(long iIndex) override;
  long GetWorkingDomain() const override { return _workingDomain; }
  const KORMathInterval* GetMovingDomain() const override { return _movingDomain; }
  KORFrFCompositeCurve* GetCcvMasterGuide() const override { return _guide; }
  KORFrFCompositeCurveMapping* GetMapping() const override { return _mapping; }
  const KORMathDirection* GetViewingDirection() override;
  KORMovingFrameStruct GetMFStruct() override;
  void SetViewingDirection(const KORMathDirection& iDirection) override;
  void SetCcvMasterGuide(KORFrFCompositeCurve* iGuide) override;
  void SetMovingDomain(KORMathInterval* iDomain) override;

  KORMathTransformation* TransformGlobalToLocal(double iT) override;
  KORMathTransformation* TransformLocalToGlobal(double iT) override;
  KORMathPlane* GetSectionPlane(double iT) override;
  void ComputeMovingDomain(KORGeoFactory* iFactory, KORMathPoint& iA, KORMathPoint& iB) override;

  // No projection, no normal and no axis derivatives at this level.
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams,
               long iGuideRank, double iTolerance) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, KORFrFCCvParam*& oParams) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams) override;
  double Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus) override;
  unsigned char EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                           double* oN2) override;
  unsigned char EvalAxis(double iT, double* oValues, double* oD1, double* oD2) override;

  virtual KORFrFMovingFrame* Duplicate() = 0;
  virtual void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const = 0;
  // Replaces V by the normal of the master guide's plane, or by the canonical axis least aligned with
  // its start tangent when the guide spans no plane; the computed flag is left as it is.
  virtual void ComputeViewingDirection();

  // The master guide parameter at t (arc index and curve parameter; the global parameter untouched).
  void Eval(double iT, KORFrFCCvParam& oParam) const;
  void CloneMapping(unsigned char iClone) { _cloneMapping = iClone; }
  unsigned char GetCloneMapping() const { return _cloneMapping; }
  void Dump(double iT);

protected:
  // The master guide's point at t and its first three t-derivatives; each output may be null.
  void Eval(double iT, KORMathPoint* oP, KORMathVector* oD1, KORMathVector* oD2, KORMathVector* oD3) const;

  // V, computed first when absent.
  const KORMathDirection& ViewingDirection();
  // The axis made of the kind's origin and directions at t.
  void AxisAt(double iT, KORMathAxis& oAxis);
  // The kinds that cross V with the guide's tangent: origin on the guide, D3 along its tangent, D1 and D2
  // from ComputeAxis.
  void TangentAxisAt(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3);
  void TangentAxisAt(const KORFrFCCvParam& iParam, KORMathAxis& oAxis);
  const KORFrFCoupling* Coupling() const { return _coupling; }
  void SetCouplingOfKind(const KORFrFCoupling* iCoupling) { _coupling = const_cast<KORFrFCoupling*>(iCoupling); }
  void SetType(KORMovingFrameType iType) { _type = iType; }
  KORMovingFrameType GetType() const { return _type; }
  KORGeoFactory* GetFactory() const { return _factory; }
  // The points of the first and the last curve of the coupling at x (the two-curve kinds' chord).
  void CoupledEnds(double iX, KORMathPoint& oFirst, KORMathPoint& oLast) const;
  // Replaces V without touching the computed flag (ComputeViewingDirection of the kinds).
  void StoreViewingDirection(const KORMathVector& iDirection);

  static void Vect(const double* iA, const double* iB, double* oOut);
  static double Scal(const double* iA, const double* iB);
  static double norm2(const double* iA);
  // out = k (v - (v.u) u): the derivative of u = w / |w| for v = w' and k = 1 / |w|.
  static void Deriv(const double* iV, const double* iU, double iK, double* oOut);
  // The second derivative of u = w / |w| for p = w', q = w'', du = u', x = |w| (0 where x <= 0).
  static void Deriv2(const double* iP, const double* iQ, const double* iU, const double* iDU, double iX,
                     double* oOut);

private:
  void CleanDomainsAndIndex();
  void ReplaceMapping();
  void EvalParametric(double iT, KORMathPoint* oP, KORMathVector* oD1, KORMathVector* oD2, KORMathVector* oD3) const;
  // The arc at t and the arc parameter's t-derivatives (up to iOrder), with the window's arc forced.
  long MappedArc(double iT, int iOrder, double* oU) const;
  bool IsPlanarGuide(KORMathVector& oNormal) const;
  bool HasOnlyParallelStraightArcs() const;
  KORMathVector NormalOfSamples();

  KORFrFCompositeCurve* _guide = nullptr;
  KORFrFCompositeCurveMapping* _mapping = nullptr;
  KORMathDirection* _viewingDirection = nullptr;
  KORMathInterval* _movingDomain = nullptr;
  unsigned char _ownsGuide = 0;
  unsigned char _viewingDirectionComputed = 1;
  unsigned char _cloneMapping = 1;
  KORMathInterval* _domains = nullptr;
  long _domainCount = 0;
  long _workingDomain = 0;
  long* _startArcs = nullptr;
  long* _endArcs = nullptr;
  double _windowLow = 0.0;
  double _windowHigh = 0.0;
  unsigned char _parametric = 0;
  KORMovingFrameType _type = KORMovingFrameNone;
  // Set when this frame made its mapping (a frame sharing another's mapping never removes it).
  unsigned char _ownsMapping = 0;
  KORFrFCoupling* _coupling = nullptr;
  long _couplingCurve = 0;
  KORGeoFactory* _factory = nullptr;
  // Room for every curve's parameters when the coupling answers only for all curves at once.
  mutable std::vector<long> _coupledArcs;
  mutable std::vector<KORCrvParam> _coupledParams;
  // The last evaluation of each order (0 to 3): a section asks the frame at one parameter several times,
  // its point alone and its tangent twice (the section plane, then the coupling's normal).
  struct LastEval
  {
    double t = 0.0;
    unsigned char known = 0;
    KORMathPoint point;
    KORMathVector d1;
    KORMathVector d2;
    KORMathVector d3;
  };
  mutable LastEval _lastEvals[4];
  void ForgetLastEvals() const;
  // The point and derivatives up to iOrder at iT into oLast.
  void EvalOrder(double iT, int iOrder, LastEval& oLast) const;
};

#endif
