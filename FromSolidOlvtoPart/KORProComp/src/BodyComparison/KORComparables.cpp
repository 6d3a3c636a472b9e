#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORDictionary.h"
#include "KORIComparable.h"
#include "KORIMfBRep.h"
#include "KORIMfFsur.h"
#include "KORIMfRedge.h"
#include "KORIMfRsur.h"
#include "KORIShapeInOutAccess.h"
#include "KORListPtrKORCell.h"
#include "KORMassProperties2D.h"
#include "KORMassProperties3D.h"
#include "KORMechComparable.h"
#include "KOROlvRoutines.h"
#include "KORPathComparable.h"
#include "KORProcCompInternalError.h"
#include "KORSolComparable.h"
#include "KORVABinding.h"
#include "ProcComp/KORProcCompSwitches.h"
#include "TIE_KORIComparable.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

KORImplementClass(KORMechComparable, DataExtension, KORExtensionAdapter, FromSolidOlvtoPart)
KORImplementClass(KORSolComparable, DataExtension, KORExtensionAdapter, FromSolidOlvtoPart)
KORImplementClass(KORPathComparable, Implementation, KORBaseUnknown, FromSolidOlvtoPart)
KORImplementTIE(KORIComparable, KORMechComparable)
KORImplementTIE(KORIComparable, KORSolComparable)
KORImplementTIE(KORIComparable, KORPathComparable)

namespace
{
const int comparablesRegistration = [] {
  KORDictionary& dictionary = KORDictionary::Instance();
  // Every feature of a part document is a mechanical feature here.
  dictionary.AddLateTypeExtension("KORFeature", KORIComparable::MetaObject(), &KORMechComparable::CreateItself);
  for (const char* solid : {"KOR_17_1", "KOR_17_2"})
    dictionary.AddLateTypeExtension(solid, KORIComparable::MetaObject(), &KORSolComparable::CreateItself);
  return 0;
}();

void SetDefaults(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength)
{
  oVolume = -1.;
  oCentre[0] = oCentre[1] = oCentre[2] = 0.;
  oUseCentre = 0;
  oSurface = -1.;
  oLength = -1.;
}

void SetCentre(const KORMathPoint& iPoint, double oCentre[3])
{
  oCentre[0] = iPoint.GetX();
  oCentre[1] = iPoint.GetY();
  oCentre[2] = iPoint.GetZ();
}

// The sum of chords over n and 2n pieces, extrapolated: the chords' error falls as the square of
// their length.
double FreeLength(const KORBRepCurve& iCurve)
{
  constexpr int kPieces = 512;
  double coarse = 0., fine = 0.;
  KORMathPoint previous = KORBRepFreeCurvePoint(iCurve, 0.);
  KORMathPoint previousEven = previous;
  for (int k = 1; k <= 2 * kPieces; ++k)
  {
    const KORMathPoint point = KORBRepFreeCurvePoint(iCurve, static_cast<double>(k) / (2 * kPieces));
    fine += previous.DistanceTo(point);
    previous = point;
    if (k % 2 == 0)
    {
      coarse += previousEven.DistanceTo(point);
      previousEven = point;
    }
  }
  return (4. * fine - coarse) / 3.;
}

double EdgeLength(const KORBRepEdge& iEdge)
{
  const KORMathPoint start = iEdge.GetBRepVertex(1)->GetPoint();
  const KORMathPoint end = iEdge.GetBRepVertex(-1)->GetPoint();
  const KORBRepCurve& curve = iEdge.GetCurve();
  if (curve.kind == KORBRepCurve::Line)
    return start.DistanceTo(end);
  if (curve.kind == KORBRepCurve::Free)
    return FreeLength(curve);
  if (iEdge.IsClosed())
    return 2. * std::numbers::pi * curve.radius;
  // An arc between two vertices goes the shorter way.
  const KORMathVector from = start - curve.center;
  const KORMathVector to = end - curve.center;
  const double cosine = (from * to) / (from.Norm() * to.Norm());
  return curve.radius * std::acos(std::clamp(cosine, -1., 1.));
}

void TraceMeasures(double iVolume, const double iCentre[3], double iSurface, double iLength)
{
  ProcCompTrace.TraPrint("volume %g centre %g %g %g surface %g longueur %g\n", iVolume, iCentre[0], iCentre[1],
                         iCentre[2], iSurface, iLength);
}
} // namespace

int KORMechComparable::GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface,
                                    double& oLength)
{
  SetDefaults(oVolume, oCentre, oUseCentre, oSurface, oLength);
  KORBaseUnknown* feature = GetExtendedObject();
  const KORIMfBRep_var brep(feature);
  if (!brep)
  {
    const KORIShapeInOutAccess_var shape(feature);
    if (!shape)
      KORProcCompThrow();
    KORBaseUnknown* body = nullptr;
    if (shape->GetOutputBody(body) < 0 || !body)
      return 1;
    const std::unique_ptr<KORMassProperties3D> properties(KORDynCreateMassProperties3D(body));
    oVolume = properties->GetVolume();
    oSurface = properties->GetWetArea();
    KORMathPoint centre;
    properties->GetCenterOfGravity(centre);
    SetCentre(centre, oCentre);
    TraceMeasures(oVolume, oCentre, oSurface, oLength);
    return 0;
  }
  KORBaseUnknown* held = nullptr;
  brep->GetBody(held);
  const KORBRepBody* body = held ? KORBRepBody::From(held) : nullptr;
  if (!body)
    return 1;
  if (!KORIMfRsur_var(feature) && !KORIMfFsur_var(feature))
  {
    if (!KORIMfRedge_var(feature))
      KORProcCompThrow();
    oLength = 0.;
    KORMathVector sum(0., 0., 0.);
    for (const KORBRepEdge* edge : body->GetEdges())
    {
      oLength += EdgeLength(*edge);
      sum += edge->GetBRepVertex(1)->GetPoint() - KORMathPoint(0., 0., 0.);
      sum += edge->GetBRepVertex(-1)->GetPoint() - KORMathPoint(0., 0., 0.);
    }
    // Without edges the centre stays at the origin.
    const size_t ends = 2 * body->GetEdges().size();
    if (ends > 0)
      SetCentre(KORMathPoint(0., 0., 0.) + (1. / static_cast<double>(ends)) * sum, oCentre);
    TraceMeasures(oVolume, oCentre, oSurface, oLength);
    return 0;
  }
  KORListPtrKORCell faces;
  for (KORBRepFace* face : body->GetFaces())
    faces.Append(face);
  if (faces.Size() > 0)
  {
    const std::unique_ptr<KORMassProperties2D> properties(KORDynCreateMassProperties2D(faces));
    oSurface = properties->GetArea();
    KORMathPoint centre;
    properties->GetCenterOfGravity(centre);
    SetCentre(centre, oCentre);
    oUseCentre = 1;
  }
  TraceMeasures(oVolume, oCentre, oSurface, oLength);
  return 0;
}

int KORSolComparable::GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface,
                                   double& oLength)
{
  SetDefaults(oVolume, oCentre, oUseCentre, oSurface, oLength);
  const int solid = GetKORVAJele(GetExtendedObject());
  const int model = GetKORVAMnum(GetExtendedObject());
  const double density = 1.;
  int code = 0;
  gsdifv(model, solid, density, code);
  if (code != 0)
    KORProcCompThrow();
  double results[11] = {};
  girana(model, solid, results, code);
  if (code != 0)
    KORProcCompThrow();
  oVolume = results[0];
  oCentre[0] = results[1];
  oCentre[1] = results[2];
  oCentre[2] = results[3];
  oSurface = results[10];
  oUseCentre = 1;
  TraceMeasures(oVolume, oCentre, oSurface, oLength);
  return 0;
}

int KORPathComparable::GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface,
                                    double& oLength)
{
  SetDefaults(oVolume, oCentre, oUseCentre, oSurface, oLength);
  int entry = 0, code = 0;
  lecpa2(_context, 1, entry, code);
  int pile = 0;
  sortpat(entry, _path, _context, 0, pile, code);
  if (code != 0)
    KORProcCompThrow();
  if (pile == 0)
    return 1;
  sobinf(pile, oCentre, oSurface, oLength, code);
  int released = 0;
  finpil(pile, released);
  if (code != 0)
    KORProcCompThrow();
  return 0;
}
