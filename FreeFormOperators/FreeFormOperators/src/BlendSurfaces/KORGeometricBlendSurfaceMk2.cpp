#include "KORGeometricBlendSurfaceMk2.h"

#include "BlendSurfaces/KORGeometricBlendSurfaceTools.h"
#include "KORBlendSurfaceResult.h"
#include "KORCartesianPoint.h"
#include "KORConstantLaw.h"
#include "KORCurve.h"
#include "KORFrFCCvLimits.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVObject.h"
#include "KORLaw.h"
#include "KORLine.h"
#include "KORMarchingOperator.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORSurface.h"

int KORGeometricBlendSurfaceMk2::IMethode = 0;
int KORGeometricBlendSurfaceMk2::VerifPrecis = 0;

namespace
{
void GeoBlendRemoveLaw(KORGeoFactory* iFactory, KORLaw* iLaw)
{
  if (!iLaw || !iFactory)
    return;
  KORITOVObject* object = nullptr;
  if (iLaw->QueryInterface(IID_KORITOVObject, reinterpret_cast<void**>(&object)) != 0 || !object)
    return;
  iFactory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
  object->Release();
}
} // namespace

KORGeometricBlendSurfaceMk2::KORGeometricBlendSurfaceMk2(KORGeoFactory* iFactory, long iCount,
                                                         const KORFrFCompositeCurve** iCurves,
                                                         const KORFrFCCvLimits* iLimits,
                                                         const KORFrFCompositeCurveMapping** iMappings,
                                                         KORFrFCoupling* iCoupling, long iMultiForm, long iKind)
  : _factory(iFactory), _count(iCount), _curves(iCurves, iCurves + iCount), _multiFormMode(iMultiForm), _kind(iKind)
{
  const KORCurve* first = _curves[0]->GetNumberOfCurves() > 0 ? _curves[0]->GetOneCurve(0) : nullptr;
  _curvesFactory = first && first->GetContainer() ? first->GetContainer() : _factory;
  // A constructor that throws runs no destructor: whatever was made so far goes here.
  try
  {
    BuildCoupling(iLimits, iMappings, iCoupling);
    BuildLawsAndConstraints();
    ComputeSupportsAndContacts();
    // Refused before the shape, which has its own, vaguer, refusal of a curve off any support.
    if (_count == 1 && !_supported[0])
      KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendContinuity");
    BuildShape();
    if (_count == 1)
      SetTransitionContinuity(1, 1);
  }
  catch (...)
  {
    Release();
    throw;
  }
}

KORGeometricBlendSurfaceMk2::~KORGeometricBlendSurfaceMk2() { Release(); }

void KORGeometricBlendSurfaceMk2::Release()
{
  RemovePreview();
  Remove(_marching);
  Remove(_shape);
  for (KORFrFShapeConstraint*& constraint : _constraints)
    Remove(constraint);
  _constraints.clear();
  for (KORLaw* law : _defaultLaws)
    GeoBlendRemoveLaw(_factory, law);
  _defaultLaws.clear();
  if (_ownsCoupling)
    Remove(_coupling);
  _coupling = nullptr;
  Destroy(_results);
  _results = nullptr;
  _current = nullptr;
  delete _multiForm;
  _multiForm = nullptr;
}

// ------------------------------------------------------------------------------------------ construction

void KORGeometricBlendSurfaceMk2::BuildCoupling(const KORFrFCCvLimits* iLimits,
                                                const KORFrFCompositeCurveMapping** iMappings,
                                                KORFrFCoupling* iCoupling)
{
  if (iCoupling)
  {
    _coupling = iCoupling;
    return;
  }
  auto** curves = const_cast<KORFrFCompositeCurve**>(_curves.data());
  if (_kind == 3)
    _coupling = CreateCCVParametricCoupling(curves, _count, _curves[0]->GetNumberOfCurves(), nullptr);
  else
    _coupling = CreateImposedPointsCoupling(_factory, _count, curves, const_cast<KORFrFCCvLimits*>(iLimits),
                                            const_cast<KORFrFCompositeCurveMapping**>(iMappings));
  _ownsCoupling = true;
  for (long i = 0; i < _count; ++i)
    _coupling->SetCurveOrientation(i, 1);
}

void KORGeometricBlendSurfaceMk2::BuildLawsAndConstraints()
{
  const KORMathInterval* domain = _coupling->GetCouplingDomain();
  const double a = domain ? domain->GetLow() : 0.0;
  const double b = domain ? domain->GetHigh() : 1.0;
  auto constant = [&](double iValue) {
    KORLaw* law = _factory->CreateConstantLaw(a, b, iValue);
    _defaultLaws.push_back(law);
    return law;
  };
  _radius = constant(1.0);
  _constraints.assign(static_cast<std::size_t>(_count), nullptr);
  // The extrapolation shape takes no positional constraint: its one side starts tangent, as the
  // constructor then asks of it (and refuses for a curve off any support).
  const ContinuityMode start = _count == 1 ? ContinuityTangency : ContinuityPosition;
  for (long i = 0; i < _count; ++i)
  {
    KORLaw* phi = constant(0.0);
    KORLaw* theta = constant(0.0);
    KORLaw* dsdu = constant(1.0);
    KORLaw* d2sdu2 = constant(0.0);
    KORCurve* geometry = _curves[i]->GetNumberOfCurves() > 0 ? _curves[i]->GetOneCurve(0) : nullptr;
    _constraints[i] =
      CreateShapeConstraint(geometry, phi, theta, _radius, dsdu, d2sdu2, start, 1, 1);
  }
}

void KORGeometricBlendSurfaceMk2::BuildShape()
{
  if (_kind == 3)
    _shape = CreateStylingFilletShape(_coupling, _constraints.data(), 2);
  else if (_count == 2)
    _shape = CreateBlendShape(_coupling, _constraints.data(), 2);
  else
    _shape = CreateExtrapolShape(_coupling, _constraints.data(), 1);
  if (!_shape)
    KORFrFRaise(0x20002, __FILE__, __LINE__, GeoBlendName);
}

// ------------------------------------------------------------------------------------------------ sides

void KORGeometricBlendSurfaceMk2::CheckSide(long iSide) const
{
  if (iSide < 1 || iSide > _count)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendSide");
}

KORFrFShapeConstraint* KORGeometricBlendSurfaceMk2::Constraint(long iSide0) const
{
  if (iSide0 < 0 || iSide0 >= _count)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendSide");
  return _constraints[static_cast<std::size_t>(iSide0)];
}

void KORGeometricBlendSurfaceMk2::Reshape() { _shape->SetShapeConstraints(_count, _constraints.data()); }

void KORGeometricBlendSurfaceMk2::ReverseCurveOrientation(long iSide)
{
  CheckSide(iSide);
  SetCurveOrientation(iSide, -_coupling->GetCurveOrientation(iSide - 1));
}

void KORGeometricBlendSurfaceMk2::SetCurveOrientation(long iSide, long iOrientation)
{
  CheckSide(iSide);
  const long orientation = iOrientation < 0 ? -1 : 1;
  _coupling->SetCurveOrientation(iSide - 1, orientation);
  Constraint(iSide - 1)->SetCurveOrientation(orientation);
}

void KORGeometricBlendSurfaceMk2::SetTransitionContinuity(long iSide, long iContinuity)
{
  CheckSide(iSide);
  // Only positional, tangent and curvature continuity have a section layout.
  if (iContinuity < 0 || iContinuity > 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendContinuity");
  Constraint(iSide - 1)->SetContinuity(ContinuityModeOfOrder(static_cast<int>(iContinuity)));
  Reshape();
  if (iContinuity >= 1 && !_supported[static_cast<std::size_t>(iSide - 1)])
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendContinuity");
}

void KORGeometricBlendSurfaceMk2::SetTransitionOrientation(long iSide, long iOrientation)
{
  CheckSide(iSide);
  Constraint(iSide - 1)->SetSupportOrientation(iOrientation < 0 ? -1 : 1);
}

void KORGeometricBlendSurfaceMk2::SetTangencyParameter(long, double) {}

void KORGeometricBlendSurfaceMk2::SetCurvatureParameter(long, double) {}

// ------------------------------------------------------------------------------------------------- laws

namespace
{
KORFrFGeneralBlextConstraintMk2* GeoBlendTensionConstraint(KORFrFShapeConstraint* iConstraint)
{
  // Every constraint this operator makes is a general blext constraint.
  return static_cast<KORFrFGeneralBlextConstraintMk2*>(iConstraint);
}

void GeoBlendCheckLaw(const KORLaw* iLaw)
{
  if (!iLaw)
    KORFrFRaise(0x20003, __FILE__, __LINE__, GeoBlendName, "KORLaw");
}
} // namespace

void KORGeometricBlendSurfaceMk2::SetAngularLawPhi(long iSide, const KORLaw* iLaw)
{
  GeoBlendCheckLaw(iLaw);
  Constraint(iSide)->SetAngularLawPhi(const_cast<KORLaw*>(iLaw));
}

void KORGeometricBlendSurfaceMk2::SetAngularLawTheta(long iSide, const KORLaw* iLaw)
{
  GeoBlendCheckLaw(iLaw);
  Constraint(iSide)->SetAngularLawTheta(const_cast<KORLaw*>(iLaw));
}

void KORGeometricBlendSurfaceMk2::SetRadiusLaw(const KORLaw* iLaw)
{
  GeoBlendCheckLaw(iLaw);
  Constraint(0)->SetRadiusLaw(const_cast<KORLaw*>(iLaw));
}

void KORGeometricBlendSurfaceMk2::SetTensionLawDsDu(long iSide, const KORLaw* iLaw)
{
  GeoBlendCheckLaw(iLaw);
  GeoBlendTensionConstraint(Constraint(iSide))->SetTensionLawDsDu(const_cast<KORLaw*>(iLaw));
}

void KORGeometricBlendSurfaceMk2::SetTensionLawD2sDu2(long iSide, const KORLaw* iLaw)
{
  GeoBlendCheckLaw(iLaw);
  GeoBlendTensionConstraint(Constraint(iSide))->SetTensionLawD2sDu2(const_cast<KORLaw*>(iLaw));
}

// --------------------------------------------------------------------------------------- coupling, curves

void KORGeometricBlendSurfaceMk2::SetLimits(const KORFrFCCvLimits* iLimits)
{
  _coupling->SetLimits(iLimits);
}

void KORGeometricBlendSurfaceMk2::AddImposedPoints(long iCount, const KORFrFCCvParam** iPoints)
{
  _coupling->AddImposedPoints(iCount, iPoints);
}

void KORGeometricBlendSurfaceMk2::RemoveCouplingPoints() { _coupling->RemoveCouplingPoints(); }

void KORGeometricBlendSurfaceMk2::RemoveOneCouplingPoint(long iIndex) { _coupling->RemoveOneCouplingPoint(iIndex); }

void KORGeometricBlendSurfaceMk2::SetCompositeCurve(long iSide, const KORFrFCompositeCurve* iCurve)
{
  CheckSide(iSide);
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, GeoBlendName, "KORFrFCompositeCurve");
  std::vector<long> orientations(static_cast<std::size_t>(_count));
  for (long i = 0; i < _count; ++i)
    orientations[i] = _coupling->GetCurveOrientation(i);
  std::vector<const KORFrFCompositeCurve*> curves(_curves);
  curves[static_cast<std::size_t>(iSide - 1)] = iCurve;
  // The new coupling is made before anything changes, so that a refused curve leaves the operator whole.
  KORFrFCoupling* coupling =
    CreateImposedPointsCoupling(_factory, _count, const_cast<KORFrFCompositeCurve**>(curves.data()), nullptr, nullptr);
  for (long i = 0; i < _count; ++i)
    coupling->SetCurveOrientation(i, orientations[i]);
  _shape->SetCoupling(coupling);
  if (_ownsCoupling)
    Remove(_coupling);
  _coupling = coupling;
  _ownsCoupling = true;
  _curves = curves;
  // The constraint follows its side's curve: the shape reads the border from it.
  KORCurve* geometry = iCurve->GetNumberOfCurves() > 0 ? iCurve->GetOneCurve(0) : nullptr;
  if (geometry)
    Constraint(iSide - 1)->SetGeometry(geometry, 0, nullptr);
  ComputeSupportsAndContacts();
  for (long i = 0; i < _count; ++i)
    if (_constraints[i]->GetContinuity() > 1 && !_supported[i])
      KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendContinuity");
}

void KORGeometricBlendSurfaceMk2::SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds)
{
  if (iCount < 1 || !iDomains)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendDomains");
  _shape->SetDomains(iCount, iDomains, iStarts, iEnds);
  _blends = iCount;
  if (_multiFormMode)
  {
    delete _multiForm;
    _multiForm = nullptr;
  }
}

void KORGeometricBlendSurfaceMk2::EvalOneShape(double iW, long iDomain, KORMathSetOfPoints* oPoints,
                                               KORMathDirection* oDirection) const
{
  if (!oPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, GeoBlendName, "KORMathSetOfPoints");
  _shape->SetWorkingDomain(iDomain);
  _shape->Eval(iW, oPoints, oDirection);
}

// ------------------------------------------------------------------------------------------------ results

long KORGeometricBlendSurfaceMk2::GetNumberOfBlends() const { return _blends; }

void KORGeometricBlendSurfaceMk2::BeginningBlend()
{
  _current = nullptr;
  _reset = true;
}

unsigned char KORGeometricBlendSurfaceMk2::NextBlend()
{
  if (_multiFormMode)
    return 0;
  if (_reset)
    _current = _results;
  else if (_current)
    _current = _current->Next();
  _reset = false;
  return _current ? 1 : 0;
}

KORSurface* KORGeometricBlendSurfaceMk2::GetSurface() const
{
  if (!_current || !_current->GetSurface())
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSurface");
  return _current->GetSurface();
}

KORFrFNurbsMultiForm* KORGeometricBlendSurfaceMk2::GetMultiForm() const
{
  if (!_multiForm)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Multiform", "GetMultiForm");
  return _multiForm;
}

long KORGeometricBlendSurfaceMk2::GetValidity() { return _validity; }

void KORGeometricBlendSurfaceMk2::SetTwistTreatment(long iTreatment) { _twistTreatment = iTreatment; }

long KORGeometricBlendSurfaceMk2::GetTwistTreatment() const { return _twistTreatment; }

void KORGeometricBlendSurfaceMk2::SetHighAccuracyOption(long iOption) { _highAccuracy = iOption; }

void KORGeometricBlendSurfaceMk2::SetIntersectionOptimization(long iOption) { _intersectionOptimization = iOption; }

// ------------------------------------------------------------------------------------------------ preview

void KORGeometricBlendSurfaceMk2::SetPreview(long iPreview)
{
  _preview = iPreview;
  if (!iPreview)
    RemovePreview();
}

long KORGeometricBlendSurfaceMk2::GetPreview() const { return _preview; }

void KORGeometricBlendSurfaceMk2::RemovePreview()
{
  for (KORLine* line : _previewLines)
    _curvesFactory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  for (KORCartesianPoint* point : _previewPoints)
    _curvesFactory->Remove(point, KORITOVContainer::KORRemoveObjectOnly);
  _previewLines.clear();
  _previewPoints.clear();
}

void KORGeometricBlendSurfaceMk2::ShowPreview(const KORFrFNurbsMultiForm& iForm)
{
  KORCartesianPoint** points = nullptr;
  KORLine** lines = nullptr;
  long pointCount = 0;
  long lineCount = 0;
  iForm.VisuPoles(_curvesFactory, points, pointCount, lines, lineCount);
  // Every point and line made is kept, so that all of them can be removed later.
  _previewPoints.insert(_previewPoints.end(), points, points + pointCount);
  _previewLines.insert(_previewLines.end(), lines, lines + lineCount);
  delete[] points;
  delete[] lines;
}
