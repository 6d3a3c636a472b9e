#ifndef KORExtrapolDraftTool_h
#define KORExtrapolDraftTool_h

class KORDraftSurfaceCreationData;
class KORGeoFactory;
class KORMathSetOfPointsND;

// What the extension of a draft surface asks of the draft family: the rule lengths of the draft curve
// over a piece of the profile, and the draft surface's data over it (the rails of the draft tool).
class KORExtrapolDraftTool
{
public:
  virtual ~KORExtrapolDraftTool() = default;

  static const KORExtrapolDraftTool& Standard();

  // The rule lengths (below, above) of the first draft solution whose limits hold [iLow, iHigh] within
  // KOREpsg; false when there is none.
  virtual bool GetRuleLengths(KORGeoFactory* iFactory, const KORDraftSurfaceCreationData& iDraft, double iLow,
                              double iHigh, double& oBelow, double& oAbove) const;
  // The draft surface over [iLow, iHigh]: its profile parameters, and its points, first and second
  // derivatives as rows of two rails (coordinates 0 and 3).
  virtual void GetSurfaceData(const KORDraftSurfaceCreationData& iDraft, double iLow, double iHigh,
                              KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                              KORMathSetOfPointsND& oFirstDerivatives,
                              KORMathSetOfPointsND& oSecondDerivatives) const;
};

#endif
