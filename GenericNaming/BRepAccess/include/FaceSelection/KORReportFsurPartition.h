#ifndef KORReportFsurPartition_h
#define KORReportFsurPartition_h

#include "KORReportPartition.h"

// A connected group of faces of one face support, with the face-support nodes that bound it (not
// owned; null entries stand for limits not found on a new body). Also intersects two supports into
// the chains of their common edges.
class KORReportFsurPartition : public KORReportPartition
{
public:
  KORReportFsurPartition() = default;
  KORReportFsurPartition(const KORListPtrKORBrpObject& iLimits, FlagType iFlag);
  explicit KORReportFsurPartition(const KORListValKORBaseUnknown_var& iFaces);
  ~KORReportFsurPartition() override = default;

  int GetNbrLimits() const override { return _limits.Size(); }
  KORListPtrKORBrpObject* CreateLimitsList() const override;
  KORReportPartition* Copy() const override;
  void PutLimits(const KORListPtrKORBrpObject& iLimits) override;
  void PutLimits(const KORReportPartition* iOther) override;
  void RemoveLimits(const KORListPtrKORBrpObject& iLimits) override;
  void PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const override;
  void PutMyLimitsIn(KORReportFedgePartition& ioTarget) const override;
  void PutMyLimitsIn(KORReportFsurPartition& ioTarget) const override;
  void EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature) override;
  void TassLimits() override;
  void SimplifyLimits() override;
  KORReportPartition* CreateSameTypePartition(const KORListValKORBaseUnknown_var& iFaces) const override;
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

  virtual const KORListPtrKORBrpObject& GetLimits() const { return _limits; }
  virtual void EvalInSelectingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes,
                                      const KORBaseUnknown_var& iElement, StrategyFilter iFilter);
  virtual void EvalInExtractingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes);
  virtual int IsEqual(KORReportFsurPartition* iOther);

  // The chains of the edges common to both supports, as new face-support edge partitions in a new
  // list; the chain holding iEdge (when given) comes first.
  KORListPtrKORReportPartition* Intersect(const KORBaseUnknown_var& iFeature, const KORReportFsurPartition& iOther,
                                          const KORBaseUnknown_var& iEdge) const;

private:
  KORListPtrKORBrpObject _limits;
};

#endif
