#ifndef KORConnectMarchingOptions_h
#define KORConnectMarchingOptions_h

#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"

#include <memory>

// The marching options of a fillet computer's run, holding the attributes they list in this order:
// singular points handled, tracks with vectors, the unknowns in groups of (u, v) per support (iGroups
// of the sizes iSizes, unless iDecompose is false), a wider domain for the supports that may be
// extrapolated (when given), and the steps 30, 0.1 times the resolution and 0.1 x (domain width + 1).
struct KORConnectMarchingOptions
{
  KORMathAttrString singularity{AttrSingularity, 1};
  KORMathAttrString withVectors{AttrWithVectors, 1};
  KORMathAttrDecomposition decomposition;
  std::unique_ptr<KORMathAttrMultipleDomain> multipleDomain;
  KORMathAttrRepartition repartition;
  KORMathAttrList list;

  KORConnectMarchingOptions(long iGroups, const long* iSizes, const KORMathIntervalND& iDomain,
                            const KORMathIntervalND* iExtended, double iResolution, bool iDecompose)
    : decomposition(iGroups, iSizes),
      repartition(30.0 * iResolution, 0.1 * iResolution, 0.1 * (iDomain.Width() + 1.0))
  {
    list.AddAttribute(singularity);
    list.AddAttribute(withVectors);
    if (iDecompose)
      list.AddAttribute(decomposition);
    if (iExtended)
    {
      multipleDomain = std::make_unique<KORMathAttrMultipleDomain>(iGroups, iSizes, 2, *iExtended);
      list.AddAttribute(*multipleDomain);
    }
    list.AddAttribute(repartition);
  }
};

// Marches on from a track's end iX along iDirection (leaving the track) with the options and a multiple
// domain over iWidened, after widening ioDomain to iX, and joins the new run to the track at that end,
// their shared point once. False, the track unchanged, when the solver answers 128 or iAccept refuses
// the run.
template <class Accept>
bool KORMarchTrackOn(KORMathImplicitSystem& iSystem, KORMathIntervalND& ioDomain, long iGroups, const long* iSizes,
                     const KORMathIntervalND& iWidened, const KORMathAttrList& iOptions, const double* iX,
                     const double* iDirection, bool iAtStart, KORMathSetOfPointsNDWithVectors& ioTrack,
                     Accept&& iAccept)
{
  KORMathAttrMultipleDomain widened(iGroups, iSizes, 2, iWidened);
  KORMathAttrList options(iOptions);
  options.AddAttribute(widened);
  KORExtendIntervalToPoint(ioDomain, iX);
  KORMathSetOfPointsNDWithVectors more(ioTrack.GetDimension());
  constexpr KORMathDiagnostic unchanged = 128;
  if (iSystem.Solve(ioDomain, iX, iDirection, more, &options) == unchanged || !iAccept(more))
    return false;
  if (iAtStart)
  {
    more.AutoInvert();
    more.AddSet(ioTrack, 1);
    ioTrack = more;
  }
  else
    ioTrack.AddSet(more, 1);
  return true;
}

#endif
