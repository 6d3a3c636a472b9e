#ifndef KORFrFImposedPointsCoupling_h
#define KORFrFImposedPointsCoupling_h

#include "KORFrFCCvLimits.h"
#include "KORFrFCouplingMk2.h"
#include "KORMathInterval.h"

#include <memory>
#include <vector>

class KORLaw;
class KORSplineLaw;

// Couples guides by normalised arc length, corrected by imposed tuples of guide parameters (one per
// guide) that must lie on one section: each guide gets a spline law from x to its arc-length parameter
// through the tuples and the two ends of its limits. The guides stay the caller's; the mappings are
// owned only when the coupling made them.
class KORFrFImposedPointsCoupling : public KORFrFCouplingMk2
{
public:
  KORFrFImposedPointsCoupling();
  // Null limits: the whole extent of each guide; null mappings: one made per guide.
  KORFrFImposedPointsCoupling(KORGeoFactory* iFactory, long iCount, KORFrFCompositeCurve** iGuides,
                              KORFrFCCvLimits* iLimits, KORFrFCompositeCurveMapping** iMappings);
  ~KORFrFImposedPointsCoupling() override;

  void GetType(KORCouplingType& oType) const override { oType = KORImposedPointsCoupling; }
  // [x_0, x_last] of the laws in use.
  const KORMathInterval* GetCouplingDomain() const override;
  long GetNumberOfCurve() const override { return _guideCount; }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override;

  // The laws mirror the imposed values of a turned guide: the next evaluation recomputes them.
  void SetCurveOrientation(long iIndex, long iOrientation) override;

  using KORFrFCouplingMk2::EvalCouplingParameters;
  void EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const override;
  unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const override;
  void EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const override;
  using KORFrFCouplingMk2::InvEvalCouplingParameters;
  unsigned char InvEvalCouplingParameters(long iIndex, KORFrFCCvParam& ioParam) const override;
  // 0 outside the guide's limits; x is written only by an interval of the law that brackets the guide's
  // value with one root, and 0 is answered when none did.
  unsigned char InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                          double& oX) const override;

  // Replaces every imposed tuple; crossed tuples raise 0x20012, a first or last tuple out of the limits
  // 0x20013, and a refused set leaves the coupling as it was.
  void AddImposedPoints(long iCount, const KORFrFCCvParam** iTuples) override;
  void AddImposedPoints(long iCount, const long** iArcs, const KORCrvParam** iParams) override;
  // Inserts one tuple in order; a tuple already imposed, or equal to either end limits, changes nothing.
  void AddOneImposedPoint(const KORFrFCCvParam* iTuple) override;
  KORFrFCCvParam* GetOneCouplingPoint(long iIndex) const override;
  KORFrFCCvParam** GetCouplingPoints() const override;
  void RemoveCouplingPoints() override;
  void RemoveOneCouplingPoint(long iIndex) override;
  void ReplaceCouplingPoint(long iIndex, const KORFrFCCvParam* iTuple) override;
  long GetNumberOfCouplingPoints() const override { return static_cast<long>(_tuples.size()); }
  KORFrFCompositeCurveMapping** GetMappings() const override;
  KORFrFCCvLimits* GetLimits() const override;
  void SetLimits(const KORFrFCCvLimits* iLimits) override;
  // The next evaluation recomputes the laws.
  void SetOneLimit(long iIndex, long iEnd, KORFrFCCvParam iParam) override;

  void SubEvalCouplingParameters(double iX, KORFrFCCvParam* ioParams) const override;
  void SubEvalCouplingParameters(double iX, long* iArcs, KORCrvParam* oParams) const override;

  // Only stored and returned; evaluation does not use it.
  void SetWorkingDomain(KORMathInterval* iDomain) { _workingDomain = iDomain; }
  void RemoveWorkingDomain() { _workingDomain = nullptr; }
  const KORMathInterval* GetWorkingDomain() const;
  // The arc index and the arc parameter as a double, for every guide.
  void FastEvalCouplingParameters(double iX, long* oArcs, double* oValues) const;
  // On the arc already in each params[i]; the arc parameter goes into its global parameter.
  void FastSubEvalCouplingParameters(double iX, KORFrFCCvParam* ioParams) const;

private:
  using Tuple = std::vector<KORFrFCCvParam>;
  // The laws of one set of tuples and limits, made aside and taken in one step.
  struct Laws
  {
    std::vector<std::shared_ptr<KORLaw>> held;
    std::vector<KORSplineLaw*> laws;
    std::vector<KORMathInterval> ranges;
    KORMathInterval domain{0.0, 1.0};
  };

  // Equal to one of the tuples on every guide, or to either end limits.
  unsigned char IsAlreadyAdded(const std::vector<Tuple>& iTuples, const Tuple& iTuple) const;
  unsigned char IsEqualTuple(const Tuple& iTuple, const KORFrFCCvParam* iOther) const;
  long InsertionIndex(const std::vector<Tuple>& iTuples, const Tuple& iTuple) const;
  void CheckTuples(const std::vector<Tuple>& iTuples) const;
  Laws ComputeSplineLaws(const std::vector<Tuple>& iTuples, const KORFrFCCvLimits* iLimits) const;
  // Checks the tuples, makes their laws, and only then takes both.
  void SetTuples(std::vector<Tuple> iTuples);
  void TakeLaws(Laws&& ioLaws) const;
  // Recomputes the laws when a limit changed since they were made.
  void EnsureLaws() const;
  double Mirror(long iIndex, double iValue) const;
  // The arc-length parameter of guide i at x.
  double GuideValue(long iIndex, double iX) const;
  void CheckIndex(long iIndex) const;
  Tuple TupleOf(const KORFrFCCvParam* iTuple) const;

  KORGeoFactory* _factory = nullptr;
  std::vector<Tuple> _tuples;
  std::vector<KORFrFCCvParam*> _tupleTable;
  KORFrFCompositeCurve** _guides = nullptr;
  std::unique_ptr<KORFrFCompositeCurveMapping*[]> _mappings;
  mutable Laws _laws;
  std::unique_ptr<KORFrFCCvLimits[]> _limits;
  long _guideCount = 0;
  unsigned char _ownsMappings = 0;
  KORMathInterval* _workingDomain = nullptr;
  mutable unsigned char _lawsStale = 0;
};

#endif
