#ifndef KORFrFGeneralBlextShapeMk2_h
#define KORFrFGeneralBlextShapeMk2_h

#include "KORFrFGeneralBlextShape.h"
#include "KORSurParam.h"

class KORCrvParam;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMk2;
class KORFrFCouplingMk2;
class KORFrFGeneralBlextConstraintMk2;
class KORFrFImposedPointsCoupling;
class KORLaw;
class KORMathPoint;
class KORSurface;

// What the blend, extrapolation, match and styling-fillet shapes share: data, domains, coupling,
// constraints, the general evaluation path and the placement of the G1 and G2 points. Where the border
// points come from, how the directions and the length are found and the fairing are the concrete
// shapes' business.
class KORFrFGeneralBlextShapeMk2 : public KORFrFGeneralBlextShape
{
public:
  // The coupling and the constraints are borrowed and must outlive the shape.
  KORFrFGeneralBlextShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount);
  ~KORFrFGeneralBlextShapeMk2() override;

  long GetNumberOfDomains() const override;
  KORMathInterval* GetOneDomain(long iIndex) const override;
  void SetDomains(KORMathInterval* iDomains, long iCount) override;
  void SetWorkingDomain(long iIndex) override;
  long GetWorkingDomain() const override;
  double GetTotalLength() const override;
  long GetNumberOfSurfaces() const override;
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) override;
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override;
  long GetNumberOfPoints() const override;
  // With two constraints: FastEval, then the G2 fairing and the second-order tension laws.
  void Eval(double iW, double* oValues) const override;
  void Eval(double iW, KORMathSetOfPoints* oPoints) const override;
  void EvalFirstDeriv(double iW, double* oValues) const override;
  void EvalFirstDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  void EvalSecondDeriv(double iW, double* oValues) const override;
  void EvalSecondDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  unsigned char IsEvalFirstDerivAvailable() const override;
  unsigned char IsEvalSecondDerivAvailable() const override;
  unsigned char GetFirstDeriv(double iW, double* oValues) const override;
  unsigned char IsRational() const override;
  void EvalRational(double iW, double* oValues) const override;

  void SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds) override;
  void SetDomains(long iCount, KORMathInterval* iDomains, long** iStarts, long** iEnds) override;
  void SetInversions(long iCount, double* iParams, long* iKinds) override;
  long GetNbInversions() const override;
  void GetInversions(double* oParams, long* oKinds) const override;
  void RemoveInversions() override;
  KORFrFCoupling* GetCoupling() const override;
  void SetCoupling(KORFrFCoupling* iCoupling) override;
  long GetNumberOfShapeConstraints() const override;
  KORFrFShapeConstraint** GetShapeConstraints() const override;
  // Null outside [0, count).
  KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;
  KORFrFNurbsMultiForm** GetProfile(double iW) const override;
  // With two constraints: FastEval alone (no G2 fairing, no second-order tension). Without a border
  // above G0 no normal is computed and the normals come back as zero vectors.
  void Eval(double iW, KORMathSetOfPoints* oPoints, KORMathDirection* oNormals) const override;

protected:
  // Continuity pair, point count and count of borders above G0.
  virtual void ComputeDataDependingOnConstraints();

  // Points (3 doubles each), the two G1 directions and the two support normals (3 doubles each).
  virtual void FastEval(double iW, double* oPoints, double* oTangents, double* oNormals) const = 0;
  virtual void EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const = 0;
  virtual void EvalG0Points(KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* oPoints) const = 0;
  // One direction pair per constraint: the G1 direction, then the support normal used for curvature.
  virtual void ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint* iPoints, KORSurface** oSupports,
                           KORSurParam* oUVs, KORMathDirection** oPairs, double& oLength) const = 0;
  virtual void ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* iPoints,
                           KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                           double& oLength) const = 0;
  virtual void G2OptimumBiDir(KORMathDirection** iPairs, KORMathPoint* ioPoints) const = 0;
  // iTangentsAndNormals: T0, T1, N0, N1.
  virtual void FastG2OptimumBiDir(double* iTangentsAndNormals, double* ioPoints) const = 0;

  void EvalG1G2Points(double iW, long iIndex, KORMathDirection* iPair, double iLength, KORSurface* iSupport,
                      KORSurParam iUV, KORMathPoint* ioPoints) const;
  void ApplyG2Laws(double iW, long iIndex, KORMathDirection* iPair, KORMathPoint* ioPoints) const;
  void FastApplyG2Laws(double iW, double* ioPoints) const;
  void CleanDomainsAndIndex();

  // The evaluation of Eval(w, points, normals) into the caller's nPoints points.
  void GeneralEval(double iW, KORMathPoint* oPoints, KORMathDirection* oNormals) const;
  // Raises the input error 0x20008 for a sweep parameter that is not finite.
  static void CheckParameter(double iW);
  // w normalised on the working domain, 0 for an empty one.
  double NormalisedParameter(double iW) const;
  // The same, turned (1 - t) when constraint i runs against its curve.
  double OrientedParameter(double iW, long iIndex) const;
  // The tension laws of constraint i (null when it is not a general blext constraint).
  const KORLaw* DsDuLaw(long iIndex) const;
  const KORLaw* D2sDu2Law(long iIndex) const;
  // The coupling seen as its implementation base (null when it is not one) and as an imposed-points
  // coupling (null otherwise); composite curve j as the implementation (null when it is not one).
  KORFrFCouplingMk2* CouplingMk2() const { return _couplingMk2; }
  KORFrFImposedPointsCoupling* ImposedPointsCoupling() const { return _imposedCoupling; }
  KORFrFCompositeCurveMk2* CurveMk2(long iIndex) const;
  // The coupling parameters of the general path: pinned to the start or end curves of an explicit
  // domain near its ends.
  void CouplingParameters(double iW, KORFrFCCvParam* oParams) const;
  // True when w lies strictly inside the inner interval.
  bool IsInner(double iW) const { return iW > _innerInterval[0] && iW < _innerInterval[1]; }
  // Start (or end) curve index of composite curve j in the working domain.
  long StartIndex(long iCurve) const;
  long EndIndex(long iCurve) const;

  KORFrFCoupling* _coupling = nullptr;
  KORFrFCompositeCurve** _curves = nullptr;
  KORFrFShapeConstraint** _constraints = nullptr;
  long _nPoints = 0;
  long _nConstraints = 0;
  long _nCurves = 0;
  long* _continuity = nullptr;
  double _h1 = 1.0;
  double _h2 = 1.0;
  long _p = 1;
  long _domainsFromCoupling = 1;
  long _workingDomain = 0;
  long _nDomains = 1;
  long _countG1Plus = 0;
  KORMathInterval* _domains = nullptr;
  long* _startIndices = nullptr;
  long* _endIndices = nullptr;
  double _innerInterval[2] = {0.0, 0.0};
  // Point resolution of the border curves' factory (0 when unknown).
  double _resolution = 0.0;

private:
  void ResolveCoupling();
  void ResolveLaws();

  KORFrFCouplingMk2* _couplingMk2 = nullptr;
  KORFrFImposedPointsCoupling* _imposedCoupling = nullptr;
  KORFrFCompositeCurveMk2** _curvesMk2 = nullptr;
  // Curves per domain in the index arrays (a later coupling may have more).
  long _indexedCurves = 0;
  // Constraints 0 and 1 as the kind that carries tension laws (null for other kinds), resolved when the
  // constraints are set; their laws are read at each evaluation.
  const KORFrFGeneralBlextConstraintMk2* _blextConstraints[2] = {nullptr, nullptr};
};

#endif
