#ifndef KORGeometricMatchSurfaceMk2_h
#define KORGeometricMatchSurfaceMk2_h

#include "KORGeometricMatchSurface.h"
#include "KORMathDirection.h"

#include <memory>
#include <vector>

class KORFrFCoupling;
class KORFrFGeneralBlextShape;
class KORFrFShapeConstraint;
class KORLaw;
class KORMarchingOperator;
class KORMathNurbsBipar;
class KORNurbsCurve;
class KORNurbsSurface;
class KORSurface;

class KORGeometricMatchSurfaceMk2 : public KORGeometricMatchSurface
{
public:
  KORGeometricMatchSurfaceMk2(KORGeoFactory* iFactory, const KORPLine* iBorder,
                              const KORFrFCompositeCurve* iReference);
  ~KORGeometricMatchSurfaceMk2() override;
  KORGeometricMatchSurfaceMk2(const KORGeometricMatchSurfaceMk2&) = delete;
  KORGeometricMatchSurfaceMk2& operator=(const KORGeometricMatchSurfaceMk2&) = delete;

  void Run() override;
  void SetCurveToBeMatched(const KORPLine* iBorder) override;
  void SetOppositeConstraint(long iContinuity) override;
  long GetOppositeConstraint() const override;
  void SetOppositeSideRefSurface() override;
  void SetDefaultSideRefSurface() override;
  void SetOppositeOrientation() override;
  void SetDefaultOrientation() override;
  void UseTheLastRunResult() override;
  void SetDefaultReferenceOrientation() override;
  void ReverseReferenceOrientation() override;
  void SetDefaultReferenceSide() override;
  void ReverseReferenceSide() override;
  void SetConnectionContinuity(long iContinuity) override;
  long GetConnectionContinuity() const override;
  void SetOppositeSideContinuity(long iContinuity) override;
  long GetOppositeSideContinuity() const override;
  void SetTangentParameter(const KORLaw* iLaw) override;
  void GetTangentParameter(KORLaw*& oLaw) const override;
  void SetTangentDirection(long iStartDefault, long iEndDefault, const KORLaw* iLaw) override;
  void GetTangentDirection(long& oStartDefault, long& oEndDefault, KORLaw* oLaw) const override;
  void SetDiffusion(long iDiffusion) override;
  long GetDiffusion() const override;
  void SetHomogenization(long iHomogenization) override;
  long GetHomogenization() const override;
  void SetLongitudinalDegree(long iDegree) override;
  void SetTransversalDegree(long iDegree) override;
  void GetDegrees(long& oLongitudinal, long& oTransversal) const override;
  void GetExtremitiesDirections(KORMathDirection* oStart, KORMathDirection* oEnd, double* oAngles) override;
  void SetPlanarOption(long iOption, KORMathDirection* iDirection) override;
  void GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult) override;

  void SetReferenceCurve(const KORFrFCompositeCurve* iReference) override;
  void SetTransitionContinuity(long iContinuity) override;
  long GetTransitionContinuity() const override;
  void SetDefaultConfiguration(long& oOrientation1, long& oOrientation2, long& oTransition1,
                               long& oTransition2) override;
  void ReverseCurveOrientation(long iSide) override;
  void SetTransitionOrientation(long iSide, long iOrientation) override;
  void SetTangencyParameter(long iIndex, double iValue) override;
  void SetCurvatureParameter(long iIndex, double iValue) override;

  long GetBorderSide() const { return _side; }
  long GetReferenceOrientation() const { return _referenceOrientation; }
  long GetReferenceSide() const { return _referenceSide; }

private:
  void TakeSurface(const KORPLine* iBorder);
  void RemoveClone();
  void ComputeBorderData();
  void ComputeSupported();
  void CleanMatchData();
  void BuildMatchData();
  void ComputeDefaultConfiguration();
  void BuildTangentDirectionLaw();
  void CleanMarchingData();
  void BuildMarchingData();
  // Match data, tangent-direction law and marching data again (after a continuity or degree change).
  void Refresh(bool iWithDefaults);
  // The coupling parameter of a longitudinal parameter of the border, and back.
  double CouplingOfLongitudinal(double iValue) const;
  double LongitudinalOfCoupling(double iW) const;
  void ApplyOrientations();
  long ContinuityCode() const;
  void RunFitting();
  void RunPlanar();
  // Rows of the matched side, in (u, v) indices from 1.
  long PoleU(long iAlong, long iRow) const;
  long PoleV(long iAlong, long iRow) const;
  void RequireReady() const;

  KORGeoFactory* _factory = nullptr;
  KORGeoFactory* _implicit = nullptr;
  const KORPLine* _border = nullptr;
  KORNurbsSurface* _matched = nullptr;
  const KORFrFCompositeCurve* _reference = nullptr;
  KORNurbsSurface* _clone = nullptr;
  bool _ready = false;
  long _side = 0;
  long _isoType = 0;
  bool _supported = false;
  long _referenceOrientation = 1;
  long _referenceSide = 1;
  long _defaultOrientation = 1;
  long _defaultSide = 1;
  long _connection = 0;
  long _opposite = 0;
  long _diffusion = 0;
  long _homogenization = 0;
  long _requestedLongitudinal = 0;
  long _requestedTransversal = 0;
  // Initial data of the clone.
  long _transversalDegree = 0;
  long _longitudinalDegree = 0;
  long _transversalCount = 0;
  long _transversalArcs = 0;
  long _longitudinalArcs = 0;
  double _range[2] = {0.0, 1.0};
  // Result degrees.
  long _resultLongitudinal = 0;
  long _resultTransversal = 0;
  std::unique_ptr<KORMathNurbsBipar> _form;
  std::unique_ptr<KORMathNurbsBipar> _elevated;
  // Match data.
  KORNurbsSurface* _temporary = nullptr;
  KORNurbsCurve* _borderRow = nullptr;
  KORNurbsCurve* _freeRow = nullptr;
  KORPLine* _borderLine = nullptr;
  KORFrFCompositeCurve* _borderLineCurve = nullptr;
  KORFrFCompositeCurve* _borderRowCurve = nullptr;
  KORFrFCompositeCurve* _freeRowCurve = nullptr;
  KORFrFCompositeCurve* _coupled[4] = {nullptr, nullptr, nullptr, nullptr};
  KORFrFCoupling* _coupling = nullptr;
  KORLaw* _radius = nullptr;
  KORLaw* _phi = nullptr;
  KORLaw* _theta = nullptr;
  KORLaw* _dsdu = nullptr;
  KORLaw* _d2sdu2 = nullptr;
  KORFrFShapeConstraint* _constraint = nullptr;
  KORFrFShapeConstraint* _constraints[1] = {nullptr};
  KORFrFGeneralBlextShape* _shape = nullptr;
  // Marching data.
  KORMarchingOperator* _marching = nullptr;
  std::vector<double> _knotParams;
  std::vector<long> _knotDeficits;
  // Tangent direction.
  long _startDefault = 0;
  long _endDefault = 0;
  const KORLaw* _angleLaw = nullptr;
  double _defaultAngles[2] = {0.0, 0.0};
  KORLaw* _directionLaw = nullptr;
  // Tension.
  const KORLaw* _tensionLaw = nullptr;
  double _tangency[2] = {1.0, 1.0};
  KORLaw* _tangencyLaw = nullptr;
  // Planar method.
  long _planarOption = 0;
  KORMathDirection _planarDirection{1.0, 0.0, 0.0};
};

#endif
