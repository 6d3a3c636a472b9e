#include "KORFrFCreateCompositeCurve.h"

#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCompositeCurveMappingMk2.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFOpeInputError.h"

#include <memory>
#include <vector>

namespace
{
const char* const kCcvCreator = "CreateFrFCompositeCurve";

// The entries of a chain, to be rearranged into a new one.
struct KORFrFChainEntries
{
  std::vector<KORCurve*> curves;
  std::vector<KORCrvLimits> limits;
  std::vector<long> orientations;
  std::vector<long> supports;

  void Append(const KORFrFCompositeCurve& iCcv, long iIndex, long iSign)
  {
    curves.push_back(iCcv.GetOneCurve(iIndex));
    limits.push_back(iCcv.GetOneCrvLimits(iIndex));
    orientations.push_back(iSign * iCcv.GetOneCrvOrientation(iIndex));
    supports.push_back(iCcv.GetOneSupportOrientation(iIndex));
  }
  KORFrFCompositeCurve* Create() const
  {
    return new KORFrFCompositeCurveMk2(static_cast<long>(curves.size()), const_cast<KORCurve**>(curves.data()),
                                       const_cast<KORCrvLimits*>(limits.data()),
                                       const_cast<long*>(orientations.data()), const_cast<long*>(supports.data()));
  }
};

// Every curve of the array is needed: a null one is a missing argument.
void RequireCurves(long iCount, KORCurve* const* iCurves)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORCurve");
  for (long i = 0; i < iCount; ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORCurve");
}

KORFrFCompositeCurve* Reversed(const KORFrFCompositeCurve& iCcv)
{
  KORFrFChainEntries entries;
  for (long i = iCcv.GetNumberOfCurves() - 1; i >= 0; --i)
    entries.Append(iCcv, i, -1);
  return entries.Create();
}
} // namespace

KORFrFCompositeCurve* CreateCompositeCurve(long iCount, KORCurve** iCurves, KORCrvLimits* iLimits,
                                           long* iOrientations, long* iSupportOrientations)
{
  RequireCurves(iCount, iCurves);
  if (!iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORCrvLimits");
  if (!iOrientations)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "Orientation");
  return new KORFrFCompositeCurveMk2(iCount, iCurves, iLimits, iOrientations, iSupportOrientations);
}

KORFrFCompositeCurve* CreateCompositeCurve(long iCount, KORCurve** iCurves)
{
  RequireCurves(iCount, iCurves);
  std::unique_ptr<KORFrFCompositeCurve> chain(new KORFrFCompositeCurveMk2(iCount, iCurves));
  // Curves that do not chain within the resolution keep orientation 0: no chain to hand out.
  for (long i = 0; i < iCount; ++i)
    if (chain->GetOneCrvOrientation(i) == 0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Wire");
  return chain.release();
}

KORFrFCompositeCurve* CreateCompositeCurve(KORCurve* iCurve, KORCrvLimits iLimits)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORCurve");
  return new KORFrFCompositeCurveMk2(iCurve, iLimits);
}

KORFrFCompositeCurve* CreateCompositeCurve(KORCurve* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORCurve");
  return new KORFrFCompositeCurveMk2(iCurve);
}

KORFrFCompositeCurve* CreateCompositeCurve(const KORFrFCompositeCurve* iCcv)
{
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kCcvCreator, "KORFrFCompositeCurve");
  return new KORFrFCompositeCurveMk2(iCcv);
}

void CreateCompositeCurve_PackCcv(KORFrFCompositeCurve* iCcv, KORFrFCompositeCurve*& oPacked)
{
  oPacked = nullptr;
  if (!iCcv || iCcv->GetNumberOfCurves() < 2)
    return;
  KORFrFChainEntries entries;
  bool merged = false;
  for (long i = 0; i < iCcv->GetNumberOfCurves(); ++i)
  {
    long found = -1;
    for (long k = 0; k < static_cast<long>(entries.curves.size()) && found < 0; ++k)
    {
      if (entries.curves[k] == iCcv->GetOneCurve(i) && entries.orientations[k] == iCcv->GetOneCrvOrientation(i) &&
          entries.supports[k] == iCcv->GetOneSupportOrientation(i))
        found = k;
    }
    if (found < 0)
    {
      entries.Append(*iCcv, i, 1);
      continue;
    }
    KORCrvLimits united;
    united.SetToUnion(entries.limits[found], iCcv->GetOneCrvLimits(i));
    entries.limits[found] = united;
    merged = true;
  }
  if (merged)
    oPacked = entries.Create();
}

void CreateCompositeCurve_InvertCcv(KORFrFCompositeCurve* iCcv, KORFrFCompositeCurve*& oInverted)
{
  oInverted = nullptr;
  if (!iCcv || iCcv->GetNumberOfCurves() == 0)
    return;
  oInverted = Reversed(*iCcv);
  oInverted->SetClosure(iCcv->GetClosure());
}

KORFrFCompositeCurve* KORFrFInvertACCV(const KORFrFCompositeCurve* iCcv)
{
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFInvertACCV", "KORFrFCompositeCurve");
  KORFrFCompositeCurve* inverted = Reversed(*iCcv);
  inverted->SetClosure(iCcv->GetClosure() == 1 ? 1 : 0);
  return inverted;
}

KORFrFCompositeCurveMapping* CreateCompositeCurveMapping(const KORFrFCompositeCurve* iCcv)
{
  return iCcv ? new KORFrFCompositeCurveMappingMk2(iCcv) : nullptr;
}
