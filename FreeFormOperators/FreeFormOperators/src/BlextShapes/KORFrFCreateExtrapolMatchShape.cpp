#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFExtrapolMatchInput.h"
#include "KORFrFExtrapolShapeMk2.h"
#include "KORFrFMatchShapeMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORPLine.h"

#include <new>

namespace
{
void ExtrapolMatchCheckConstraints(KORFrFShapeConstraint** iConstraints, long iCount, const char* iName)
{
  if (!iConstraints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORFrFShapeConstraint");
  // Both shapes evaluate one constraint only: a second would go through an evaluation they do not have.
  if (iCount != 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iCount");
  if (!iConstraints[0])
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORFrFShapeConstraint");
}

// Every curve of the border lies on a support: the directions across it come from the support's normal.
void ExtrapolMatchCheckBorder(const KORFrFCompositeCurve* iBorder, const char* iName)
{
  const long count = iBorder ? iBorder->GetNumberOfCurves() : 0;
  if (count < 1)
    KORFrFRaise(0x20004, __FILE__, __LINE__, "KORFrFCompositeCurve", "KORSurface", iName);
  for (long i = 0; i < count; ++i)
  {
    const auto* onSupport = dynamic_cast<const KORPCurve*>(iBorder->GetOneCurve(i));
    if (!onSupport || !onSupport->GetSurface())
      KORFrFRaise(0x20004, __FILE__, __LINE__, "KORFrFCompositeCurve", "KORSurface", iName);
  }
}

void ExtrapolMatchCheckCoupling(KORFrFCoupling* iCoupling, long iCurves, const char* iName)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORFrFCoupling");
  if (iCoupling->GetNumberOfCurve() != iCurves)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCurves");
  for (long j = 0; j < iCurves; ++j)
    ExtrapolMatchCheckBorder(iCoupling->GetOneCompositeCurve(j), iName);
}

void ExtrapolMatchCheckContinuity(const KORFrFShapeConstraint& iConstraint, bool iPositionAllowed)
{
  const ContinuityMode mode = iConstraint.GetContinuity();
  const bool known = mode == ContinuityTangency || mode == ContinuityCurvature ||
                     (iPositionAllowed && mode == ContinuityPosition);
  if (!known)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
}
} // namespace

void KORFrFCheckExtrapolConstraints(KORFrFShapeConstraint** iConstraints, long iCount, const char* iName)
{
  ExtrapolMatchCheckConstraints(iConstraints, iCount, iName);
  // A position-only extrapolation has no second point to place.
  ExtrapolMatchCheckContinuity(*iConstraints[0], false);
  if (!iConstraints[0]->GetRadiusLaw())
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORLaw");
}

KORFrFCoupling* KORFrFCheckExtrapolInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                         long iCount, const char* iName)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORFrFCoupling");
  KORFrFCheckExtrapolConstraints(iConstraints, iCount, iName);
  ExtrapolMatchCheckCoupling(iCoupling, 1, iName);
  return iCoupling;
}

const KORPLine* KORFrFCheckMatchConstraints(KORFrFShapeConstraint** iConstraints, long iCount, const char* iName)
{
  ExtrapolMatchCheckConstraints(iConstraints, iCount, iName);
  ExtrapolMatchCheckContinuity(*iConstraints[0], true);
  const auto* line = dynamic_cast<const KORPLine*>(iConstraints[0]->GetGeometry());
  if (!line || !line->GetSurface())
    KORFrFRaise(0x2000c, __FILE__, __LINE__, iName, "KORPLine");
  return line;
}

KORFrFCoupling* KORFrFCheckMatchInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount,
                                      const char* iName)
{
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iName, "KORFrFCoupling");
  KORFrFCheckMatchConstraints(iConstraints, iCount, iName);
  ExtrapolMatchCheckCoupling(iCoupling, 2, iName);
  return iCoupling;
}

KORFrFGeneralBlextShape* CreateExtrapolShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                             long iCount)
{
  return new (std::nothrow) KORFrFExtrapolShapeMk2(iCoupling, iConstraints, iCount);
}

KORFrFGeneralBlextShape* CreateMatchShape(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount)
{
  return new (std::nothrow) KORFrFMatchShapeMk2(iCoupling, iConstraints, iCount);
}
