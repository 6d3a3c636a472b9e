#include "KORCSGPrimitive.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORDynCreateOperators.h"
#include "KORGeoFactory.h"
#include "KORI2DPoint.h"
#include "KORI2DWFFactory.h"
#include "KORI2DWireFactory.h"
#include "KORISketchFactory.h"
#include "KORListPtrKORCurve.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KOROlvTransfertCCV.h"
#include "KOROlvTransfertCurve.h"
#include "KORPlane.h"
#include "KORProjectionCrvSur.h"
#include "KORSurLimits.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <memory>
#include <vector>

// The sketch services that the primitive kinds rebuild their profiles with.

namespace
{
KORMathPoint KORCSGSketchPoint(const double* iPoint) { return KORMathPoint(iPoint[0], iPoint[1], iPoint[2]); }

KORMathVector KORCSGSketchVector(const double* iVector) { return KORMathVector(iVector[0], iVector[1], iVector[2]); }

// A point of the primitive, moved by the 12 coefficients when the flag says so.
KORMathPoint KORCSGMovedPoint(const double* iPoint, const double* iTra, int iMoving)
{
  const KORMathPoint point = KORCSGSketchPoint(iPoint);
  return iMoving && iTra ? KORMathTransformation(iTra) * point : point;
}

KORMathVector KORCSGMovedVector(const double* iVector, const double* iTra, int iMoving)
{
  const KORMathVector vector = KORCSGSketchVector(iVector);
  return iMoving && iTra ? KORMathTransformation(iTra) * vector : vector;
}

// A plane whose frame is finite and spans a plane; anything else cannot carry a sketch.
void KORCSGCheckFrame(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  double values[9];
  iOrigin.GetCoord(values);
  iFirst.GetCoord(values + 3);
  iSecond.GetCoord(values + 6);
  for (double value : values)
    if (!std::isfinite(value))
      KORCSGRaiseImpossible();
  // Directions (nearly) along each other span no plane either.
  if (!((iFirst ^ iSecond).Norm() > 1e-12 * iFirst.Norm() * iSecond.Norm()))
    KORCSGRaiseImpossible();
}

void KORCSGAbsolutAxis(const KORISketch_var& iSketch, KORMathPoint& oOrigin, KORMathVector& oFirst,
                       KORMathVector& oSecond)
{
  double origin[3], first[3], second[3];
  iSketch->GetAbsolutAxis(origin, first, second);
  oOrigin = KORCSGSketchPoint(origin);
  oFirst = KORCSGSketchVector(first);
  oSecond = KORCSGSketchVector(second);
}

void KORCSGPointData(const KORISpecObject_var& iPoint, double* oUV)
{
  KORI2DPoint_var point(iPoint);
  if (!point)
    KORCSGRaiseImpossible();
  point->GetPointData(oUV);
}

// Releases what the operator projected through, whatever way the caller leaves.
struct KORCSGProjectionHolder
{
  KORProjectionCrvSur* projection = nullptr;
  ~KORCSGProjectionHolder() { Remove(projection); }
};
} // namespace

KORISketch_var KORCSGPrimitive::CreateNewSketch(KORMathPlane& ioPlane)
{
  return KORCSGMigrationFrame("KORCSGPrimitive::CreateNewSketch", [&] {
    ioPlane.SetOrigin(ioPlane.Project(KORMathPoint(0.0, 0.0, 0.0)));
    KORISketchFactory_var factory = GetSolid()->GetSketchFactory();
    if (!factory)
      KORCSGRaiseImpossible();
    double origin[3], first[3], second[3];
    ioPlane.GetOrigin().GetCoord(origin);
    ioPlane.GetFirstDirection().GetCoord(first);
    ioPlane.GetSecondDirection().GetCoord(second);
    KORISpecObject* made = factory->CreateSketch(origin, second, first);
    KORISketch_var sketch(made);
    if (made)
      made->Release();
    if (!sketch && CSGTraceOn)
      CSGTrace.TraPrint(" <----> CreateSketch a renvoye NULL\n");
    return sketch;
  });
}

KORProjectionCrvSur* KORCSGPrimitive::ProjectCurve(KORSurface* iPlane, KORGeoFactory* iFactory, KORCurve* iCurve,
                                                   double* iTra, int iTras)
{
  if (!iCurve || !iPlane || !iFactory)
    KORCSGRaiseImpossible();
  KORCurve* curve = iCurve;
  if (iTras)
  {
    if (!iTra)
      KORCSGRaiseImpossible();
    KORTransfoManager manager(KORMathTransformation(iTra), iFactory, KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(curve, nullptr);
    manager.Run();
    curve = dynamic_cast<KORCurve*>(manager.ReadImage(curve));
    if (!curve)
      KORCSGRaiseImpossible();
  }
  KORCrvLimits curveLimits;
  curve->GetLimits(curveLimits);
  KORSurLimits planeLimits;
  iPlane->GetLimits(planeLimits);
  KORProjectionCrvSur* projection =
    KORDynCreateProjection(iFactory, curve, &curveLimits, iPlane, &planeLimits, nullptr);
  if (!projection)
    KORCSGRaiseImpossible();
  return projection;
}

KORMathPlane KORCSGPrimitive::PlaneFromAxis(double* iData, int iIsEquation, double* iTra, int iNTra)
{
  if (!iData || (iNTra && !iTra))
    KORCSGRaiseImpossible();
  const std::unique_ptr<double[]> frame(KORCSGComputePlane(iData, iIsEquation, iTra, iNTra));
  const double* d = frame.get();
  const KORMathPoint origin(d[0], d[3], d[6]);
  const KORMathVector first(d[1], d[4], d[7]);
  const KORMathVector second(d[2], d[5], d[8]);
  KORCSGCheckFrame(origin, first, second);
  return KORMathPlane(origin, first, second);
}

KORMathPlane KORCSGPrimitive::PlaneFromPoints(const double* iP1, const double* iP2, const double* iP3, double* iTra,
                                              int iTrap)
{
  if (!iP1 || !iP2 || !iP3)
    KORCSGRaiseImpossible();
  const KORMathPoint p1 = KORCSGMovedPoint(iP1, iTra, iTrap);
  const KORMathPoint p2 = KORCSGMovedPoint(iP2, iTra, iTrap);
  const KORMathPoint p3 = KORCSGMovedPoint(iP3, iTra, iTrap);
  // Three points in a line span no plane.
  KORCSGCheckFrame(p1, p2 - p1, p3 - p1);
  return KORMathPlane(p1, p2, p3);
}

KORMathPlane KORCSGPrimitive::PlaneFromPointAndVectors(const double* iP, const double* iU, const double* iV,
                                                       double* iTra, int iTrap)
{
  if (!iP || !iU || !iV)
    KORCSGRaiseImpossible();
  const KORMathPoint origin = KORCSGMovedPoint(iP, iTra, iTrap);
  const KORMathVector first = KORCSGMovedVector(iU, iTra, iTrap);
  const KORMathVector second = KORCSGMovedVector(iV, iTra, iTrap);
  KORCSGCheckFrame(origin, first, second);
  return KORMathPlane(origin, first, second);
}

KORISpecObject_var KORCSGPrimitive::CreateSketchLine(KORISketch_var iSketch, const double* iP1, const double* iP2,
                                                     double* iTra, int iTrap)
{
  KORI2DWFFactory_var factory(iSketch);
  if (!factory || !iP1 || !iP2)
    KORCSGRaiseImpossible();
  const KORMathPoint p1 = KORCSGMovedPoint(iP1, iTra, iTrap);
  const KORMathPoint p2 = KORCSGMovedPoint(iP2, iTra, iTrap);
  KORMathPoint origin;
  KORMathVector h, v;
  KORCSGAbsolutAxis(iSketch, origin, h, v);
  const KORMathVector from = p1 - origin, to = p2 - origin;
  KORISpecObject* made = factory->CreateLine(from * h, from * v, to * h, to * v);
  KORISpecObject_var line(made);
  if (made)
    made->Release();
  return line;
}

int KORCSGPrimitive::CreateContour(KORISketch_var iSketch, int& ioCount, int* iCurves, double* iTra, int iTras,
                                   double* oEnds, int iClosed)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("   KORCSGPrimitive::CreateContour BEGIN iTras %d\n", iTras);
  return KORCSGMigrationFrame("KORCSGPrimitive::CreateContour", [&] {
    SetNbContourCurves(0);
    if (!iSketch)
      return 0;
    if (ioCount < 1 || !iCurves || (iTras && !iTra))
      KORCSGRaiseImpossible();
    KORCSGSolid* solid = GetSolid();
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);

    // The reference point: the start of the geometry that the first curve's description chain leads to.
    int described = 0;
    lecchn(122, iCurves[0], 0, described);
    int type = 0, count = 0, code = 0;
    double reference[3] = {0.0, 0.0, 0.0};
    tmnextg(100, described, type, count, reference, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (iTras)
      (KORMathTransformation(iTra) * KORCSGSketchPoint(reference)).GetCoord(reference);
    SetReferencePoint(reference);

    if (CSGTraceOn)
      CSGTrace.TraPrint("     KORCSGPrimitive::CreateContour   Creation du plan de sketch\n");
    KORGeoFactory* factory = solid->GetGeoFactory();
    if (!factory)
      KORCSGRaiseImpossible();
    KORMathPoint origin;
    KORMathVector h, v;
    KORCSGAbsolutAxis(iSketch, origin, h, v);
    KORCSGCheckFrame(origin, h, v);
    KORPlane* plane = factory->CreatePlane(KORMathPlane(origin, h, v));
    if (!plane)
      KORCSGRaiseImpossible();

    std::vector<KORCurve*> curves2D;
    std::vector<int> domains;
    int domain = 0;
    for (int i = 0; i < ioCount; ++i)
    {
      SetCurrentModelOnNuv(&model);
      int itypp = 0, ityps = 0;
      lectyp(iCurves[i], itypp, ityps);
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGPrimitive::CreateContour Icrv = %d itypp = %d ityps = %d\n", iCurves[i], itypp,
                          ityps);
      if (itypp == 232)
      {
        // The element stands for a curve of its subtype: it becomes that curve for good.
        int modified = 0;
        modtys(iCurves[i], 0, modified);
        if (modified == 0)
          modtyp(iCurves[i], ityps, modified);
        if (modified != 0)
          KORCSGRaiseImpossible();
        itypp = ityps;
      }
      int pieces = 0;
      const std::vector<int> element{iCurves[i]};
      KORListPtrKORCurve transferred = itypp == 12 ? KOROlvTransfertCCV(factory, model, element, pieces)
                                                   : KOROlvTransfertCurve(factory, model, element);
      if (transferred.Size() < 1)
        KORCSGRaiseImpossible();
      bool first = true;
      for (int k = 1; k <= transferred.Size(); ++k)
      {
        KORCurve* curve = transferred[k];
        if (!curve)
          KORCSGRaiseImpossible();
        KORCSGProjectionHolder held{ProjectCurve(plane, factory, curve, iTra, iTras)};
        if (first)
          ++domain;
        first = false;
        held.projection->GetNumberOfCurves();
        held.projection->BeginningCurve();
        while (held.projection->NextCurve())
        {
          KORCurve* projected = held.projection->GetCurve();
          if (!projected)
            KORCSGRaiseImpossible();
          curves2D.push_back(projected);
          domains.push_back(domain);
          SetNbContourCurves(GetNbContourCurves() + 1);
        }
      }
    }

    KORListValKORISpecObject_var points;
    KORListValKORISpecObject_var made;
    KORI2DWireFactory_var wires(iSketch);
    if (wires)
    {
      if (wires->CreateProfile(iClosed, static_cast<int>(curves2D.size()), curves2D.data(), domains.data(), points,
                               made, 0) != 0)
      {
        if (CSGTraceOn)
          CSGTrace.TraPrint("KORCSGPrimitive::CreateContour  Erreur a creation du contour\n");
        KORCSGRaiseImpossible();
      }
    }
    for (int i = 1; i <= made.Size(); ++i)
      AddSketchElement(made[i]);
    if (oEnds && points.Size() > 0)
    {
      KORCSGPointData(points[1], oEnds);
      KORCSGPointData(points[points.Size()], oEnds + 2);
      if (points[1].GetPointer() == points[points.Size()].GetPointer() && CSGTraceOn)
        CSGTrace.TraPrint("KORCSGPrimitive::CreateContour  Closed Contour (Opened expected)\n");
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint("   KORCSGPrimitive::CreateContour END\n");
    return 1;
  }, [&](const KORError&) {
    return 0;
  });
}
