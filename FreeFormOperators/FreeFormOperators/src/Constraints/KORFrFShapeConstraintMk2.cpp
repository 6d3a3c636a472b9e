#include "KORFrFShapeConstraintMk2.h"

#include "KORIsClassName.h"

namespace
{
constexpr const char* FrFShapeConstraintName = "KORFrFShapeConstraint";
} // namespace

KORFrFShapeConstraintMk2::KORFrFShapeConstraintMk2(KORGeometry* iGeometry) : _Geometry(iGeometry) {}

KORFrFShapeConstraintMk2::KORFrFShapeConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta,
                                                   KORLaw* iRadius, ContinuityMode iContinuity,
                                                   long iCurveOrientation, long iSupportOrientation)
  : _Geometry(iGeometry), _PhiLaw(iPhi), _ThetaLaw(iTheta), _RadiusLaw(iRadius), _Continuity(iContinuity),
    _CurveOrientation(iCurveOrientation), _SupportOrientation(iSupportOrientation)
{
}

KORFrFShapeConstraintMk2::KORFrFShapeConstraintMk2(const KORFrFShapeConstraintMk2* iSource)
{
  if (!iSource)
    return;
  _Geometry = iSource->_Geometry;
  _PhiLaw = iSource->_PhiLaw;
  _ThetaLaw = iSource->_ThetaLaw;
  _RadiusLaw = iSource->_RadiusLaw;
  _Continuity = iSource->_Continuity;
  _CurveOrientation = iSource->_CurveOrientation;
  _SupportOrientation = iSource->_SupportOrientation;
}

// The geometry and laws are borrowed: they are only forgotten.
KORFrFShapeConstraintMk2::~KORFrFShapeConstraintMk2()
{
  _Geometry = nullptr;
  _PhiLaw = _ThetaLaw = _RadiusLaw = nullptr;
}

const char* KORFrFShapeConstraintMk2::IsA() const
{
  return FrFShapeConstraintName;
}

// The name's characters decide, not where the text lives: a caller's literal names the same kind.
unsigned char KORFrFShapeConstraintMk2::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, IsA()) ? 1 : 0;
}

void KORFrFShapeConstraintMk2::SetGeometry(const KORGeometry* iGeometry, long, KORMathVector*)
{
  _Geometry = iGeometry;
}
