#ifndef KORDraftExplicitInterpol_h
#define KORDraftExplicitInterpol_h

#include "KORDraftSampler.h"
#include "KORMathDraftRailsInterpol.h"

// The rule interpolation of a draft surface over its sampler.
class KORDraftExplicitInterpol : public KORMathDraftRailsInterpol
{
public:
  explicit KORDraftExplicitInterpol(KORDraftSampler& iSampler) : KORMathDraftRailsInterpol(iSampler) {}
};

#endif
