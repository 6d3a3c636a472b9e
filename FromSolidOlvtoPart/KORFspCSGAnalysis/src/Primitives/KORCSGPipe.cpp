#include "KORCSGPipe.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "Primitives/KORCSGPrimitiveDrawing.h"

#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

KORImplementClass(KORCSGPipe, DataExtension, KORCSGSweep, FromSolidOlvtoPart)

namespace
{
// The contour analysis's answer for a centre curve out of one plane.
constexpr int KORPipeNotPlanar = 17;

void KORPipeMakeCurrent(KORCSGSolid* iSolid)
{
  if (!iSolid)
    return;
  int model = iSolid->GetModel();
  SetCurrentModelOnNuv(&model);
}

// The centre curve elements of a pipe: the first of its parents, as many as its profile counts.
std::vector<int> KORPipeCentre(KORCSGSolid* iSolid, int iJele)
{
  int count = 0, other = 0;
  delete[] KORCSGReadPrimitive(iSolid, iJele, &count, &other);
  int parents = 0, code = 0;
  lectp0(iJele, parents, code);
  if (code != 0 || count < 1 || count > parents)
    KORCSGRaiseImpossible();
  std::vector<int> elements(static_cast<size_t>(parents), 0);
  lectp1(iJele, parents, elements.data(), code);
  if (code != 0)
    KORCSGRaiseImpossible();
  elements.resize(static_cast<size_t>(count));
  return elements;
}

int KORPipeType(int iElement)
{
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  return type == 232 ? subtype : type;
}

// The element a curve's description chain (122) starts with.
int KORPipeFirstPiece(int iElement)
{
  int piece = 0;
  lecchn(122, iElement, 0, piece);
  return piece;
}

struct KORPipeEnds
{
  KORMathPoint start, end;
  KORMathVector startTangent, endTangent;
};

KORPipeEnds KORPipeEndsOf(int iElement)
{
  double values[12];
  int code = 0;
  tmends(iElement, values, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  return {KORMathPoint(values[0], values[1], values[2]), KORMathPoint(values[3], values[4], values[5]),
          KORMathVector(values[6], values[7], values[8]), KORMathVector(values[9], values[10], values[11])};
}

bool KORPipeCoincide(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return std::fabs(iA.GetX() - iB.GetX()) < KORSqrtEpsg && std::fabs(iA.GetY() - iB.GetY()) < KORSqrtEpsg &&
         std::fabs(iA.GetZ() - iB.GetZ()) < KORSqrtEpsg;
}

int KORPipeContour(const std::vector<int>& iCentre)
{
  int code = 0;
  conton(iCentre.data(), static_cast<int>(iCentre.size()), code);
  return code;
}
} // namespace

int KORCSGPipeSpec(KORCSGSolid* iSolid, int iJele)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" --> KORCSGPipeSpec\n");
  try
  {
    KORPipeMakeCurrent(iSolid);
    const std::vector<int> centre = KORPipeCentre(iSolid, iJele);
    int rc = 0;
    if (centre.size() == 1)
    {
      if (KORPipeType(centre[0]) == 12)
        rc = KORCSGMigreSweep3DAsSpec();
      else
      {
        const int piece = KORPipeFirstPiece(centre[0]);
        const int type = piece ? KORPipeType(piece) : 0;
        if (type == 2 || type == 246)
          return 1;
      }
    }
    const int contour = KORPipeContour(centre);
    if (contour == 0)
      rc = 1;
    else if (contour == KORPipeNotPlanar)
      rc = KORCSGMigreSweep3DAsSpec();
    std::vector<int> chain;
    for (int element : centre)
    {
      std::unordered_set<int> seen;
      int previous = 0, next = 0;
      lecchn(122, element, previous, next);
      while (next != 0 && seen.insert(next).second)
      {
        chain.push_back(next);
        previous = next;
        lecchn(122, element, previous, next);
      }
    }
    int anomalies = 0, code = 0;
    ytcotg(chain.data(), static_cast<int>(chain.size()), 0.5 * KORDegreeToRadian, anomalies, code);
    if (code != 0 || anomalies > 0)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(" Discontinuite de tangence : Anomalies = %d\n", anomalies);
      return 0;
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGPipeSpec RC final=%d\n", rc);
    return rc;
  }
  catch (const KORError&)
  {
    // Every doubt keeps the pipe as a datum.
    return 0;
  }
}

KORCSGPipe::KORCSGPipe(int iJele, KORCSGSolid* iSolid) : KORCSGSweep(iJele, iSolid) {}

KORCSGPipe::~KORCSGPipe() = default;

void KORCSGPipe::InitInternalValues()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGPipe::InitInternalValues()\n");
  KORCSGSolid* solid = GetSolid();
  KORPipeMakeCurrent(solid);
  const std::vector<int> centre = KORPipeCentre(solid, GetAddressOlv());
  const double radius = GetOlvValue(1);
  if (!std::isfinite(radius) || !(radius > 0.0))
    KORCSGRaiseImpossible();
  const int planar = KORPipeContour(centre) == KORPipeNotPlanar ? 0 : 1;
  int* elements = new int[centre.size()];
  std::copy(centre.begin(), centre.end(), elements);
  SetCenter(static_cast<int>(centre.size()), elements, planar);
  _radius = radius;
}

KORISketch_var KORCSGPipe::CreateSketch()
{
  KORPipeMakeCurrent(GetSolid());
  const int count = GetNbSweepCenter();
  const int* centre = GetSweepCenter();
  if (count < 1 || !centre)
    KORCSGRaiseImpossible();
  const int reference = centre[count - 1];
  const bool composite = KORPipeType(reference) == 12;
  int first = reference;
  if (composite && !(first = KORPipeFirstPiece(reference)))
    KORCSGRaiseImpossible();
  const KORPipeEnds ends = KORPipeEndsOf(first);
  // The neighbouring geometry: the composite's next piece, or the centre element before.
  int neighbour = 0;
  if (composite)
    lecchn(122, reference, first, neighbour);
  else if (count >= 2)
    neighbour = centre[count - 2];
  KORMathPoint centrePoint = ends.start;
  KORMathVector normal = ends.startTangent;
  if (neighbour)
  {
    const KORPipeEnds near = KORPipeEndsOf(neighbour);
    // The circle sits at the free end of the centre curve.
    if (KORPipeCoincide(ends.start, near.start) || KORPipeCoincide(ends.start, near.end))
      centrePoint = ends.end, normal = ends.endTangent;
  }
  const KORMathPlane plane0(centrePoint, normal);
  double c[3], pt1[3], pt2[3];
  centrePoint.GetCoord(c);
  (centrePoint + _radius * KORMathVector(plane0.GetFirstDirection())).GetCoord(pt1);
  (centrePoint + _radius * KORMathVector(plane0.GetSecondDirection())).GetCoord(pt2);
  double* positioning = const_cast<double*>(GetTraSurCrv());
  const int moving = GetITrap();
  KORMathPlane plane = PlaneFromPoints(c, pt1, pt2, positioning, moving);
  KORISketch_var sketch = CreateNewSketch(plane);
  if (!sketch)
    return sketch;
  if (moving && positioning)
    centrePoint = KORMathTransformation(positioning) * centrePoint;
  // The circle keeps its shape under a similitude, a reflecting one too: its radius follows the ratio.
  double ratio = 1.0;
  if (moving && positioning && !KORMathTransformation(positioning).IsSimilitude(ratio))
    KORCSGRaiseImpossible();
  const double radius = _radius * std::fabs(ratio);
  double origin[3], h[3], v[3];
  sketch->GetAbsolutAxis(origin, h, v);
  const KORMathVector offset = centrePoint - KORMathPoint(origin[0], origin[1], origin[2]);
  {
    KORCSGSketchEdition edition(sketch);
    KORI2DWFFactory_var factory(sketch);
    if (!factory)
      KORCSGRaiseImpossible();
    KORISpecObject* circle = factory->CreateCircle(offset * KORMathVector(h[0], h[1], h[2]),
                                                   offset * KORMathVector(v[0], v[1], v[2]), radius);
    if (!circle)
      KORCSGRaiseImpossible();
    AddSketchElement(KORISpecObject_var(circle));
    // The circle closes the profile.
    KORISpecObject* mark = factory->MarkProfile(circle, 255, 1);
    circle->Release();
    if (mark)
      mark->Release();
  }
  SetProfileCounts(1, 1);
  return sketch;
}

KORISpecObject_var KORCSGPipe::CreateCenterCrv()
{
  KORPipeMakeCurrent(GetSolid());
  const int count = GetNbSweepCenter();
  const int* centre = GetSweepCenter();
  if (count < 1 || !centre)
    KORCSGRaiseImpossible();
  // A centre curve out of one plane is joined into a 3D wire; no sketch plane is needed for it.
  if (GetCenterPlanar() == 0)
    return CreateCenterWire();
  if (GetCenterPlanar() != 1)
    KORCSGRaiseImpossible();
  const KORMathPlane plane = CenterPlane(centre, count);
  double frame[9];
  const KORMathVector columns[3] = {plane.GetOrigin() - KORMathPoint(0.0, 0.0, 0.0), plane.GetFirstDirection(),
                                    plane.GetSecondDirection()};
  for (int column = 0; column < 3; ++column)
    columns[column].GetCoord(frame[column], frame[3 + column], frame[6 + column]);
  int contours = count;
  double* positioning = const_cast<double*>(GetTraSurCrv());
  KORISpecObject_var curve(CreateSketchSpec(frame, 0, &contours, const_cast<int*>(centre), positioning, GetITrap(),
                                            positioning, GetITrap(), 0));
  SetNbCenter(GetNbContourCurves());
  return curve;
}

KORMathPlane KORCSGPipe::CenterPlane(const int* iCentre, int iCount)
{
  const int firstType = KORPipeType(iCentre[0]), lastType = KORPipeType(iCentre[iCount - 1]);
  const bool composites = firstType == 12 && lastType == 12;
  int reference = iCentre[0];
  int referenceType = firstType;
  if (firstType == 12 && lastType != 12)
    reference = iCentre[iCount - 1], referenceType = lastType;
  // Between composite curves the reference is the first piece of the first one.
  if (composites)
  {
    reference = KORPipeFirstPiece(reference);
    if (!reference || reference == iCentre[0])
      KORCSGRaiseImpossible();
    const int pieceType = KORPipeType(reference);
    if (pieceType == 2 || pieceType == 246)
      referenceType = 2;
  }
  const KORPipeEnds ends = KORPipeEndsOf(reference);
  const KORMathPoint p = ends.start;
  const KORMathPoint q1 = p + ends.startTangent;
  KORMathPoint q2 = ends.end;
  if (referenceType == 2)
  {
    if (iCount == 1)
      q2 = p + KORMathVector(KORMathPlane(p, q1 - p).GetFirstDirection());
    else
    {
      const KORPipeEnds second = KORPipeEndsOf(iCentre[1]);
      q2 = KORPipeCoincide(second.end, p) ? second.start : second.end;
    }
  }
  double pp[3], p1[3], p2[3];
  p.GetCoord(pp);
  q1.GetCoord(p1);
  q2.GetCoord(p2);
  if (!composites)
    return PlaneFromPoints(pp, p1, p2, nullptr, 0);
  // The plane the last composite curve gives, or, when it runs along a line, the one through its start.
  double r[3], first[3], second[3];
  int code = 0;
  ccvlxt(iCentre[iCount - 1], r, first, second, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  if (!KORMathVector(first[0], first[1], first[2]).IsParallel(KORMathVector(second[0], second[1], second[2])))
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("CenterCrv 2D-->Modification de PlanRef\n");
    return PlaneFromPointAndVectors(r, first, second, nullptr, 0);
  }
  return PlaneFromPoints(pp, p1, r, nullptr, 0);
}
