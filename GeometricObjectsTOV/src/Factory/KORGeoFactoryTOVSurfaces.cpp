#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "E_Operators.h"
#include "Factory/KORCreationReplay.h"
#include "KORGeoThrow.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORPlaneTOV.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVOutput.h"

// The creation frame shared by the surface creators, and the plane's creator.

void KORGeoFactoryTOV::RaiseNotCreated(const char* iClassName) { KORGeoThrowInternalError(0x20002, iClassName); }

namespace
{
// The plane's replay line: the call of LogCreatePlane with the nine values of the math plane. The
// journal label of the creation goes on the new plane.
void WritePlaneReplay(KORBaseUnknown* iFactory, KORPlane* iPlane, const KORMathPlane& iMathPlane)
{
  if (!KORCreationReplay::IsWanted() || !iPlane)
    return;
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "// Plane Creation " << "\n";
  const KORString factory = KORCreationReplay::FactoryName(iPlane);
  const KORString id = KORTOVLogBook::GetPersistentId(iPlane);
  KORTOVLogBook::StoreRef(iPlane, nullptr);
  const KORString op = KORTOVJournalOperator::GetOperatorId(FACTO);
  {
    KORTOVJournalObj label(op, FACTO, KORTOVJournalObj::DEFAULT_NATURE, iFactory, nullptr, iPlane);
    SetJournalObj(&label, iPlane);
  }
  const KORMathPoint origin = iMathPlane.GetOrigin();
  const KORMathDirection first = iMathPlane.GetFirstDirection();
  const KORMathDirection second = iMathPlane.GetSecondDirection();
  out << "  KORPlane *" << id.CastToCharPtr() << " = LogCreatePlane(" << factory.CastToCharPtr() << ",\""
      << KORTOVLogBook::ReplayString << op.CastToCharPtr() << "\"," << origin.GetX() << "," << origin.GetY() << ","
      << origin.GetZ() << "," << first.GetX() << "," << first.GetY() << "," << first.GetZ() << "," << second.GetX()
      << "," << second.GetY() << "," << second.GetZ() << ");" << "\n";
  out.flush();
}
} // namespace

KORPlane* KORGeoFactoryTOV::CreatePlaneBasic(const KORMathPlane& iPlane)
{
  KORCreationValues::Require(iPlane);
  KORPlane* plane =
    CreateSurface<KORPlaneTOV, KORPlane>(false, [&](KORPlaneTOV& ioPlane) { ioPlane.Set(iPlane, 0); });
  WritePlaneReplay(this, plane, iPlane);
  return plane;
}
