#ifndef KORReportRsur_h
#define KORReportRsur_h

#include "KORBrpLocation.h"
#include "KORListValKORString.h"
#include "KORReportLimitsBloc.h"
#include "KORReportSelect.h"

class KORReportFsurPartition;

// A selected face, or the connected faces one label designates that its strategy keeps together:
// the label of the face's support, and the strategy and limit labels telling the selected group apart
// from the other groups of the same label.
class KORReportRsur : public KORReportSelect
{
public:
  KORReportRsur();
  explicit KORReportRsur(const KORString* iLabel);
  explicit KORReportRsur(const _SEQUENCE_octet* iLabel);
  // From the text form of a plain support label, optional limit labels (null: none) and a flag; the
  // caller keeps the strings.
  KORReportRsur(KORString* iSupportLabel, KORListPtrKORString* iLimitLabels, KORReportPartition::FlagType iFlag);
  KORReportRsur(KORListPtrKORBrpObject* iNodes, KORReportFsurPartition* iPartition);
  KORReportRsur(KORBaseUnknown_var iFace, KORBrpScope* iScope);
  KORReportRsur(const KORNamingReference* iReference, KORINamingContext_var iContext);
  explicit KORReportRsur(KORISpecObject_var iFeature);
  ~KORReportRsur() override;

  static const char* GetSelectType() { return "KORReportRsur"; }

  const char* IsA() const override { return GetSelectType(); }
  KORRawCollint* GetOrientations(KORBrpScope* iScope) override;
  KORString* GetExtendedLabel() const override;
  _SEQUENCE_octet* GetExtendedLabelSequence() const override;
  KORNamingReference* GetNamingReference(KORINamingContext_var iContext) const override;
  KORISpecObject_var CreateSpecObject(KORIContainer_var& ioContainer) override;
  KORListValKORBaseUnknown_var* GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts) override;
  KORListPtrKORString* GetSupportLabel() const override;
  KORListPtrKORString* GetLimitsLabels() const override;
  KORListPtrKORString* GetLimit1Labels() const override;
  KORListPtrKORString* GetLimit2Labels() const override;
  KORReportPartition::FlagType GetFlag() override { return _flag; }
  int IsEqual(const KORReportSelect* iOther) const override;
  void Dump() const override;
  void DumpLabel() const override;

  virtual void PutIDScope(long iSpecId);
  virtual void PutName(KORString iName);
  virtual void PutFathers(KORListValKORString iFathers);
  virtual long GetIDScope() const;
  virtual KORString GetName();
  virtual KORListValKORString GetFathers();

protected:
  void ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph) override;
  KORISpecObject_var CreateBrpStartUp(KORIContainer_var& ioContainer) override;

  KORBrpLocation* _supportLabel = nullptr;
  KORReportLimitsBloc _limits;
  KORRawCollint _orientations;
  KORReportPartition::FlagType _flag = KORReportPartition::None;
};

#endif
