#include "KORInterpolCrvToNurbsSurMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORNurbsCurve.h"

#include <cmath>

namespace
{
constexpr const char* kSkinName = "KORInterpolCrvToNurbsSur";

bool SkinFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// Refuses what the multi-form would take silently and get wrong: missing or non-finite sections, and
// rational sections whose weights differ from the first one's (the rows across share the first's
// weights, so such a section would not lie on the surface).
void SkinCheckSections(const KORNurbsCurve** iCurves, long iCount)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSkinName, "KORNurbsCurve");
  if (iCount < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kSkinName);
  for (long k = 0; k < iCount; ++k)
    if (!iCurves[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, kSkinName, "KORNurbsCurve");
  const KORNurbsCurve& first = *iCurves[0];
  for (long k = 0; k < iCount; ++k)
  {
    const KORNurbsCurve& curve = *iCurves[k];
    const long poles = curve.GetKnotVector()->GetNumberOfControlPoints();
    for (long i = 1; i <= poles; ++i)
    {
      KORMathPoint pole;
      curve.GetOneControlPoint(i, pole);
      if (!SkinFinite(pole) || (curve.IsRational() && !std::isfinite(curve.GetOneWeight(i))))
        KORFrFRaise(0x20008, __FILE__, __LINE__, kSkinName);
    }
    if (poles != first.GetKnotVector()->GetNumberOfControlPoints() || (!curve.IsRational() && !first.IsRational()))
      continue;
    for (long i = 1; i <= poles; ++i)
    {
      const double w = curve.IsRational() ? curve.GetOneWeight(i) : 1.0;
      const double w0 = first.IsRational() ? first.GetOneWeight(i) : 1.0;
      if (std::fabs(w - w0) > 1e-15 * std::fabs(w0))
        KORFrFRaise(0x2000c, __FILE__, __LINE__);
    }
  }
}
} // namespace

KORInterpolCrvToNurbsSurMk2::KORInterpolCrvToNurbsSurMk2(KORGeoFactory* iFactory, const KORNurbsCurve** iCurves,
                                                         const long& iCount, KORKnotVector* iKnotsAcross)
    : _factory(iFactory)
{
  SetGlobal(iCurves, iCount, iKnotsAcross);
}

KORInterpolCrvToNurbsSurMk2::~KORInterpolCrvToNurbsSurMk2() = default;

void KORInterpolCrvToNurbsSurMk2::SetGlobal(const KORNurbsCurve** iCurves, const long& iCount,
                                            KORKnotVector* iKnotsAcross)
{
  SkinCheckSections(iCurves, iCount);
  // One section parameter per distinct knot, increasing.
  if (iKnotsAcross && iKnotsAcross->GetNumberOfKnots() != iCount)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kSkinName);
  auto sections = std::make_unique<KORFrFNurbsMultiForm>(iCurves, iCount);
  _sections = std::move(sections);
  _knotsAcross = iKnotsAcross;
}

void KORInterpolCrvToNurbsSurMk2::Run()
{
  _surface = _sections->InterpolToNurbsSurface(_factory, _knotsAcross, nullptr);
}

KORInterpolCrvToNurbsSur* CreateInterpolCrvToNurbsSur(KORGeoFactory* iFactory, const KORNurbsCurve** iCurves,
                                                      const long& iCount, KORKnotVector* iKnotsAcross,
                                                      KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSkinName, "KORGeoFactory");
  auto made = std::make_unique<KORInterpolCrvToNurbsSurMk2>(iFactory, iCurves, iCount, iKnotsAcross);
  if (iSkill == BASIC)
    made->Run();
  return made.release();
}

void Remove(KORInterpolCrvToNurbsSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
