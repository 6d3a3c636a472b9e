#ifndef KORConnectMarchingOptions_h
#define KORConnectMarchingOptions_h

#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathIntervalND.h"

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

#endif
