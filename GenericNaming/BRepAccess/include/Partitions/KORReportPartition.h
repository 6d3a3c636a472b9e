#ifndef KORReportPartition_h
#define KORReportPartition_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORListPtrKORReportPartition.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"

class KORBrpObject;
class KORBrpScope;
class KORReportBRedgePartition;
class KORReportFedgePartition;
class KORReportFsurPartition;

// One connected group of the cells (faces or edges) that a label designates, with the graph nodes of
// the cells that bound it (its limits, kept by the concrete classes). Cuts cells into groups, chooses
// the strategy that tells the picked group apart (selecting) and applies a stored strategy to the
// groups of a new body (extracting).
class KORReportPartition
{
public:
  enum FlagType : int
  {
    None = 0,
    AtLeastOneNoSharedIncluded = 1,
    AllPartiallySharedIncluded = 2,
    AllOrientedIncluded = 3,
    AllExactly = 4
  };
  // The highest strategy the selecting context may try, 0 to 5 (5: all, and the last resort).
  typedef int StrategyFilter;

  KORReportPartition() = default;
  KORReportPartition(const KORReportPartition&) = default;
  KORReportPartition& operator=(const KORReportPartition&) = default;
  virtual ~KORReportPartition() = default;

  virtual const KORListValKORBaseUnknown_var& GetSubElts() const { return _subElts; }
  virtual FlagType GetFlag() const { return _flag; }
  virtual int GetCardinal() const { return _subElts.Size(); }
  virtual int GetNbrLimits() const = 0;
  // A new list of the limits; the caller deletes it (not the nodes).
  virtual KORListPtrKORBrpObject* CreateLimitsList() const = 0;
  virtual KORReportPartition* Copy() const = 0;

  virtual void PutSubElts(const KORReportPartition* iOther);
  virtual void PutSubElts(const KORListValKORBaseUnknown_var& iElements);
  virtual void PutOrientedSubElts(const KORListValKORBaseUnknown_var& iElements, const KORRawCollint& iSenses);
  virtual void PutMySubEltsIn(KORReportBRedgePartition& ioTarget) const;
  virtual void PutMySubEltsIn(KORReportFedgePartition& ioTarget) const;
  virtual void PutMySubEltsIn(KORReportFsurPartition& ioTarget) const;
  virtual void PutFlag(FlagType iFlag) { _flag = iFlag; }
  virtual void PutLimits(const KORListPtrKORBrpObject& iLimits) = 0;
  virtual void PutLimits(const KORReportPartition* iOther) = 0;
  virtual void RemoveLimits(const KORListPtrKORBrpObject& iLimits) = 0;
  virtual void PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const = 0;
  virtual void PutMyLimitsIn(KORReportFedgePartition& ioTarget) const = 0;
  virtual void PutMyLimitsIn(KORReportFsurPartition& ioTarget) const = 0;
  virtual void PutRelativeSens(const KORRawCollint& iSenses);
  virtual void EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iBody) = 0;
  virtual void TassLimits() = 0;
  virtual void SimplifyLimits() = 0;

  // The connected groups of the cells of the given nodes (one label) on the scope's body, as new
  // partitions of this class in a new list; the group holding the reference (when given) comes first.
  virtual KORListPtrKORReportPartition* CreateConnexPartitions(KORBrpScope* iScope,
                                                              const KORListPtrKORBrpObject& iNodes,
                                                              const KORBaseUnknown_var& iReference) const;
  // Appends the connected groups of the cells to ioPartitions and answers how many; oReferenceIndex
  // gets the 1-based rank of the group holding the reference among them, or 0.
  virtual int CreateConnexPartitions(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iElements,
                                     KORListPtrKORReportPartition& ioPartitions, int& oReferenceIndex,
                                     const KORBaseUnknown_var& iReference) const;
  virtual KORReportPartition* CreateSameTypePartition(const KORListValKORBaseUnknown_var& iElements) const = 0;

  // On an empty partition: takes the picked group (first of iPartitions), its strategy and limits.
  virtual void EvalSelectedPartition(KORBrpScope* iScope, const KORListPtrKORReportPartition& iPartitions,
                                     StrategyFilter iFilter);
  // On a stored partition (flag and limits): takes the groups of the new body that match.
  virtual void EvalExtractedPartition(KORBrpScope* iScope, const KORListPtrKORReportPartition& iPartitions);

  virtual void Connex() { _connex = 1; }
  virtual void NoConnex() { _connex = 0; }
  virtual int IsLimitedBy(KORBrpObject* iNode) const;
  virtual int LimitsIntersection(const KORListPtrKORBrpObject& iNodes) const;
  virtual int LimitsInclusion(const KORListPtrKORBrpObject& iNodes) const;
  virtual int LimitsOrientedInclusion(const KORReportPartition* iOther) const = 0;
  virtual int IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition* iOther) const = 0;
  virtual int IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition* iOther) const = 0;
  virtual int IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition* iOther) const = 0;
  virtual int ExactlySameLimits(const KORReportBRedgePartition* iOther) const = 0;
  virtual int ExactlySameLimits(const KORReportFedgePartition* iOther) const = 0;
  virtual int ExactlySameLimits(const KORReportFsurPartition* iOther) const = 0;
  virtual int ExactlySameLimits(const KORReportPartition* iOther) const = 0;
  // Sorts this group's limits by how many of the groups they bound: one, some, all.
  virtual void CreateSharedLimitsList(const KORListPtrKORReportPartition& iPartitions,
                                      KORListPtrKORBrpObject& oNoShared, KORListPtrKORBrpObject& oPartiallyShared,
                                      KORListPtrKORBrpObject& oShared) const;
  virtual int Orientate(const KORBaseUnknown_var& iBody);
  virtual void Dump() const = 0;
  virtual void DumpTopo() const;
  virtual void DumpConnexity() const;

  const KORRawCollint& GetRelativeSens() const { return _senses; }
  int IsConnex() const { return _connex; }
  // Prints the strategy's name, nothing for a value outside 0 to 4.
  static void DumpFlag(FlagType iFlag);

protected:
  KORListValKORBaseUnknown_var _subElts;
  FlagType _flag = None;
  int _connex = 0;
  KORRawCollint _senses;
};

#endif
