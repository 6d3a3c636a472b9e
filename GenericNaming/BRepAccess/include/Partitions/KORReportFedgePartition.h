#ifndef KORReportFedgePartition_h
#define KORReportFedgePartition_h

#include "KORReportPartition.h"

// A connected chain of the edges two face supports (left, right) have in common, with the
// face-support nodes met at its two ends (not owned; null entries stand for limits not found on a new
// body). Owns both supports.
class KORReportFedgePartition : public KORReportPartition
{
public:
  KORReportFedgePartition() = default;
  KORReportFedgePartition(KORReportFsurPartition* iLeft, KORReportFsurPartition* iRight,
                          const KORListPtrKORBrpObject& iLimits1, const KORListPtrKORBrpObject& iLimits2,
                          FlagType iFlag);
  explicit KORReportFedgePartition(const KORListValKORBaseUnknown_var& iEdges);
  KORReportFedgePartition(const KORListValKORBaseUnknown_var& iEdges, const KORRawCollint& iSenses);
  // Owns its supports: not copied (Copy makes a partition without supports).
  KORReportFedgePartition(const KORReportFedgePartition&) = delete;
  KORReportFedgePartition& operator=(const KORReportFedgePartition&) = delete;
  ~KORReportFedgePartition() override;

  int GetNbrLimits() const override;
  KORListPtrKORBrpObject* CreateLimitsList() const override;
  KORReportPartition* Copy() const override;
  void PutSubElts(const KORReportPartition* iOther) override;
  void PutSubElts(const KORListValKORBaseUnknown_var& iEdges) override;
  void PutMySubEltsIn(KORReportBRedgePartition& ioTarget) const override;
  void PutMySubEltsIn(KORReportFedgePartition& ioTarget) const override;
  void PutMySubEltsIn(KORReportFsurPartition& ioTarget) const override;
  void PutLimits(const KORListPtrKORBrpObject& iLimits) override;
  void PutLimits(const KORReportPartition* iOther) override;
  void RemoveLimits(const KORListPtrKORBrpObject& iLimits) override;
  void PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const override;
  void PutMyLimitsIn(KORReportFedgePartition& ioTarget) const override;
  void PutMyLimitsIn(KORReportFsurPartition& ioTarget) const override;
  void EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature) override;
  void TassLimits() override;
  void SimplifyLimits() override;
  KORReportPartition* CreateSameTypePartition(const KORListValKORBaseUnknown_var& iEdges) const override;
  int LimitsOrientedInclusion(const KORReportPartition* iOther) const override;
  int IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition* iOther) const override;
  int IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition* iOther) const override;
  int IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition* iOther) const override;
  int ExactlySameLimits(const KORReportBRedgePartition* iOther) const override;
  int ExactlySameLimits(const KORReportFedgePartition* iOther) const override;
  int ExactlySameLimits(const KORReportFsurPartition* iOther) const override;
  int ExactlySameLimits(const KORReportPartition* iOther) const override;
  int Orientate(const KORBaseUnknown_var& iFeature) override;
  void Dump() const override;

  virtual KORReportFsurPartition* GetLeftSupport() const { return _left; }
  virtual KORReportFsurPartition* GetRightSupport() const { return _right; }
  virtual void PutLimits1(const KORListPtrKORBrpObject& iLimits);
  virtual void PutLimits2(const KORListPtrKORBrpObject& iLimits);
  // Replace a support and take the new one over.
  virtual void PutLeftSupport(KORReportFsurPartition* iSupport);
  virtual void PutRightSupport(KORReportFsurPartition* iSupport);
  virtual void EvalInSelectingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iLeftNodes,
                                      const KORListPtrKORBrpObject& iRightNodes, const KORBaseUnknown_var& iLeftFace,
                                      const KORBaseUnknown_var& iRightFace, const KORBaseUnknown_var& iEdge);
  virtual void EvalInExtractingContext(KORBrpScope* iScope);

  const KORListPtrKORBrpObject& GetLimits1() const { return _limits1; }
  const KORListPtrKORBrpObject& GetLimits2() const { return _limits2; }

private:
  KORListPtrKORBrpObject _limits1;
  KORListPtrKORBrpObject _limits2;
  KORReportFsurPartition* _left = nullptr;
  KORReportFsurPartition* _right = nullptr;
};

#endif
