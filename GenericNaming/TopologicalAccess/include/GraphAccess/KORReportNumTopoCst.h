#ifndef KORReportNumTopoCst_h
#define KORReportNumTopoCst_h

#include "KORReportCst.h"

// Numbers a node: its info label becomes the decimal text of the number.
class KORReportNumTopoCst : public KORReportTopoCst
{
public:
  explicit KORReportNumTopoCst(int iNumber = 0) : _number(iNumber) {}
  KORReportNumTopoCst(const KORReportNumTopoCst& iOther) = default;
  KORReportNumTopoCst& operator=(const KORReportNumTopoCst& iOther) = default;

  int GetCstNumber() const { return _number; }
  KORReportCst* Copy() const override;
  void ApplyToNode(KORBrpObject* iNode) const override;
  const char* ClassName() const override { return "KORReportNumTopoCst"; }

private:
  int _number;
};

#endif
