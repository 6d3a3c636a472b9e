#ifndef KORReportBRedgePartition_h
#define KORReportBRedgePartition_h

#include "KORReportPartition.h"

// A connected chain of boundary edges named through one support, with the face-support nodes met at
// its two ends (not owned; null entries stand for limits not found on a new body). Owns its support.
class KORReportBRedgePartition : public KORReportPartition
{
public:
  KORReportBRedgePartition() = default;
  KORReportBRedgePartition(KORReportFsurPartition* iSupport, const KORListPtrKORBrpObject& iLimits1,
                           const KORListPtrKORBrpObject& iLimits2, FlagType iFlag);
  explicit KORReportBRedgePartition(const KORListValKORBaseUnknown_var& iEdges);
  KORReportBRedgePartition(const KORListValKORBaseUnknown_var& iEdges, const KORRawCollint& iSenses);
  // Owns its support: not copied (Copy makes a partition without support).
  KORReportBRedgePartition(const KORReportBRedgePartition&) = delete;
  KORReportBRedgePartition& operator=(const KORReportBRedgePartition&) = delete;
  ~KORReportBRedgePartition() override;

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

  virtual KORReportFsurPartition* GetSupport() const { return _support; }
  virtual void PutLimits1(const KORListPtrKORBrpObject& iLimits);
  virtual void PutLimits2(const KORListPtrKORBrpObject& iLimits);
  // Replaces the support and takes the new one over.
  virtual void PutSupport(KORReportFsurPartition* iSupport);
  virtual void EvalInSelectingContext(KORBrpScope* iScope, const KORReportFsurPartition* iSupport,
                                      const KORListPtrKORBrpObject& iNodes, const KORBaseUnknown_var& iElement);
  virtual void EvalInExtractingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes);

  const KORListPtrKORBrpObject& GetLimits1() const { return _limits1; }
  const KORListPtrKORBrpObject& GetLimits2() const { return _limits2; }

private:
  KORListPtrKORBrpObject _limits1;
  KORListPtrKORBrpObject _limits2;
  KORReportFsurPartition* _support = nullptr;
};

#endif
