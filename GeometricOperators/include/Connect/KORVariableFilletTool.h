#ifndef KORVariableFilletTool_h
#define KORVariableFilletTool_h

#include "KORConnectTool.h"
#include "KORMathDiagnostic.h"

#include <memory>

class KORCurve;
class KORLaw;
class KORMathFunctionX;
class KORMathInterval;

// A fillet whose radius follows a law along a spine: at spine parameter t the radius is R(M(t)), R
// the radius law and M the mapping law from the spine's parameter to the radius law's. The spine
// and the laws are the caller's and must outlive the tool; the tool holds the laws' equations open
// for its life. A tool missing a spine or a law makes no connect.
class KORVariableFilletTool : public KORConnectTool
{
public:
  KORVariableFilletTool(KORCurve* iSpine, KORLaw* iRadius, KORLaw* iMapping);
  KORVariableFilletTool(const KORVariableFilletTool&) = delete;
  KORVariableFilletTool& operator=(const KORVariableFilletTool&) = delete;
  ~KORVariableFilletTool() override;

  long GetType() const override { return KORConnectToolType::VariableFillet; }
  KORCurve* GetSpine() const { return _spine; }
  KORLaw* GetRadius() const { return _radius; }
  KORLaw* GetMapping() const { return _mapping; }
  // R(M(t)); null when a law is missing.
  const KORMathFunctionX* GetRadiusFunction() const { return _radiusFunction.get(); }

  // Whether the radius law is constant on the arc that holds M(t) (either arc at an inner constraint
  // parameter).
  bool IsToolConstantAtPoint(double iT) const;
  // Whether the radius is constant at both ends; then [ioT0, ioT1] widens outwards to the spine
  // parameters where the constant arcs holding its ends end, when those lie inside the mapping's
  // range. False leaves both unchanged.
  bool IsToolConstantOnDomain(double& ioT0, double& ioT1) const;

private:
  // The constancy of one arc: a polynomial whose coefficients beyond the constant one are all
  // below KOREpsilon; iOtherKinds answers for an equation that is not a polynomial.
  bool IsArcConstant(long iArc, bool iOtherKinds) const;
  bool IsRadiusConstantOnArc(long iArc) const { return IsArcConstant(iArc, true); }
  // The arc of the radius law that holds w for the end at wi, the other end at wj.
  long ArcOfEnd(double iWi, double iWj) const;
  // The spine parameter t in iDomain where M(t) = w, Newton from t: 0 when solved.
  KORMathDiagnostic GetSpineParamFromRadiusParam(const KORMathInterval& iDomain, double iW, double& ioT) const;
  // Moves ti to where the constant arc holding its end ends away from the other end; false when a
  // needed solve fails.
  bool WidenEnd(double& ioTi, double iWi, double iWj, bool iLow) const;

  KORCurve* _spine;
  KORLaw* _radius;
  KORLaw* _mapping;
  std::unique_ptr<KORMathFunctionX> _radiusFunction;
};

#endif
