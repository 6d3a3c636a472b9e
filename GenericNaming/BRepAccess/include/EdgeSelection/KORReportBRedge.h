#ifndef KORReportBRedge_h
#define KORReportBRedge_h

#include "KORBrpLocation.h"
#include "KORReportLimitsBloc.h"
#include "KORReportSelect.h"

// A selected chain of boundary edges, named by its support label and, when the support falls apart
// into several chains, by the limits at both ends of the selected one.
class KORReportBRedge : public KORReportSelect
{
public:
  KORReportBRedge();
  explicit KORReportBRedge(const _SEQUENCE_octet* iLabel);
  explicit KORReportBRedge(const KORString* iLabel);
  KORReportBRedge(const KORBaseUnknown_var& iElement, const KORBrpScope* iScope);
  // From the support label's text, the limit label strings at both ends (null: none) and a strategy;
  // the caller keeps the strings.
  KORReportBRedge(KORString* iSupportLabel, KORListPtrKORString* iLimit1Labels, KORListPtrKORString* iLimit2Labels,
                  KORReportPartition::FlagType iFlag);
  KORReportBRedge(const KORNamingReference* iReference, KORINamingContext_var iContext);
  explicit KORReportBRedge(const KORISpecObject_var& iFeature);
  ~KORReportBRedge() override;

  static const char* GetSelectType() { return "KORReportBRedge"; }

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

  virtual KORListPtrKORString* CreateGNLabelFromSupport();

protected:
  void ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph) override;
  KORISpecObject_var CreateBrpStartUp(KORIContainer_var& ioContainer) override;

  KORBrpLocation* _supportLabel = nullptr;
  KORReportLimitsBloc _limits1;
  KORReportLimitsBloc _limits2;
  KORRawCollint _orientations;
  KORReportPartition::FlagType _flag = KORReportPartition::None;
};

#endif
