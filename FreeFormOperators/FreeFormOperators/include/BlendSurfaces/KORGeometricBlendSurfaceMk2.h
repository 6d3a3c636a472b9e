#ifndef KORGeometricBlendSurfaceMk2_h
#define KORGeometricBlendSurfaceMk2_h

#include "KORGeometricBlendSurface.h"

#include "KORFrFCCvParam.h"

#include <vector>

class KORBlendSurfaceResult;
class KORCartesianPoint;
class KORFrFGeneralBlextShape;
class KORFrFShapeConstraint;
class KORLine;
class KORMarchingOperator;
class KORNurbsSurface;

// The geometric blend operator. It builds a coupling (unless given one), constant default laws, one shape
// constraint per curve and a blend, extrapolation or styling-fillet shape; Run marches the shape, welds
// consecutive blends, closes closed curves, tests twists and interpolates one NURBS surface per blend.
class KORGeometricBlendSurfaceMk2 : public KORGeometricBlendSurface
{
public:
  // iKind 3 makes a styling fillet; iMultiForm 1 the concatenated-multiform mode. A given coupling stays
  // the caller's. Raises 0x20008 "GeoBlendContinuity" for one curve off any support.
  KORGeometricBlendSurfaceMk2(KORGeoFactory* iFactory, long iCount, const KORFrFCompositeCurve** iCurves,
                              const KORFrFCCvLimits* iLimits, const KORFrFCompositeCurveMapping** iMappings,
                              KORFrFCoupling* iCoupling, long iMultiForm, long iKind);
  ~KORGeometricBlendSurfaceMk2() override;

  void Run() override;
  void SetDefaultConfiguration(long& oCurveOrientation1, long& oCurveOrientation2, long& oTransitionOrientation1,
                               long& oTransitionOrientation2) override;
  void ReverseCurveOrientation(long iSide) override;
  void SetCurveOrientation(long iSide, long iOrientation) override;
  void SetTransitionContinuity(long iSide, long iContinuity) override;
  void SetTransitionOrientation(long iSide, long iOrientation) override;
  void SetTangencyParameter(long iSide, double iValue) override;
  void SetCurvatureParameter(long iSide, double iValue) override;
  long GetNumberOfBlends() const override;
  void BeginningBlend() override;
  unsigned char NextBlend() override;
  KORSurface* GetSurface() const override;
  void SetTwistTreatment(long iTreatment) override;
  long GetTwistTreatment() const override;
  long GetValidity() override;

  void EvalOneShape(double iW, long iDomain, KORMathSetOfPoints* oPoints, KORMathDirection* oDirection) const override;
  void SetCompositeCurve(long iSide, const KORFrFCompositeCurve* iCurve) override;
  void SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds) override;
  void SetLimits(const KORFrFCCvLimits* iLimits) override;
  void AddImposedPoints(long iCount, const KORFrFCCvParam** iPoints) override;
  void RemoveCouplingPoints() override;
  void RemoveOneCouplingPoint(long iIndex) override;
  void SetAngularLawPhi(long iSide, const KORLaw* iLaw) override;
  void SetAngularLawTheta(long iSide, const KORLaw* iLaw) override;
  void SetRadiusLaw(const KORLaw* iLaw) override;
  void SetTensionLawDsDu(long iSide, const KORLaw* iLaw) override;
  void SetTensionLawD2sDu2(long iSide, const KORLaw* iLaw) override;
  void SetPreview(long iPreview) override;
  long GetPreview() const override;
  void ComputeUntilTransition(KORMathPoint iPoint, KORMathPoint iTarget, long& oOrientation) const override;
  KORFrFNurbsMultiForm* GetMultiForm() const override;
  void SetHighAccuracyOption(long iOption) override;
  void SetIntersectionOptimization(long iOption) override;

  // The interpolation method (from "KORSweepToNurbsInterpolation", 5 when unset) and the precision report
  // switch (1 when "KORSweepToNurbsInterpolationVerif" is set, else -1), read at the first Run.
  static int IMethode;
  static int VerifPrecis;

private:
  struct Marched;

  void Release();
  void BuildCoupling(const KORFrFCCvLimits* iLimits, const KORFrFCompositeCurveMapping** iMappings,
                     KORFrFCoupling* iCoupling);
  void BuildLawsAndConstraints();
  void BuildShape();
  void ComputeSupportsAndContacts();
  void AnalyseContacts();
  void WeldAndClose(Marched& ioMarched) const;
  long TwistValidity(Marched& ioMarched) const;
  void MakeSurfaces(Marched& ioMarched);
  KORNurbsSurface* Interpolate(Marched& ioMarched, long iBlend, KORGeoFactory* iFactory,
                               KORNurbsSurface* ioTarget) const;
  void ShowPreview(const KORFrFNurbsMultiForm& iForm);
  void RemovePreview();
  void CheckSide(long iSide) const;
  KORFrFShapeConstraint* Constraint(long iSide0) const;
  void Reshape();

  KORFrFGeneralBlextShape* _shape = nullptr;
  KORGeoFactory* _curvesFactory = nullptr;
  KORGeoFactory* _factory = nullptr;
  long _count = 0;
  std::vector<const KORFrFCompositeCurve*> _curves;
  long _blends = 1;
  long _twistTreatment = 1;
  bool _computed = false;
  KORBlendSurfaceResult* _results = nullptr;
  KORBlendSurfaceResult* _current = nullptr;
  bool _reset = true;
  long _multiFormMode = 0;
  KORFrFNurbsMultiForm* _multiForm = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  bool _ownsCoupling = false;
  std::vector<KORLaw*> _phi;
  std::vector<KORLaw*> _theta;
  std::vector<KORLaw*> _dsdu;
  std::vector<KORLaw*> _d2sdu2;
  KORLaw* _radius = nullptr;
  std::vector<KORLaw*> _defaultLaws;
  std::vector<KORFrFShapeConstraint*> _constraints;
  KORMarchingOperator* _marching = nullptr;
  std::vector<unsigned char> _supported;
  long _contacts = 0;
  std::vector<KORFrFCCvParam> _contactsOnFirst;
  std::vector<KORFrFCCvParam> _contactsOnSecond;
  long _kind = 0;
  long _highAccuracy = 0;
  long _intersectionOptimization = 0;
  long _preview = 0;
  std::vector<KORCartesianPoint*> _previewPoints;
  std::vector<KORLine*> _previewLines;
  long _validity = 0;
};

#endif
