#include "KORExtrudedSweepSurface.h"

#include "KORCurve.h"
#include "KORExtrudedSweepSurfaceByCircle.h"
#include "KORExtrudedSweepSurfaceByLine.h"
#include "KORExtrudedSweepSurfaceCanonic.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathCircle.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORSimCurve.h"
#include "KORTransfoManager.h"

#include <memory>

namespace
{
void SweepSurfacesCheckInput(const char* iCreator, KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                             KORFrFCompositeCurve* iGuide, long iGuideIndex)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORGeoFactory");
  if (!iProfile || !iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFCompositeCurve");
  if (iProfile->GetNumberOfCurves() <= 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "profile curve count");
  if (iGuideIndex < 0 || iGuideIndex >= iGuide->GetNumberOfCurves())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "guide curve index");
}

// The guide curve alone, over its limits in the guide and with its orientation there.
KORFrFCompositeCurve* SweepSurfacesGuidePiece(KORFrFCompositeCurve* iGuide, long iGuideIndex)
{
  KORFrFCompositeCurve* piece = CreateCompositeCurve(iGuide->GetOneCurve(iGuideIndex), iGuide->GetOneCrvLimits(iGuideIndex));
  piece->SetOneCrvOrientation(0, iGuide->GetOneCrvOrientation(iGuideIndex));
  return piece;
}

// A placed copy of profile curve i, over its placed limits, with the reparametrisation that led there.
struct SweepSurfacesPlacedCurve
{
  KORFrFCompositeCurve* profile = nullptr;
  KORCurve* moved = nullptr;
  std::unique_ptr<KORMathTransformation1D> reparametrization;
};

SweepSurfacesPlacedCurve SweepSurfacesPlace(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile, long iIndex,
                                            const KORMathTransformation& iPlacement)
{
  KORCurve* curve = iProfile->GetOneCurve(iIndex);
  // A copy even under the identity: the piece removes its curve with itself.
  KORTransfoManager manager(iPlacement, iFactory, KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(curve, nullptr);
  manager.Run();
  SweepSurfacesPlacedCurve placed;
  KORMathTransformation1D* reparametrization = nullptr;
  manager.ComputeW(curve, placed.moved, reparametrization);
  if (!placed.moved)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "placed profile curve");
  KORCrvLimits limits = iProfile->GetOneCrvLimits(iIndex);
  if (reparametrization)
  {
    placed.reparametrization = std::make_unique<KORMathTransformation1D>(*reparametrization);
    double low = 0., high = 0.;
    limits.GetExtremities(low, high);
    low = reparametrization->Apply(low);
    high = reparametrization->Apply(high);
    KORCrvLimits own;
    placed.moved->GetLimits(own);
    limits = KORCrvLimits(low < high ? low : high, low < high ? high : low, own.GetReference());
  }
  placed.profile = CreateCompositeCurve(placed.moved, limits);
  placed.profile->SetOneCrvOrientation(0, iProfile->GetOneCrvOrientation(iIndex));
  return placed;
}

template <class TPiece, class... TExtra>
KORExtrudedSweepSurface** SweepSurfacesCanonicPieces(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                     KORFrFCompositeCurve* iGuidePiece,
                                                     const KORMathTransformation& iPlacement, const TExtra&... iExtra)
{
  const long count = iProfile->GetNumberOfCurves();
  auto pieces = std::make_unique<KORExtrudedSweepSurface*[]>(count);
  std::unique_ptr<TPiece> first;
  long made = 0;
  try
  {
    for (; made < count; ++made)
    {
      SweepSurfacesPlacedCurve placed = SweepSurfacesPlace(iFactory, iProfile, made, iPlacement);
      auto piece = std::make_unique<TPiece>(iFactory, placed.profile, iGuidePiece, iExtra..., iPlacement,
                                            static_cast<unsigned char>(0));
      piece->SetMovedProfileCurve(placed.moved);
      piece->SetReparametrization(placed.reparametrization.get());
      if (made == 0)
        first.reset(piece.release());
      else
        pieces[made] = piece.release();
    }
  }
  catch (...)
  {
    for (long i = 1; i < made; ++i)
      delete pieces[i];
    throw;
  }
  // The first piece removes the guide piece; until now the caller held it.
  first->OwnGuide();
  pieces[0] = first.release();
  return pieces.release();
}

// The axis of a circular guide curve: centre, first direction towards the start, third along the turn.
KORMathAxis SweepSurfacesCircleAxis(KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  std::unique_ptr<KORMathCurve> math(iCurve->HasMathCurve() ? iCurve->GetMathCurve() : nullptr);
  if (!math || !math->IsAKindOf("KORMathCircle"))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const KORMathPoint centre = static_cast<const KORMathCircle*>(math.get())->GetCenter();
  const KORMathPoint p0 = iCurve->EvalPoint(iLimits.GetStartParam());
  const KORMathPoint p1 = iCurve->EvalPoint(KORCrvParam(0.1, iLimits));
  KORMathVector third = (p0 - centre) ^ (p1 - centre);
  third.Normalize();
  KORMathVector first = (p0 - centre) - ((p0 - centre) * third) * third;
  first.Normalize();
  return KORMathAxis(centre, first, third ^ first, third);
}
} // namespace

void KORExtrudedSweepSurfaceGuideEnds(const KORFrFCompositeCurve* iGuide, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  const KORCurve* curve = iGuide->GetOneCurve(0);
  const KORCrvLimits limits = iGuide->GetOneCrvLimits(0);
  oStart = curve->EvalPoint(limits.GetStartParam());
  oEnd = curve->EvalPoint(limits.GetEndParam());
}

KORExtrudedSweepSurfaceProfileEdge KORExtrudedSweepSurfaceEdgeOf(KORGeoFactory* iFactory,
                                                                 const KORFrFCompositeCurve* iProfile)
{
  KORExtrudedSweepSurfaceProfileEdge edge;
  edge.edge = iFactory->CreateSimCurve(iProfile->GetOneCurve(0));
  edge.limits = iProfile->GetOneCrvLimits(0);
  return edge;
}

void KORExtrudedSweepSurfaceReleaseGuide(KORFrFCompositeCurve*& ioGuide, unsigned char iOwnsGuide)
{
  if (iOwnsGuide && ioGuide)
    Remove(ioGuide);
  ioGuide = nullptr;
}

KORExtrudedSweepSurface** CreateExtrudedSweepSurface(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                     KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                     KORFrFSweepShape* iShape, long iDomain)
{
  SweepSurfacesCheckInput("CreateExtrudedSweepSurface", iFactory, iProfile, iGuide, iGuideIndex);
  const long count = iProfile->GetNumberOfCurves();
  auto pieces = std::make_unique<KORExtrudedSweepSurface*[]>(count);
  for (long i = 0; i < count; ++i)
    pieces[i] = new KORExtrudedSweepSurface(iFactory, iProfile, i, iGuide, iGuideIndex, iShape, iDomain);
  return pieces.release();
}

KORExtrudedSweepSurface** CreateExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                           KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                           KORMathTransformation* iPlacement)
{
  SweepSurfacesCheckInput("CreateExtrudedSweepSurfaceByLine", iFactory, iProfile, iGuide, iGuideIndex);
  std::unique_ptr<KORFrFCompositeCurve> guide(SweepSurfacesGuidePiece(iGuide, iGuideIndex));
  KORMathPoint start;
  KORMathPoint end;
  KORExtrudedSweepSurfaceGuideEnds(guide.get(), start, end);
  if (start.DistanceTo(end) <= iFactory->GetResolution())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "guide curve length");
  const KORMathTransformation placement = iPlacement ? *iPlacement : KORMathTransformation();
  KORExtrudedSweepSurface** pieces =
    SweepSurfacesCanonicPieces<KORExtrudedSweepSurfaceByLine>(iFactory, iProfile, guide.get(), placement);
  guide.release();
  return pieces;
}

KORExtrudedSweepSurface** CreateExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                             KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                             KORMathTransformation* iPlacement, KORMathAxis&)
{
  SweepSurfacesCheckInput("CreateExtrudedSweepSurfaceByCircle", iFactory, iProfile, iGuide, iGuideIndex);
  const KORMathAxis axis = SweepSurfacesCircleAxis(iGuide->GetOneCurve(iGuideIndex), iGuide->GetOneCrvLimits(iGuideIndex));
  std::unique_ptr<KORFrFCompositeCurve> guide(SweepSurfacesGuidePiece(iGuide, iGuideIndex));
  const KORMathTransformation placement = iPlacement ? *iPlacement : KORMathTransformation();
  KORExtrudedSweepSurface** pieces =
    SweepSurfacesCanonicPieces<KORExtrudedSweepSurfaceByCircle>(iFactory, iProfile, guide.get(), placement, axis);
  guide.release();
  return pieces;
}
