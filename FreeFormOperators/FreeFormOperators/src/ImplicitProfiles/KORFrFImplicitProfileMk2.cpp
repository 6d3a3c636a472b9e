#include "KORFrFImplicitProfileMk2.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepConstraintMk2.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORITOVContainer.h"
#include "KORMathDirection.h"
#include "KORNurbsCurve.h"

#include <memory>

namespace
{
// The parameters GetOneCurve tries, in order.
constexpr double FrFImplicitTrials[] = {0.0, 1.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

const KORFrFSweepConstraintMk2* FrFImplicitAsSweep(const KORFrFShapeConstraint* iConstraint)
{
  return dynamic_cast<const KORFrFSweepConstraintMk2*>(iConstraint);
}
} // namespace

KORFrFImplicitProfileMk2::KORFrFImplicitProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                                   KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                                   KORFrFShapeConstraint** iConstraints, long iNbConstraints)
  : _Factory(iFactory), _SetOfGuides(iGuides), _MovingFrame(iFrame), _Coupling(iCoupling),
    _ShapeConstraints(iNbConstraints > 0 ? iConstraints : nullptr),
    _NbShapeConstraints(iNbConstraints > 0 ? iNbConstraints : 0)
{
}

KORFrFImplicitProfileMk2::KORFrFImplicitProfileMk2(const KORFrFImplicitProfileMk2* iSource)
  : _Factory(iSource->_Factory), _SetOfGuides(iSource->_SetOfGuides), _MovingFrame(iSource->_MovingFrame),
    _Coupling(iSource->_Coupling), _ShapeConstraints(iSource->_ShapeConstraints),
    _NbShapeConstraints(iSource->_NbShapeConstraints), _CaseNumber(iSource->_CaseNumber)
{
}

KORFrFImplicitProfileMk2::~KORFrFImplicitProfileMk2()
{
  if (_ProfileCurve && _Factory)
    _Factory->Remove(_ProfileCurve, KORITOVContainer::KORRemoveObjectOnly);
  _ProfileCurve = nullptr;
}

unsigned char KORFrFImplicitProfileMk2::Eval(double, KORMathTransformation*, long, void*)
{
  return 0;
}

KORCurve* KORFrFImplicitProfileMk2::GetOneCurve(long iIndex)
{
  if (iIndex < 0 || iIndex >= GetNumberOfSegments())
    return nullptr;
  if (_ProfileCurve)
    return _ProfileCurve;
  for (double w : FrFImplicitTrials)
  {
    KORFrFNurbsMultiForm* section = nullptr;
    if (!Eval(w, nullptr, 3, &section) || !section)
      continue;
    const std::unique_ptr<KORFrFNurbsMultiForm> owned(section);
    _ProfileCurve = owned->ConvertToNurbsCurve(_Factory);
    return _ProfileCurve;
  }
  KORGeoOpInError("GeoOpInLoftIdenticalGuides_ERR_3009", "KORGeometricOperators").Throw(__FILE__, __LINE__);
}

void KORFrFImplicitProfileMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFImplicitProfile", "nbConstraints");
  if (iCount > 0 && (!iConstraints || !iConstraints[0]))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFImplicitProfile", "KORFrFShapeConstraint");
  _ShapeConstraints = iCount > 0 ? iConstraints : nullptr;
  _NbShapeConstraints = iCount;
  InitLaws();
  CalculateCaseNumber();
}

void KORFrFImplicitProfileMk2::SetProfileType(long iType)
{
  if (iType != _CaseNumber)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFImplicitProfileMk2(Bad Profile Type)");
}

const KORLaw* KORFrFImplicitProfileMk2::FirstPhiLaw() const
{
  return _NbShapeConstraints > 0 ? _ShapeConstraints[0]->GetAngularLawPhi() : nullptr;
}

const KORLaw* KORFrFImplicitProfileMk2::FirstThetaLaw() const
{
  return _NbShapeConstraints > 0 ? _ShapeConstraints[0]->GetAngularLawTheta() : nullptr;
}

const KORLaw* KORFrFImplicitProfileMk2::FirstRadiusLaw() const
{
  return _NbShapeConstraints > 0 ? _ShapeConstraints[0]->GetRadiusLaw() : nullptr;
}

const KORLaw* KORFrFImplicitProfileMk2::FirstLengthLaw1() const
{
  const KORFrFSweepConstraintMk2* sweep = _NbShapeConstraints > 0 ? FrFImplicitAsSweep(_ShapeConstraints[0]) : nullptr;
  return sweep ? sweep->GetLengthLaw1() : nullptr;
}

const KORLaw* KORFrFImplicitProfileMk2::FirstLengthLaw2() const
{
  const KORFrFSweepConstraintMk2* sweep = _NbShapeConstraints > 0 ? FrFImplicitAsSweep(_ShapeConstraints[0]) : nullptr;
  return sweep ? sweep->GetLengthLaw2() : nullptr;
}

KORFrFRefElement* KORFrFImplicitProfileMk2::FirstReferenceElement() const
{
  const KORFrFSweepConstraintMk2* sweep = _NbShapeConstraints > 0 ? FrFImplicitAsSweep(_ShapeConstraints[0]) : nullptr;
  return sweep ? sweep->GetReferenceElement() : nullptr;
}

bool KORFrFImplicitProfileMk2::FirstHasGeometry() const
{
  return _NbShapeConstraints > 0 && _ShapeConstraints[0]->GetGeometry() != nullptr;
}

unsigned char KORFrFImplicitProfileMk2::EvalCoupledPoints(double iW, long iNeeded)
{
  _coupledCount = 0;
  const long count = _Coupling ? _Coupling->GetNumberOfCurve() : 0;
  if (count < iNeeded || count < 1)
    return 0;
  if (static_cast<long>(_points.size()) < count)
  {
    _arcs.resize(count);
    _params.resize(count);
    _points.resize(count);
  }
  _Coupling->EvalCouplingParameters(iW, _arcs.data(), _params.data());
  for (long i = 0; i < count; ++i)
  {
    const KORFrFCompositeCurve* curve = _Coupling->GetOneCompositeCurve(i);
    // The coupling answers arc -1 for a guide that the section plane misses.
    if (!curve || _arcs[i] < 0 || _arcs[i] >= curve->GetNumberOfCurves())
      return 0;
    curve->EvalPoint(CoupledParam(i), &_points[i]);
  }
  _coupledCount = count;
  return 1;
}

const KORMathPoint& KORFrFImplicitProfileMk2::CoupledPoint(long iIndex) const
{
  return _points[iIndex];
}

KORFrFCCvParam KORFrFImplicitProfileMk2::CoupledParam(long iIndex) const
{
  return KORFrFCCvParam(_arcs[iIndex], _params[iIndex], 0.0);
}

bool KORFrFImplicitProfileMk2::LastSupportNormal(KORMathVector& oNormal) const
{
  if (_coupledCount < 1)
    return false;
  KORMathDirection normal;
  _Coupling->GetOneCompositeCurve(_coupledCount - 1)->EvalNormalOnSupport(CoupledParam(_coupledCount - 1), normal);
  oNormal = normal;
  return true;
}
