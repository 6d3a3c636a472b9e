#ifndef KORReportVertex_h
#define KORReportVertex_h

#include "KORListPtrKORReportSelect.h"
#include "KORReportSelect.h"

// A selected vertex, named by its neighbourhood: the selections of the faces around it and, on a free
// border, of the border edges there (its supports, owned). No limits; the strategy is always None.
class KORReportVertex : public KORReportSelect
{
public:
  explicit KORReportVertex(const _SEQUENCE_octet& iLabel);
  explicit KORReportVertex(const KORString& iLabel);
  KORReportVertex(KORBaseUnknown_var iVertex, KORBrpScope* iScope);
  KORReportVertex(const KORNamingReference* iReference, KORINamingContext_var iContext);
  explicit KORReportVertex(KORISpecObject_var iFeature);
  ~KORReportVertex() override;

  static const char* GetSelectType() { return "KORReportVertex"; }

  const char* IsA() const override { return GetSelectType(); }
  KORString* GetExtendedLabel() const override;
  _SEQUENCE_octet* GetExtendedLabelSequence() const override;
  KORNamingReference* GetNamingReference(KORINamingContext_var iContext) const override;
  KORISpecObject_var CreateSpecObject(KORIContainer_var& ioContainer) override;
  KORListValKORBaseUnknown_var* GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts) override;
  KORListPtrKORString* GetSupportLabel() const override;
  KORListPtrKORString* GetLimitsLabels() const override { return nullptr; }
  KORListPtrKORString* GetLimit1Labels() const override { return nullptr; }
  KORListPtrKORString* GetLimit2Labels() const override { return nullptr; }
  KORReportPartition::FlagType GetFlag() override { return KORReportPartition::None; }
  int IsEqual(const KORReportSelect* iOther) const override;
  void Dump() const override;
  void DumpLabel() const override;

  const KORListPtrKORReportSelect& GetSupports() const { return _supports; }

protected:
  void ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph) override;
  KORISpecObject_var CreateBrpStartUp(KORIContainer_var& ioContainer) override;

  KORListPtrKORReportSelect _supports;
};

#endif
