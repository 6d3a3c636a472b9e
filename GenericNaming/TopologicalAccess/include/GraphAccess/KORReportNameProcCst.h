#ifndef KORReportNameProcCst_h
#define KORReportNameProcCst_h

#include "KORReportCst.h"
#include "KORString.h"

// Names a node: its info label becomes the name.
class KORReportNameProcCst : public KORReportProcCst
{
public:
  explicit KORReportNameProcCst(const KORString& iName) : _name(iName) {}
  KORReportNameProcCst(const KORReportNameProcCst& iOther) = default;
  KORReportNameProcCst& operator=(const KORReportNameProcCst& iOther) = default;

  const KORString& GetCstName() const { return _name; }
  KORReportCst* Copy() const override;
  void ApplyToNode(KORBrpObject* iNode) const override;
  const char* ClassName() const override { return "KORReportNameProcCst"; }

private:
  KORString _name;
};

#endif
