#ifndef KORReportIRedge_h
#define KORReportIRedge_h

#include "KORReportLimitsBloc.h"
#include "KORReportSelect.h"

class KORReportRsur;

// A selected edge where two faces meet, named by the selections of both faces (its supports) and,
// when their meeting line falls apart, by the limits at both ends of the selected piece.
class KORReportIRedge : public KORReportSelect
{
public:
  KORReportIRedge();
  explicit KORReportIRedge(const _SEQUENCE_octet* iLabel);
  explicit KORReportIRedge(const KORString* iLabel);
  KORReportIRedge(KORBaseUnknown_var iEdge, KORBrpScope* iScope);
  // From the extended labels of both face selections, the limit label strings at both ends (null:
  // none) and a strategy; the caller keeps the strings.
  KORReportIRedge(KORString* iLeftLabel, KORString* iRightLabel, KORListPtrKORString* iLimit1Labels,
                  KORListPtrKORString* iLimit2Labels, KORReportPartition::FlagType iFlag);
  KORReportIRedge(const KORNamingReference* iReference, KORINamingContext_var iContext);
  explicit KORReportIRedge(KORISpecObject_var iFeature);
  ~KORReportIRedge() override;

  static const char* GetSelectType() { return "KORReportIRedge"; }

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

protected:
  void ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph) override;
  KORISpecObject_var CreateBrpStartUp(KORIContainer_var& ioContainer) override;

  KORReportRsur* _leftSupport = nullptr;
  KORReportRsur* _rightSupport = nullptr;
  KORReportLimitsBloc _limits1;
  KORReportLimitsBloc _limits2;
  KORRawCollint _senses;
  KORReportPartition::FlagType _flag = KORReportPartition::None;
};

#endif
